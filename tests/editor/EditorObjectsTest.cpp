/*
 * Checks how the editor lists, picks and deletes objects. EditorWorld fills a factory map by hand
 * through Add, and RebuildEditorObjects flattens that map into a list in which selectedObject is
 * an index, so the list has to be rebuilt after objects are added. Deleting an object marks it and
 * takes its body away but leaves the memory alone, so the fixture can free the objects at the end.
 */
#include "editor/EditorObjects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "editor/EditorState.h"
#include "engine/Engine.h"
#include "objects/GameObject.h"
#include "physics/Body.h"
#include "physics/Physics.h"

namespace {

/// An engine with the physics system, and a hand-made object map that owns its objects.
class EditorWorld : public testing::Test {
 protected:
  // Physics is running before any object is added, because a body made later enters itself in
  // physics->bodies when it is initialised.
  void SetUp() override {
    physics = new Physics();
    engine.AddSystem(physics);
    engine.InitializeAllSystems();
  }
  // This runs before the fixture's members are destroyed, so the engine and its physics still
  // exist while the objects are deleted.
  void TearDown() override {
    for (auto& entry : map) {
      for (GameObject* object : *entry.second) delete object;
      delete entry.second;
    }
  }
  GameObject* Add(const std::string& factory, Vec3 position, Vec3 scale, bool body = false) {
    auto* object = new GameObject(position, scale, 0.0f, 3, false);
    object->factoryName = factory;
    object->name = factory + std::to_string(count++);
    // Looking up a new factory name creates a null entry, which gets its list here before the
    // first push.
    if (!map[factory]) map[factory] = new ObjectList();
    map[factory]->push_back(object);
    if (body) {
      Body prototype;
      // The prototype only serves to make the real body, which is attached to its object before
      // Initialize is called on it.
      GameComponent* made = prototype.CreateWithMass(object, 1.0f);
      object->AddComponent(COMPONENT_BODY, made);
      made->Initialize();
    }
    return object;
  }

  Engine engine;
  Physics* physics = nullptr;
  ObjectMap map;
  EditorState state;
  int count = 0;
};

TEST_F(EditorWorld, TheListFollowsTheMapOrderAndKeepsTheSelectionInside) {
  GameObject* tile = Add("TilesFactory", {0, 0, 1}, {1, 1, 1});
  GameObject* background = Add("BGFactory", {0, 0, 1}, {20, 20, 1});
  // Index 7 is past the end of a list of two, so the rebuild pulls it back to the last index, 1.
  // For the empty map it becomes 0, which then stands for no object, and SelectedObject returns
  // null.
  state.selectedObject = 7;
  RebuildEditorObjects(state, &map);
  // "BGFactory" sorts before "TilesFactory" in the map.
  EXPECT_EQ(state.editorObjects, (std::vector<GameObject*>{background, tile}));
  EXPECT_EQ(state.selectedObject, 1);
  EXPECT_EQ(SelectedObject(state), tile);

  ObjectMap empty;
  RebuildEditorObjects(state, &empty);
  EXPECT_EQ(state.selectedObject, 0);
  EXPECT_EQ(SelectedObject(state), nullptr);
}

TEST_F(EditorWorld, DeleteWithNothingListedDoesNothing) {
  RebuildEditorObjects(state, &map);
  DeleteSelectedObject(state);
  EXPECT_EQ(state.selectedObject, 0);
}

TEST_F(EditorWorld, DeletingTheLastObjectTakesItsBodyAndMovesTheSelectionBack) {
  Add("TilesFactory", {0, 0, 1}, {1, 1, 1}, true);
  GameObject* last = Add("TilesFactory", {3, 0, 1}, {1, 1, 1}, true);
  ASSERT_EQ(physics->bodies.size(), 2u);
  // Taken before the deletion and afterwards only compared with the stored pointers, never
  // followed.
  Body* body = dynamic_cast<Body*>(last->GetComponent(COMPONENT_BODY));
  RebuildEditorObjects(state, &map);
  state.selectedObject = 1;
  DeleteSelectedObject(state);
  EXPECT_TRUE(last->destroyMark);
  EXPECT_EQ(last->GetComponent(COMPONENT_BODY), nullptr);
  EXPECT_EQ(std::count(physics->bodies.begin(), physics->bodies.end(), body), 0);
  EXPECT_EQ(physics->bodies.size(), 1u);
  // Index 1 no longer exists once the second of two objects has gone, so the selection steps back
  // to 0.
  EXPECT_EQ(state.selectedObject, 0);
}

TEST_F(EditorWorld, APickChoosesATileOverABackgroundButNeverTheBackground) {
  Add("BGFactory", {0, 0, 1}, {20, 20, 1});
  // Centred on (2, 1) with a size of 2 by 2, the tile covers x from 1 to 3 and y from 0 to 2. The
  // point (3, 2) is therefore its corner, and (-5, -5) hits only the background, which reaches
  // from -10 to 10.
  Add("TilesFactory", {2, 1, 1}, {2, 2, 1});
  RebuildEditorObjects(state, &map);
  // On the background alone: nothing is picked.
  EXPECT_FALSE(PickObjectAt(state, &map, -5.0f, -5.0f));
  EXPECT_EQ(state.selectedObject, 0);
  EXPECT_FALSE(state.selectionChanged);
  // On the tile's border: the tile, counted after the background.
  EXPECT_TRUE(PickObjectAt(state, &map, 3.0f, 2.0f));
  EXPECT_EQ(state.selectedObject, 1);
  EXPECT_TRUE(state.selectionChanged);
}

TEST_F(EditorWorld, DeletingAComponentCallsItsShutdownAndABodyLeavesPhysics) {
  GameObject* object = Add("TilesFactory", {0, 0, 1}, {1, 1, 1}, true);
  // Deleting the component must undo both links: the object's own list and the entry in
  // physics->bodies.
  DeleteComponent(*object, object->GetComponent(COMPONENT_BODY));
  EXPECT_TRUE(object->components.empty());
  EXPECT_TRUE(physics->bodies.empty());
}

}  // namespace
