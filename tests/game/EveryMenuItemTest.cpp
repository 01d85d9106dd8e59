// Every menu item of every screen, acted on as the navigator does (from the game state manager,
// inside the object walk) and as a click does (from the item's own update): whatever an item
// replaces (the world, the screen, the match), nothing runs on a freed object. The sanitizer
// build runs this too.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "GameFlow.h"
#include "gameplay/ScreenObjects.h"
#include "objects/WorldChanges.h"

namespace {

using namespace flow;

struct Item {
  GameObject* object;
  MenuKind kind;
};

/// The live menu items, in the object map's order (the same for every load of one file).
std::vector<Item> Items(GameHarness& h) {
  std::vector<Item> items;
  for (auto& group : Objects(h)) {
    if (!group.second) continue;
    for (GameObject* object : *group.second) {
      if (object->GetComponent(COMPONENT_MENU)) items.push_back({object, MenuKind::kMenu});
      if (object->GetComponent(COMPONENT_PAUSE_MENU)) items.push_back({object, MenuKind::kPause});
      if (object->GetComponent(COMPONENT_OPTION)) items.push_back({object, MenuKind::kOption});
    }
  }
  return items;
}

void ToMainMenu(GameHarness& h) {
  SendBool go(MSG_GOTO_MAIN_MENU, true);
  h.engine().SendToSystem("GameStateManager", &go);
  h.Step(3);
}

void ToCharacterSelect(GameHarness& h) {
  ToMainMenu(h);
  Message go(MSG_GOTO_CHARACTER_SELECT);
  h.engine().SendToSystem("GameStateManager", &go);
  h.Step(3);
}

void ToLevelSelect(GameHarness& h) {
  ToMainMenu(h);
  ChooseLevel(h, 20);
  h.Step(3);
}

/// The countdown's last update: the flow tests see the whole countdown; here it only costs time.
void SkipCountdown(GameHarness& h) {
  States(h).countdown = 0.0f;
  h.Step();
}

/// A match on level (started from wherever the game is, as a restart does), past its countdown and paused.
void ToPausedMatch(GameHarness& h, int level) {
  ChooseLevel(h, level);
  h.Step();
  SkipCountdown(h);
  Message pause(MSG_TOGGLE_PAUSE);
  h.engine().SendToSystem("GameStateManager", &pause);
  h.Step(2);
}

/// A match on level that player 1 has just won, with the match-end panel up.
void ToMatchEnd(GameHarness& h, int level) {
  ChooseLevel(h, level);
  h.Step();
  SkipCountdown(h);
  Message over(MSG_MATCH_OVER);
  h.engine().SendToSystem("GameObjectManager", &over);
  Message pause(MSG_TOGGLE_PAUSE);
  h.engine().SendToSystem("GameStateManager", &pause);
  Message won(MSG_PLAYER1_WINS);
  h.engine().SendToSystem("GameObjectManager", &won);
  h.Step(2);
}

/// The click path: the item was pressed with the mouse; the button is up now, so its next update
/// acts.
void PressWithTheMouse(const Item& item) {
  GameComponent* component = item.object->GetComponent(
      item.kind == MenuKind::kMenu    ? COMPONENT_MENU
      : item.kind == MenuKind::kPause ? COMPONENT_PAUSE_MENU
                                      : COMPONENT_OPTION);
  if (auto* menu = dynamic_cast<MenuComponent*>(component)) menu->hoverState = 2;
  if (auto* pause = dynamic_cast<PauseMenuComponent*>(component)) pause->hoverState = 2;
  if (auto* option = dynamic_cast<OptionComponent*>(component)) option->hoverState = 2;
}

struct Screen {
  const char* name;
  void (*reach)(GameHarness&);
};

// The test's name says which screen; the pointers are no use in it.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// The four arenas carry the same pause and option items (one script writes them): one paused
// arena stands for all, and the match end is on the last arena, where "next level" wraps.
const Screen kScreens[] = {
    {"Main_Menu", ToMainMenu},
    {"CharacterScreen", ToCharacterSelect},
    {"Level_Select", ToLevelSelect},
    {"JumpingLevel_paused", [](GameHarness& h) { ToPausedMatch(h, 2); }},
    {"Winterlevel_match_end", [](GameHarness& h) { ToMatchEnd(h, 4); }},
};

class EveryMenuItem : public testing::TestWithParam<Screen> {};

TEST_P(EveryMenuItem, EachItemActsByKeyAndByClickWithoutTouchingAFreedObject) {
  const Screen& screen = GetParam();
  GameHarness h{Backend::kNull};
  h.Step(260);  // past the opening picture
  for (const bool click : {false, true}) {
    screen.reach(h);
    const std::size_t count = Items(h).size();
    EXPECT_GT(count, 0u);
    for (std::size_t k = 0; k < count; ++k) {
      SCOPED_TRACE(std::string(click ? "clicked" : "by key") + ", item " + std::to_string(k));
      screen.reach(h);
      const std::vector<Item> items = Items(h);
      ASSERT_EQ(items.size(), count) << "the screen loads the same items each time";
      if (click) {
        PressWithTheMouse(items[k]);
      } else {
        WorldWalk walk;
        ActivateItem(items[k].object, items[k].kind);
      }
      h.Step(5);
      h.engine().running = true;  // the quit item ends the game; the test goes on
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Screens, EveryMenuItem, testing::ValuesIn(kScreens),
                         [](const testing::TestParamInfo<Screen>& info) { return info.param.name; });

}  // namespace
