// The object layer's sprite changes (HP bar frames, hit flash, the defeated frame, placement
// while paused, z-order) reach the real Model through the Model component.
#include <gtest/gtest.h>

#include <string>

#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/EditorVisibility.h"
#include "objects/GameObjectManager.h"
#include "objects/ObjectClasses.h"
#include "ModelWorld.h"
#include "objects/ObjectsTestWorld.h"

using objects_test::World;

namespace {
// Gives null when the object has no Model component, because a dynamic_cast of a null pointer is
// null. The tests dereference the result at once, so call it there only for objects that already
// have a model.
Model* ModelOf(GameObject* object) {
  auto* component = dynamic_cast<ModelComponent*>(object->GetComponent(COMPONENT_MODEL));
  return component ? component->model : nullptr;
}
}  // namespace

// Each test gets its own world, since gtest builds a fresh fixture per test. Models are attached
// through WithModel, and messages then go to the object manager by name as in the game.
class GameObjectManagerModelTest : public testing::Test {
 protected:
  void SetUp() override {
    // A skip in SetUp also keeps the test body from running, so no test goes on to look for models
    // that cannot be there.
    if (!objects_test::IsRealComponent("Model")) GTEST_SKIP() << "no Model component yet";
    w.AnswerModelRequests();
  }
  GameObject* WithModel(const std::string& factory, const std::string& name,
                        std::int32_t type = 5) {
    GameObject* object = w.Make(factory, name, type);
    objects_test::AttachModel(w, object);
    return object;
  }
  graphics_test::ModelWorld w;
};

TEST_F(GameObjectManagerModelTest, HitSetsTheBarFrameAndFlashesThatSidesPlayer) {
  GameObject* p1 = WithModel("PlayerFactory", "Rooster", 1);
  GameObject* p2 = WithModel("PlayerFactory", "Monkey", 0);
  GameObject* bar1 = WithModel("HPFactory", "HP1");
  GameObject* bar2 = WithModel("HPFactory", "HP2");
  // The low bit of playerIndex is the side. It is read from the object instead of assumed, so the
  // test holds whichever side each player was given.
  const std::int32_t side1 = static_cast<Player*>(p1)->playerIndex & 1;
  GameObject* hitPlayer = side1 == 1 ? p1 : p2;
  GameObject* otherPlayer = side1 == 1 ? p2 : p1;

  // Index 1 picks the second bar, HP2, and the value 3 becomes that bar's frame. The player
  // flashed is the one whose side is 1, not the one made second.
  LowerBar hit(MSG_LOWER_HP_BAR, true, 1, 3);
  w.engine->SendToSystem("GameObjectManager", &hit);
  EXPECT_EQ(ModelOf(bar2)->currentFrame, 3u);
  EXPECT_EQ(ModelOf(bar1)->currentFrame, 0u);
  EXPECT_EQ(ModelOf(hitPlayer)->hitFlash, 1);
  EXPECT_EQ(ModelOf(otherPlayer)->hitFlash, 0);

  // Healing goes to the same bar by the same index and sets its frame outright, here from 3 to 2.
  IncreaseBar heal(1, 2);
  w.engine->SendToSystem("GameObjectManager", &heal);
  EXPECT_EQ(ModelOf(bar2)->currentFrame, 2u);

  // An index outside the list changes nothing, flash included.
  ModelOf(hitPlayer)->hitFlash = 0;
  // Whatever is printed while the bad index is handled is captured, to keep it out of the test's
  // output. The text is dropped, as only the unchanged state matters.
  testing::internal::CaptureStdout();
  LowerBar outside(MSG_LOWER_HP_BAR, true, 5, 7);
  w.engine->SendToSystem("GameObjectManager", &outside);
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(ModelOf(hitPlayer)->hitFlash, 0);
  EXPECT_EQ(ModelOf(bar1)->currentFrame, 0u);
  EXPECT_EQ(ModelOf(bar2)->currentFrame, 2u);
}

TEST_F(GameObjectManagerModelTest, TheLastHitShowsTheDefeatedFrame) {
  GameObject* p1 = WithModel("PlayerFactory", "Rooster", 1);
  GameObject* p2 = WithModel("PlayerFactory", "Monkey", 0);
  WithModel("HPFactory", "HP1");
  WithModel("HPFactory", "HP2");
  WithModel("LvlObjFactory", "Result", 20);
  const std::int32_t side = static_cast<Player*>(p1)->playerIndex & 1;
  // The hit is aimed at the Rooster's side, whatever that is. With the value 7 that player's model
  // goes to frame 10, while the other player stays on frame 0.
  LowerBar hit(MSG_LOWER_HP_BAR, true, side, 7);
  w.engine->SendToSystem("GameObjectManager", &hit);
  EXPECT_EQ(ModelOf(p1)->currentFrame, 10u);
  EXPECT_EQ(ModelOf(p2)->currentFrame, 0u);
}

TEST_F(GameObjectManagerModelTest, WhilePausedModelsFollowTheirObjects) {
  GameObject* tile = WithModel("TilesFactory", "Tile", 3);
  tile->position = {3.0f, 4.0f, 0.0f};
  tile->scale = {2.0f, 1.0f, 1.0f};
  tile->rotation = 90.0f;
  w.manager->paused = 1;
  w.manager->Update(0.016f);
  const Mat3& m = ModelOf(tile)->transform;
  // The matrix is stored by columns. Scale (2, 1) turned by 90 degrees gives 2·cos = 0 and 2·sin =
  // 2 in the first column, then -1·sin = -1 and 1·cos = 0 in the second. The zeros are compared
  // with a tolerance because the float cosine of 90 degrees is not exactly zero.
  EXPECT_NEAR(m.m[0], 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(m.m[1], 2.0f);
  EXPECT_FLOAT_EQ(m.m[3], -1.0f);
  EXPECT_NEAR(m.m[4], 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(m.m[6], 3.0f);
  EXPECT_FLOAT_EQ(m.m[7], 4.0f);
  EXPECT_FLOAT_EQ(m.m[8], 1.0f);
  // The editor being open does not stop it.
  w.engine->records.Get<EditorVisibility>().visible = true;
  tile->position = {-1.0f, 0.5f, 0.0f};
  w.manager->Update(0.016f);
  EXPECT_FLOAT_EQ(ModelOf(tile)->transform.m[6], -1.0f);
  EXPECT_FLOAT_EQ(ModelOf(tile)->transform.m[7], 0.5f);
}

TEST_F(GameObjectManagerModelTest, DestroyedObjectsTakeTheirModelsWithThem) {
  GameObject* tile = WithModel("TilesFactory", "Tile", 3);
  WithModel("TilesFactory", "Other", 3);
  ASSERT_EQ(w.models.size(), 2u);
  // The mark alone removes nothing: the object and its model go in the next Update, which leaves
  // one of the two models.
  tile->destroyMark = true;
  w.manager->Update(0.016f);
  EXPECT_EQ(w.models.size(), 1u);
  Message destroy(MSG_DESTROY_ALL);
  w.engine->SendToSystem("GameObjectManager", &destroy);
  EXPECT_TRUE(w.models.empty());
}

TEST_F(GameObjectManagerModelTest, CreateObjectGivesSpriteTypesAModelWithTheirZOrder) {
  for (std::int32_t type : {5, 8}) {
    CreateGameObject message;
    message.factory = "BuffFactory";
    // The name carries the type, as in Made5 and Made8, so the lookup below finds this pass's
    // object and not the earlier one.
    message.name = "Made" + std::to_string(type);
    message.texturePath = "Source Files/Assets/Textures/x.png";
    message.type = type;
    message.zOrder = 6;
    w.engine->SendToSystem("Factory", &message);
    GameObject* object = objects_test::Named(w, message.name);
    ASSERT_NE(object, nullptr);
    // Type 5 from the same factory, with the same texture, ends up without any component, so it
    // has no model to check.
    if (type == 5) {
      EXPECT_TRUE(object->components.empty());
      continue;
    }
    ASSERT_EQ(object->components.size(), 1u);
    EXPECT_EQ(object->components[0]->type, 3);
    Model* model = ModelOf(object);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->zOrder, 6);
    EXPECT_EQ(model->texturePath, message.texturePath);
    EXPECT_EQ(model->animationName, "No Animation");
  }
}
