// The keyboard and pad highlight of the menus, on the main menu of the game state manager with
// stand-in items: wrap-around, held keys, held sticks, the gates, press and release.
#include "gameplay/MenuNavigator.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "GameStateWorld.h"
#include "data/Settings.h"
#include "gameplay/OptionComponent.h"

namespace {

// An eighth of a second: the main menu's 0.4 s movement gate opens every fourth update and its
// 0.2 s confirm gate every second one.
constexpr float kStep = 0.125f;

// The fixture shared by the tests below: the main menu with four registered items, so the root
// index runs from 0 (Play) to 3 (Quit).
class MainMenuNavigation : public testing::Test {
 protected:
  void SetUp() override {
    world.states->state = STATE_MAIN_MENU;
    CurrentGameFlags().menuMusicPending = false;
    for (const char* name : {"Play", "Options", "HowToPlay", "Quit"}) {
      items.push_back(world.Item(MSG_REGISTER_MENU_ITEM_A, name));
    }
  }

  /// Which items show the highlight (frame 1) last.
  std::vector<int> Highlighted() const {
    std::vector<int> lit;
    for (std::size_t i = 0; i < items.size(); ++i) {
      // Counts only items whose last frame is exactly 1, so a pressed item (frame 2) does not
      // appear here and an empty list can mean pressed.
      if (world.Last(items[i]) == 1) lit.push_back(static_cast<int>(i));
    }
    return lit;
  }

  // Clears the latch and timer of both the movement and the confirm gate, so the next update can
  // act without waiting. A move closes its gate again, so tests call this before each further
  // press that has to count.
  void OpenGates() {
    CurrentGameFlags().navLatch = false;
    CurrentGameFlags().navTimer = 0.0f;
    CurrentGameFlags().confirmLatch = false;
    CurrentGameFlags().confirmTimer = 0.0f;
  }

  GameStateWorld world;
  // In order of registration, which is what lets a root index be used as an index here. The
  // pointers are not owned.
  std::vector<FrameRecorder*> items;
};

TEST_F(MainMenuNavigation, TheHighlightWrapsRoundAndAHeldKeyMovesItOnce) {
  world.Update(kStep);
  EXPECT_EQ(Highlighted(), std::vector<int>{0});

  world.Press(VK_UP);
  world.Update(kStep);
  EXPECT_EQ(world.states->rootIndex, 3) << "up from the first item";
  EXPECT_EQ(Highlighted(), std::vector<int>{3});
  // Twelve updates make 1.5 s, more than three times the 0.4 s gate, so a closed gate cannot be
  // the reason the index stays at 3.
  world.Updates(12, kStep);
  EXPECT_EQ(world.states->rootIndex, 3) << "held: the key counts once per press";

  world.Release(VK_UP);
  world.Press(VK_DOWN);
  world.Update(kStep);
  EXPECT_EQ(world.states->rootIndex, 0) << "down from the last item";
  world.Release(VK_DOWN);
  // Only 0.125 s after the move down, so the gate is still closed. The key is released again below
  // because a held key counts once: the later check needs a new press as well as an open gate.
  world.Press('S');
  world.Update(kStep);
  EXPECT_EQ(world.states->rootIndex, 0) << "a second press inside the gate is swallowed";
  world.Release('S');

  OpenGates();
  world.Press('S');
  world.Update(kStep);
  EXPECT_EQ(world.states->rootIndex, 1);
  EXPECT_EQ(Highlighted(), std::vector<int>{1});
  // The item that loses the highlight is sent frame 0; otherwise two items would look selected.
  EXPECT_EQ(world.Last(items[0]), 0);
}

TEST_F(MainMenuNavigation, AHeldStickMovesOncePerGate) {
  OpenGates();
  world.input->pads[0].state.Gamepad.sThumbLY = -20000;  // down
  world.Updates(8, kStep);
  EXPECT_EQ(world.states->rootIndex, 2) << "moves in updates 1 and 5";
  world.input->pads[0].state.Gamepad.sThumbLY = 5000;  // inside the dead zone
  // Two full gate periods, so a stick value taken for a direction would have moved the index by
  // now.
  world.Updates(8, kStep);
  EXPECT_EQ(world.states->rootIndex, 2);
  // The second pad moves the main menu too.
  world.input->pads[1].state.Gamepad.sThumbLY = 20000;
  // The gate has long been open, so the first of these updates moves 2 to 1. The next move would
  // come in the fifth, which is why only four are run.
  world.Updates(4, kStep);
  EXPECT_EQ(world.states->rootIndex, 1);
}

TEST_F(MainMenuNavigation, APressShowsFrameTwoAtOnceAndTheItemActsOnTheReleaseAfterAGate) {
  OpenGates();
  world.Update(kStep);
  world.Press(VK_RETURN);
  world.Update(kStep);
  EXPECT_EQ(world.Last(items[0]), 2) << "pressed at once";
  EXPECT_TRUE(CurrentGameFlags().pressed[MENU_ROOT]);
  // Six updates make 0.75 s, several confirm gates long, and still holding the key does not make
  // the item act.
  world.Updates(6, kStep);
  EXPECT_EQ(world.Last(items[0]), 2) << "held: stays pressed";

  world.Release(VK_RETURN);
  OpenGates();
  // Has to follow OpenGates, which would clear the latch again. With the timer at zero the full
  // 0.2 s lies ahead: after two updates (0.25 s) the press still stands, and the third update acts
  // on it.
  CurrentGameFlags().confirmLatch = true;  // released just after a gate closed
  world.Updates(2, kStep);
  EXPECT_TRUE(CurrentGameFlags().pressed[MENU_ROOT]) << "waits for the gate";
  world.Update(kStep);  // the first update after the 0.2 s boundary
  EXPECT_FALSE(CurrentGameFlags().pressed[MENU_ROOT]);
  EXPECT_EQ(world.Last(items[0]), 0) << "the item's own frame while it acts";
}

TEST_F(MainMenuNavigation, TheMouseTakesOverUntilAKeyIsPressed) {
  world.Update(kStep);
  // The window reports the cursor at (0, 0); the stored position says it was elsewhere.
  world.input->mousePosition = {300.0f, 200.0f, 1.0f};
  world.Update(kStep);
  EXPECT_EQ(world.states->mouseMode, 1);
  EXPECT_EQ(world.states->navMode, 0);
  // Counts the frames instead of reading the last one, since a repeated frame 1 would look the
  // same as no frame at all.
  const std::size_t framesBefore = items[0]->frames.size();
  world.Updates(4, kStep);
  EXPECT_EQ(items[0]->frames.size(), framesBefore) << "no keyboard highlight in mouse mode";

  world.Press(VK_DOWN);
  OpenGates();
  world.Update(kStep);
  EXPECT_EQ(world.states->mouseMode, 0);
  EXPECT_EQ(world.states->navMode, 1);
  EXPECT_EQ(world.states->rootIndex, 1) << "the key that switches back also moves";
}

TEST_F(MainMenuNavigation, TheOptionsMoveUpAndDownOverTheRowsAndLeftRightStepAValue) {
  // The order of registration gives the rows: 0 sound, 1 music, 2 back.
  FrameRecorder* sound = world.Item(MSG_REGISTER_OPTION_ITEM, "SoundSwitch");
  FrameRecorder* music = world.Item(MSG_REGISTER_OPTION_ITEM, "MusicVolume");
  FrameRecorder* back = world.Item(MSG_REGISTER_OPTION_ITEM, "OptionsBack");
  // Gives a row its option component, whose base frame the navigator adds the highlight to. The
  // back row gets none and shows the plain frame 1.
  auto attach = [](FrameRecorder* item, std::int32_t menuType) {
    return GameplayWorld::Attach(item->owner, COMPONENT_OPTION,
                                 static_cast<OptionComponent*>(
                                     OptionComponent().CreateWithType(item->owner, menuType)));
  };
  attach(sound, OPTION_SOUND)->baseFrame = 3;
  // Three frames for each volume step: volume 5 starts at 5 * 3 = 15 and is highlighted at 16. It
  // has to agree with the setting below.
  attach(music, OPTION_MUSIC_VOLUME)->baseFrame = 15;
  CurrentSettings().musicVolume = 5;
  world.states->menuScreen = MENU_OPTIONS;
  OpenGates();
  world.Update(kStep);
  EXPECT_EQ(world.Last(sound), 4) << "the switch's second look, highlighted";
  world.Press(VK_UP);
  world.Update(kStep);
  EXPECT_EQ(world.Last(sound), 3);
  EXPECT_EQ(world.Last(back), 1) << "up from the first wraps to the last";
  world.Release(VK_UP);

  // Left and right on a row without values move nothing.
  OpenGates();
  world.Press(VK_LEFT);
  world.Update(kStep);
  world.Release(VK_LEFT);
  EXPECT_EQ(world.states->optionsIndex, 2);
  EXPECT_EQ(CurrentSettings().musicVolume, 5);

  OpenGates();
  // From the back row, S wraps round to row 0, and the down key then goes on to the music in row
  // 1.
  world.Press('S');
  world.Update(kStep);
  world.Release('S');
  OpenGates();
  world.Press(VK_DOWN);
  world.Update(kStep);
  world.Release(VK_DOWN);
  EXPECT_EQ(world.Last(music), 16) << "volume 5, highlighted";

  const struct {
    int key;
    int volume;
  } steps[] = {{VK_RIGHT, 6}, {'D', 7}, {VK_LEFT, 6}, {'A', 5}};
  // Starting at 5, the volume goes 6, 7, 6, 5 and the highlighted frame 19, 22, 19, 16.
  for (const auto& step : steps) {
    OpenGates();
    world.Press(step.key);
    world.Update(kStep);
    world.Release(step.key);
    EXPECT_EQ(CurrentSettings().musicVolume, step.volume) << step.key;
    EXPECT_EQ(world.Last(music), step.volume * 3 + 1) << step.key;
  }
  EXPECT_EQ(world.states->optionsIndex, 1) << "stepping keeps the highlight on its row";
}

TEST_F(MainMenuNavigation, AnItemDestroyedUnderTheListIsNeverTouched) {
  // The level goes (a destroy-all, the editor loading another) while its items are listed.
  ObjectList& list = *world.objects->map.at("MenuFactory");
  GameObject* gone = items[0]->owner;
  list.erase(std::find(list.begin(), list.end(), gone));
  delete gone;
  // Keeps the fixture's list in step with the menu: index 0 is now Options. Nothing is sent to the
  // state manager, which has to drop the deleted item during the next update by itself.
  items.erase(items.begin());
  OpenGates();
  world.Update(kStep);
  EXPECT_EQ(world.states->mainRootItems.size(), 3u);
  EXPECT_EQ(Highlighted(), std::vector<int>{0}) << "the next item takes the highlight";

  // The list holds dead pointers until it is cleared, so no update may run in between. The
  // fixture's items are not read after this either.
  for (GameObject* object : list) delete object;
  list.clear();
  // Moving and confirming at once covers both uses of the index while there is no item left for it
  // to name.
  world.Press(VK_DOWN);
  world.Press(VK_RETURN);
  world.Updates(4, kStep);
  EXPECT_TRUE(world.states->mainRootItems.empty());
}

}  // namespace
