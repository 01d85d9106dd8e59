#include <gtest/gtest.h>

#include <deque>
#include <random>
#include <string>
#include <vector>

#include "editor/EditorDrag.h"
#include "editor/EditorEdits.h"
#include "editor/EditorHistory.h"
#include "editor/EditorObjects.h"
#include "editor/EditorState.h"
#include "editor/EditorWorld.h"
#include "editor/LevelStep.h"
#include "integration/EditorSession.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "objects/LevelWriter.h"
#include "physics/Body.h"

namespace {

using namespace session;

// The lists whose objects the random edits touch: scenery, not the menus the game state
// manager navigates.
const char* const kEditable[] = {"LvlObjFactory", "SpikeFactory", "TilesFactory"};

struct Kind {
  const char* factory;
  int type;
  const char* texture;
};
const Kind kMade[] = {
    {"LvlObjFactory", 13, ""},
    {"TilesFactory", 3, "Source Files/Assets/Textures/Arenas/NewLevel1/Tile8.png"},
    {"SpikeFactory", 11, ""},
};

/// Random edits, undos and redos on a small level, each checked against the level as the same
/// point of the history left it before.
class RandomHistory : public testing::TestWithParam<unsigned> {
 protected:
  void SetUp() override {
    OpenPausedArena(h);
    // A small level keeps each comparison cheap: most power-ups and platforms go first.
    for (const char* list : {"BuffFactory", "LvlObjFactory"}) {
      ObjectList& objects = *flow::Objects(h).at(list);
      while (objects.size() > 3) RemoveObjectNow(objects.back()->id);
    }
    random.seed(GetParam());
  }

  EditorState& Editor() { return State(h); }

  std::size_t Pick(std::size_t count) {
    return std::uniform_int_distribution<std::size_t>(0, count - 1)(random);
  }

  std::vector<GameObject*> Editable() {
    std::vector<GameObject*> objects;
    for (const char* list : kEditable) {
      auto found = flow::Objects(h).find(list);
      if (found == flow::Objects(h).end() || !found->second) continue;
      objects.insert(objects.end(), found->second->begin(), found->second->end());
    }
    return objects;
  }

  /// Selects a random editable object; null when there is none.
  GameObject* SelectSome() {
    std::vector<GameObject*> objects = Editable();
    if (objects.empty()) return nullptr;
    GameObject* object = objects[Pick(objects.size())];
    SelectObjectById(Editor(), object->id);
    return object;
  }

  void Create() {
    const Kind& kind = kMade[Pick(3)];
    CreateGameObject create;
    create.factory = kind.factory;
    create.type = kind.type;
    create.texturePath = kind.texture;
    create.name = UniqueObjectName("Made");
    create.position = Vec3{static_cast<float>(Pick(17)) - 8.0f, static_cast<float>(Pick(9)), 1.0f};
    create.scale = Vec3{1.0f, 1.0f, 1.0f};
    const std::size_t before = flow::Objects(h).at(kind.factory)->size();
    h.engine().SendToSystem("Factory", &create);
    RecordCreated(Editor(), kind.factory, before);
  }

  /// A change as the entity editor's panels make one, seen by the panel watch.
  void Change() {
    GameObject* object = SelectSome();
    if (!object) return;
    WatchPanelEdits(Editor());
    switch (Pick(4)) {
      case 0: object->scale.x = 0.5f + static_cast<float>(Pick(8)) * 0.25f; break;
      case 1: object->rotation = static_cast<float>(Pick(4)) * 90.0f; break;
      case 2: object->name = UniqueObjectName("Renamed"); break;
      default:
        if (GameComponent* body = object->GetComponent(COMPONENT_BODY)) {
          DeleteComponent(*object, body);
        } else if (GameComponent* prototype = FindPrototype("Body")) {
          GameComponent* made = prototype->CreateWithMass(object, 0.0f);
          if (object->AddComponent(COMPONENT_BODY, made)) {
            made->Initialize();
          } else {
            delete made;
          }
        }
        break;
    }
    // A panel's control was worked to make the change.
    Editor().panelWatch.controlUsed = true;
    WatchPanelEdits(Editor());
  }

  void Load() {
    LevelSnapshot before = TakeLevelSnapshot(Editor().levelName);
    const char* name = Pick(2) ? "NewLevel1" : "Winterlevel";
    LoadLevel load(name);
    h.engine().SendToSystem("Factory", &load);
    Message respawn(MSG_RESPAWN_PLAYERS);
    h.engine().SendToSystem("GameStateManager", &respawn);
    RecordEdit(Editor(), LoadStep(std::move(before), TakeLevelSnapshot(name)));
  }

  GameHarness h{Backend::kNull};
  std::mt19937 random;
};

TEST_P(RandomHistory, EveryPointOfTheHistorySavesTheLevelItSavedBefore) {
  EditorHistory& history = Editor().history;
  // levels[i]: the level saved when i steps could be undone.
  std::deque<std::string> levels{LevelText()};
  int changes = 0, undos = 0, redos = 0;
  for (int i = 0; i < 1200; ++i) {
    const std::size_t done = history.UndoCount();
    const std::uint64_t recorded = history.RecordedCount();
    const std::size_t roll = Pick(100);
    if (roll < 30) {
      undos += UndoEdit(Editor());
    } else if (roll < 50) {
      redos += RedoEdit(Editor());
    } else {
      const std::size_t kind = roll < 62 ? 0 : roll < 72 ? 1 : roll < 86 ? 2 : roll < 99 ? 3 : 4;
      switch (kind) {
        case 0: Create(); break;
        case 1:
          if (SelectSome()) DeleteSelectedWithHistory(Editor());
          break;
        case 2:
          if (SelectSome()) {
            Editor().snapToGrid = Pick(2) == 0;
            Editor().gridChoice = static_cast<int>(Pick(3));
            NudgeSelected(Editor(), static_cast<int>(Pick(3)) - 1, static_cast<int>(Pick(3)) - 1);
          }
          break;
        case 3: Change(); break;
        default: Load(); break;
      }
    }
    if (history.RecordedCount() != recorded) {
      // A new step: what could have been redone is gone, and the oldest may have dropped.
      levels.resize(done + 1);
      levels.push_back(LevelText());
      while (levels.size() > EditorHistory::kCapacity + 1) levels.pop_front();
      ++changes;
    }
    ASSERT_EQ(levels.size(), history.UndoCount() + history.RedoCount() + 1) << "step " << i;
    ASSERT_TRUE(SameText(LevelText(), levels[history.UndoCount()])) << "step " << i;
    // Now and then the game runs a frame over the edited world.
    if (i % 25 == 24) {
      h.Step();
      ASSERT_TRUE(SameText(LevelText(), levels[history.UndoCount()])) << "frame after " << i;
    }
  }
  EXPECT_GT(changes, 300);
  EXPECT_GT(undos, 200);
  EXPECT_GT(redos, 50);
}

INSTANTIATE_TEST_SUITE_P(Seeds, RandomHistory, testing::Values(1u, 2u, 3u));

}  // namespace
