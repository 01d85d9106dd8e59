// Clicking menu items with the mouse, and items that replace the world from inside the object
// manager's walk.
#include <gtest/gtest.h>

#include <algorithm>

#include "MenuWorld.h"

using menu_test::MenuWorld;
using objects_test::EventLog;
using Lines = std::vector<std::string>;

namespace {
bool Has(const EventLog& log, const std::string& line) {
  return std::find(log.begin(), log.end(), line) != log.end();
}
bool InWorld(MenuWorld& w, const GameObject* object) {
  for (auto& entry : w.manager->objectMap) {
    if (std::find(entry.second->begin(), entry.second->end(), object) != entry.second->end()) {
      return true;
    }
  }
  return false;
}
}  // namespace

TEST(MenuClickTest, HoverPressAndAReleaseAnywhereActOnTheNextUpdate) {
  MenuWorld w;
  MenuComponent* options = w.AddItem<MenuComponent>(1, {1.0f, 0.5f, 0.0f}, {0.5f, 0.25f, 1.0f});
  GameObject* item = options->owner;
  w.Init();
  w.mouseMode = true;

  w.PointAt(item);
  options->Update(0.016f);
  EXPECT_EQ(options->hoverState, 1);
  EXPECT_EQ(MenuWorld::Frame(item), 1u);
  // Moving off before pressing: the normal frame again.
  w.PointAt(3.0f, 0.5f);
  options->Update(0.016f);
  EXPECT_EQ(options->hoverState, 0);
  EXPECT_EQ(MenuWorld::Frame(item), 0u);
  // A press away from the item does nothing to it.
  w.PressMouse();
  options->Update(0.016f);
  EXPECT_EQ(options->hoverState, 0);
  w.ReleaseMouse();

  w.PointAt(item);
  options->Update(0.016f);
  w.PressMouse();
  options->Update(0.016f);
  EXPECT_EQ(options->hoverState, 2);
  EXPECT_EQ(MenuWorld::Frame(item), 2u);
  w.Forget();
  // Held: nothing happens yet, wherever the cursor goes.
  w.PointAt(3.0f, 0.5f);
  options->Update(0.016f);
  EXPECT_EQ(w.gsm, Lines{});
  EXPECT_EQ(options->hoverState, 2);
  EXPECT_EQ(MenuWorld::Frame(item), 2u);
  w.ReleaseMouse();
  options->Update(0.016f);
  EXPECT_EQ(w.gsm, Lines{"31:5"});
  EXPECT_EQ(MenuWorld::Frame(item), 0u);
  // Once: the next updates do not act again.
  options->Update(0.016f);
  options->Update(0.016f);
  EXPECT_EQ(w.gsm, Lines{"31:5"});
}

TEST(MenuClickTest, TheHoverTestIncludesTheEdges) {
  MenuWorld w;
  MenuComponent* item = w.AddItem<MenuComponent>(12, {0.0f, 0.0f, 0.0f}, {2.0f, 1.0f, 1.0f});
  w.Init();
  const Vec3 cursor = {1.0f, -0.5f, 1.0f};
  EXPECT_TRUE(IsUnderCursor(*item->owner, cursor));
  EXPECT_FALSE(IsUnderCursor(*item->owner, {1.001f, 0.0f, 1.0f}));
  EXPECT_FALSE(IsUnderCursor(*item->owner, {0.0f, 0.501f, 1.0f}));
}

TEST(MenuClickTest, WithoutMouseModeOnlyAPendingClickActs) {
  MenuWorld w;
  MenuComponent* item = w.AddItem<MenuComponent>(12);
  w.Init();
  w.PointAt(item->owner);
  item->Update(0.016f);
  EXPECT_EQ(item->hoverState, 0);
  EXPECT_EQ(MenuWorld::Frame(item->owner), 0u);
  item->hoverState = 2;  // pressed, then the keyboard took over
  item->Update(0.016f);
  EXPECT_EQ(w.gsm, Lines{"21"});
  item->Update(0.016f);
  EXPECT_EQ(w.gsm, Lines{"21"});
}

TEST(MenuClickTest, PauseItemsFollowTheMouseOnlyWhilePaused) {
  MenuWorld w;
  PauseMenuComponent* resume = w.AddItem<PauseMenuComponent>(0, {0.5f, 0.5f, 0.0f});
  w.Init();
  w.mouseMode = true;
  w.PointAt(0.5f, 0.5f);
  resume->Update(0.016f);
  EXPECT_EQ(resume->hoverState, 0);
  w.SetPause(1);
  w.PointAt(resume->owner);
  resume->Update(0.016f);
  EXPECT_EQ(resume->hoverState, 1);
  w.PressMouse();
  resume->Update(0.016f);
  EXPECT_EQ(MenuWorld::Frame(resume->owner), 2u);
  w.ReleaseMouse();
  w.Forget();
  resume->Update(0.016f);
  EXPECT_EQ(w.gsm, Lines{"2"});
  EXPECT_EQ(MenuWorld::Frame(resume->owner), 1u);  // still under the cursor
}

TEST(MenuClickTest, PlayClickedInTheWalkReplacesTheWorldOnlyAfterTheWalk) {
  MenuWorld w;
  MenuComponent* play = w.AddItem<MenuComponent>(0, {0.5f, 0.5f, 0.0f});
  GameObject* item = play->owner;
  // Another component of the same object, after the item: it must not run once the item acted.
  w.Attach(item, 10, "sibling");
  w.Init();
  bool itemAliveWhenAsked = false;
  w.also = [&](Message* m) {
    if (m->id == MSG_GOTO_CHARACTER_SELECT) itemAliveWhenAsked = InWorld(w, item);
  };
  w.mouseMode = true;
  w.PointAt(item);
  w.PressMouse();
  w.manager->Update(0.016f);
  w.manager->Update(0.016f);
  EXPECT_EQ(play->hoverState, 2);
  w.ReleaseMouse();
  w.log.clear();
  w.manager->Update(0.016f);

  EXPECT_TRUE(itemAliveWhenAsked);
  EXPECT_FALSE(Has(w.log, "sibling update"));
  EXPECT_TRUE(Has(w.log, "sibling destroy"));
  EXPECT_FALSE(InWorld(w, item));
  EXPECT_EQ(w.graphics->Count(MSG_DESTROY_ALL), 1);
  EXPECT_FALSE(w.manager->resumeSeen);
}

TEST(MenuClickTest, RematchClickedInThePausedWalkRestartsAfterTheWalkAndTheNextFrameSeesTheNewMatch) {
  MenuWorld w;
  objects_test::TempJsonFile level(
      "objtest_rematch",
      R"({"BUFFPATTERNS": 0, "OBJECTS": [{"Type": 5, "Name": "fresh",
          "Factory": "PauseMenuFactory", "Position": [0, 0, 0], "Scale": [1, 1, 1],
          "Rotation": 0, "COMPONENTS": [{"Component Type": "PauseMenuComponent", "PType": 14}]}]})");
  PauseMenuComponent* rematch = w.AddItem<PauseMenuComponent>(14, {0.5f, 0.5f, 0.0f});
  GameObject* item = rematch->owner;
  w.Attach(item, 10, "sibling");
  w.Init();
  w.Broadcast(MSG_MATCH_OVER);
  w.SetPause(1);
  bool restartedDuringTheWalk = false;
  w.also = [&](Message* m) {
    // The game state manager starts the match the factory's restart asks for.
    if (m->id == MSG_RESET_PAUSE_MENU) restartedDuringTheWalk = !InWorld(w, item);
    if (m->id == MSG_START_MATCH) {
      LoadLevel load(level.name);
      w.engine->SendToSystem("Factory", &load);
      Message init(MSG_INIT_COMPONENTS);
      w.engine->SendToSystem("Factory", &init);
    }
  };
  w.mouseMode = true;
  w.PointAt(item);
  w.manager->Update(0.016f);
  w.PressMouse();
  w.manager->Update(0.016f);
  EXPECT_EQ(rematch->hoverState, 2);
  w.ReleaseMouse();
  w.log.clear();
  w.Forget();
  w.manager->Update(0.016f);

  EXPECT_FALSE(restartedDuringTheWalk);
  EXPECT_FALSE(Has(w.log, "sibling update"));
  EXPECT_TRUE(Has(w.log, "sibling destroy"));
  // The new match's item registers while the match starts.
  EXPECT_EQ(w.gsm, (Lines{"31:0", "2", "19", "34", "6"}));
  GameObject* fresh = objects_test::Named(w, "fresh");
  ASSERT_NE(fresh, nullptr);
  EXPECT_EQ(fresh->position.x, 500.0f);  // bound: hidden as every pause item starts
  EXPECT_FALSE(w.manager->resumeSeen);
  EXPECT_FALSE(w.manager->stopUpdate);
  // The next frame walks the new world.
  w.manager->Update(0.016f);
  EXPECT_EQ(objects_test::Named(w, "fresh"), fresh);
}
