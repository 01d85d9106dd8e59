// The game played through its menus on the null back end, with the real screen files: the
// opening, the main menu's navigation, options, how to play and quit, the character and level
// select, and the pause and match-end menus of a match. Menus are moved with the keys and pads
// a player would use.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "GameFlow.h"
#include "data/JsonSerializer.h"
#include "data/Settings.h"
#include "objects/GameObjectManager.h"

namespace {

using namespace flow;

/// Counts the full-screen requests that reach "Windows" (there is no window on this back end).
class WindowsCounter : public SoundCounter {
 public:
  // Messages are addressed to systems by name, so this name alone makes the counter the receiver
  // of what is meant for the window.
  std::string GetName() override { return "Windows"; }
};

/// Every menu item of the screen now loaded (level file name) stands where the file put it, or
/// 500 to the right of that while hidden: shows and hides came in balance.
void ExpectItemsInBalance(GameHarness& h, const std::string& level) {
  // The level is parsed again from its file, so the expected places come from the data and not
  // from objects that may already have been moved.
  JsonSerializer file;
  ASSERT_TRUE(file.Open(level) && file.Parse()) << level;
  // Several objects of a level may share a name. A plain map would keep just the first place, and
  // the other items of that name would be reported as displaced.
  std::multimap<std::string, float> placed;
  for (const auto& entry : file.document["OBJECTS"].GetArray()) {
    // Both members must be there before they are indexed below. An entry lacking either gives no
    // place to compare with.
    if (entry.HasMember("Name") && entry.HasMember("Position")) {
      placed.emplace(entry["Name"].GetString(), entry["Position"][0].GetFloat());
    }
  }
  file.Close();
  int items = 0;
  for (auto& group : Objects(h)) {
    if (!group.second) continue;
    for (GameObject* object : *group.second) {
      // Anything carrying one of the three menu components counts as an item; backgrounds,
      // pictures and players are passed over.
      const bool item = object->GetComponent(COMPONENT_MENU) ||
                        object->GetComponent(COMPONENT_PAUSE_MENU) ||
                        object->GetComponent(COMPONENT_OPTION);
      if (!item) continue;
      ++items;
      // Undoes one hide. An item placed at x 120 and hidden once stands at 620, which gives 120
      // again; hidden twice it stands at 1120, gives 620 and matches nothing. An item shown but
      // still at 620 fails in the same way.
      const float home = object->position.x - (Visible(object) ? 0.0f : 500.0f);
      bool found = false;
      auto range = placed.equal_range(object->name);
      // Any place filed under the name will do, within 0.01 for float rounding.
      for (auto it = range.first; it != range.second; ++it) {
        found = found || std::fabs(it->second - home) < 0.01f;
      }
      EXPECT_TRUE(found) << level << ": \"" << object->name << "\" at x " << object->position.x
                         << (Visible(object) ? " (shown)" : " (hidden)");
    }
  }
  // Without this a screen with no items at all would pass, the loop having checked nothing.
  EXPECT_GT(items, 0) << level;
}

class MenuFlow : public testing::Test {
 protected:
  void SetUp() override {
    // Both counters go in before the first step, so messages sent during start-up are counted too.
    // The fixture keeps plain pointers for reading the counts and deletes neither.
    sound = CountSounds(h);
    windows = new WindowsCounter();
    h.engine().AddSystem(windows);
  }

  GameStateManager& states() { return States(h); }

  /// From start-up to the main menu with its items registered.
  void ToMainMenu() {
    // Waits for the items and not for the state, because the items may come a frame after the
    // state has changed. The tests read a negative result of StepUntil as the condition never
    // having come true.
    ASSERT_GE(StepUntil(h, [&] { return states().mainRootItems.size() == 4; }), 0)
        << "the main menu registered no four root items";
  }

  /// Moves index to target with taps of key, waiting for the movement gate between them.
  void MoveTo(const std::int32_t& index, int target, int key) {
    // A negative target is IndexOf finding no such item; stopping here tells that apart from a
    // menu that does not move.
    ASSERT_GE(target, 0) << "no such item";
    // The index is taken by reference, so the loop sees it change as frames are stepped. The
    // longest list here has seven rows, so six moves one way round reach any of them; the limit of
    // eight makes a menu that ignores the key fail below instead of looping for ever.
    for (int i = 0; i < 8 && index != target; ++i) {
      h.TapKey(key);
      // Longer than the gate of 0.4 s, about 25 frames, so the next tap is not swallowed.
      h.Step(30);
    }
    ASSERT_EQ(index, target);
  }

  /// Enter pressed on the highlighted item of screen and released: the item acts.
  void Confirm(int screen) {
    // An item acts on the release, and only after its press was seen. The key is therefore held
    // until the screen's pressed flag is set, and let go until the flag clears.
    h.PressKey(VK_RETURN);
    ASSERT_GE(StepUntil(h, [&] { return CurrentGameFlags().pressed[screen]; }, 60), 0);
    h.ReleaseKey(VK_RETURN);
    ASSERT_GE(StepUntil(h, [&] { return !CurrentGameFlags().pressed[screen]; }, 60), 0);
    // Gives the item's action time to take effect before the caller looks at the screen it leads
    // to.
    h.Step(2);
  }

  /// The root item of the main menu with that type, chosen with the arrows and Enter.
  void ChooseRoot(int menuType) {
    // The item is looked up by type, so its place in the list does not matter. The tests use type
    // 0 for the character select, 1 for the options, 2 for how to play and 3 for quit.
    MoveTo(states().rootIndex, IndexOf(states().mainRootItems, COMPONENT_MENU, menuType), VK_DOWN);
    Confirm(MENU_ROOT);
  }

  /// On the character screen: both players lock the animals they are on.
  void LockBoth() {
    h.Step(60);
    h.TapKey(VK_SPACE);
    h.Step(60);
    h.TapKey(VK_SHIFT);
    h.Step(60);
    ASSERT_TRUE(states().p1Locked && states().p2Locked);
  }

  /// From the main menu through the character screen (both players locked, as they are) and
  /// the level select into the match on that level, 1 ... 4.
  void ToMatch(int level) {
    ChooseRoot(0);
    ASSERT_EQ(states().state, STATE_CHARACTER_SELECT);
    ASSERT_NO_FATAL_FAILURE(LockBoth());
    h.TapKey(VK_RETURN);
    ASSERT_GE(StepUntil(h, [&] { return states().state == STATE_LEVEL_SELECT; }, 60), 0);
    h.Step(40);
    const int row = (level - 1) / 2;
    const int column = (level - 1) % 2;
    if (column == 1) h.TapKey(VK_RIGHT), h.Step(30);
    if (row == 1) h.TapKey(VK_DOWN), h.Step(30);
    ASSERT_EQ(states().gridRow, row);
    ASSERT_EQ(states().gridColumn, column);
    h.PressKey(VK_RETURN);
    ASSERT_GE(StepUntil(h, [&] { return states().gridPressed != 0; }, 60), 0);
    h.ReleaseKey(VK_RETURN);
    ASSERT_GE(StepUntil(h, [&] { return states().state == STATE_MATCH; }, 60), 0);
    ASSERT_EQ(CurrentGameFlags().selectedLevel, level);
  }

  GameHarness h{Backend::kNull};
  SoundCounter* sound = nullptr;
  WindowsCounter* windows = nullptr;
};

// Steps one frame at a time and notes the picture's frame whenever it changes, then checks the
// length of the opening and that the menu's music starts with the menu and not before it.
TEST_F(MenuFlow, StartUpShowsTheOpeningsTwoFramesThenTheMainMenuWithItsMusicOnce) {
  GameObject* picture = Named(h, "MenuBG");
  ASSERT_NE(picture, nullptr) << "the opening picture";
  std::vector<int> shown;
  int frames = 0;
  // The limit of 400 frames ends the loop if the opening never does; the upper bound on the frame
  // count then fails.
  while (states().state == STATE_OPENING && frames < 400) {
    h.Step();
    ++frames;
    // The picture was looked up on the opening's screen, so it is read only while that screen is
    // the current one.
    if (states().state != STATE_OPENING) break;
    // Recording changes alone means the expected list {0, 1} also rules out a return to the first
    // frame.
    if (shown.empty() || shown.back() != FrameOf(picture)) shown.push_back(FrameOf(picture));
  }
  EXPECT_EQ(shown, (std::vector<int>{0, 1}));
  // 4 s of sixtieths, the first frame of the game being 0 s long.
  EXPECT_GE(frames, 240);
  // Four seconds make 240 frames and the frame of no length one more; the last is room for
  // rounding in the added-up time.
  EXPECT_LE(frames, 242);
  EXPECT_EQ(sound->Count(MSG_PLAY_MENU_MUSIC), 0);
  // The menu sets itself up in the frame after the state changes, which is why the music count is
  // still 0 just above and 1 below.
  h.Step();
  EXPECT_EQ(states().mainRootItems.size(), 4u);
  EXPECT_EQ(sound->Count(MSG_PLAY_MENU_MUSIC), 1);
  h.Step(300);
  EXPECT_EQ(sound->Count(MSG_PLAY_MENU_MUSIC), 1) << "once";
  EXPECT_EQ(states().state, STATE_MAIN_MENU);
}

TEST_F(MenuFlow, TheKeysMoveTheHighlightRoundAndAHeldKeyMovesItOnce) {
  ToMainMenu();
  const MenuList& items = states().mainRootItems;
  // Lets any movement gate run out, so the key pressed next moves the highlight in its very first
  // frame.
  h.Step(30);
  // The items of the main menu show frame 0 when plain, 1 when highlighted and 2 while pressed.
  EXPECT_EQ(FrameOf(items.Live(0)), 1) << "the first item is highlighted";
  h.PressKey(VK_UP);
  h.Step();
  EXPECT_EQ(states().rootIndex, 3) << "up from the first wraps to the last";
  EXPECT_EQ(FrameOf(items.Live(3)), 1);
  EXPECT_EQ(FrameOf(items.Live(0)), 0);
  // A second and a half is more than three gates long, so a key that repeated as the stick does
  // would have left item 3 by now.
  h.Step(90);
  EXPECT_EQ(states().rootIndex, 3) << "held: once";
  h.ReleaseKey(VK_UP);
  h.Step(30);
  // S works as a second down key beside the arrow.
  h.TapKey('S');
  h.Step();
  EXPECT_EQ(states().rootIndex, 0) << "down from the last wraps to the first";
}

// Unlike a held key, a held stick goes on moving the highlight, once each time the gate has run
// out. The button follows the same rule as Enter: the press only marks the item, the release makes
// it act.
TEST_F(MenuFlow, AHeldStickMovesOncePerGateAndThePadsAButtonActsOnRelease) {
  const int pad = h.AttachPad();
  ToMainMenu();
  EXPECT_EQ(states().padSeen, 1);
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 30000);  // down
  int moves = 0;
  int last = states().rootIndex;
  for (int i = 0; i < 120; ++i) {
    // Moves are counted frame by frame because the list of four wraps: after four moves the index
    // is back where it began, and comparing the ends would show none.
    h.Step();
    if (states().rootIndex != last) ++moves;
    last = states().rootIndex;
  }
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
  // Two seconds with a gate of 0.4 s (25 frames): four or five moves, whatever the phase.
  EXPECT_GE(moves, 4);
  EXPECT_LE(moves, 5);

  // The stick is centred and the gate waited out, so the first tap of MoveTo is not lost.
  h.Step(30);
  MoveTo(states().rootIndex, IndexOf(states().mainRootItems, COMPONENT_MENU, 2), VK_DOWN);
  GameObject* item = states().mainRootItems.Live(states().rootIndex);
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, true);
  ASSERT_GE(StepUntil(h, [&] { return CurrentGameFlags().pressed[MENU_ROOT]; }, 60), 0);
  EXPECT_EQ(FrameOf(item), 2) << "pressed";
  h.Step(30);
  EXPECT_EQ(states().menuScreen, MENU_ROOT) << "nothing until the release";
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, false);
  ASSERT_GE(StepUntil(h, [&] { return states().menuScreen == MENU_PAGE_ONE; }, 60), 0);
}

// Goes through the option rows one after another, reading the settings record after each step.
// Later checks rest on earlier ones: the effects volume of 1 left by its own row is looked at
// again under the controls page and at the end.
TEST_F(MenuFlow, TheOptionsSetEverySettingByKeys) {
  ToMainMenu();
  ChooseRoot(1);
  ASSERT_EQ(states().menuScreen, MENU_OPTIONS);
  const int rows[] = {OPTION_BACK, OPTION_SOUND, OPTION_FULL_SCREEN, OPTION_MUSIC_VOLUME,
                      OPTION_EFFECTS_VOLUME, OPTION_ROUNDS, OPTION_CONTROLS};
  ASSERT_EQ(states().optionItems.size(), 7u);
  for (int type : rows) EXPECT_TRUE(Visible(ItemOf(h, COMPONENT_OPTION, type))) << type;
  // A reference to the live record, so each check below sees what the menu has just written.
  Settings& settings = CurrentSettings();
  auto row = [&](int type) {
    // Looked up afresh at each call, so no component pointer is kept while the menu shows and
    // hides its rows.
    return dynamic_cast<OptionComponent*>(ItemOf(h, COMPONENT_OPTION, type)->GetComponent(COMPONENT_OPTION));
  };
  auto moveTo = [&](int type) {
    MoveTo(states().optionsIndex, IndexOf(states().optionItems, COMPONENT_OPTION, type), VK_DOWN);
  };
  auto tap = [&](int key) {
    h.TapKey(key);
    h.Step(30);
  };

  // The sound switch mutes both and says so; its look follows.
  moveTo(OPTION_SOUND);
  Confirm(MENU_OPTIONS);
  EXPECT_FALSE(settings.soundOn);
  EXPECT_EQ(sound->Count(MSG_SETTINGS_CHANGED), 1);
  // The looks of a row come in threes, with the highlight counted on top of baseFrame. Sound on
  // starts at 0 and sound off at 3; a volume of n starts at 3n.
  EXPECT_EQ(row(OPTION_SOUND)->baseFrame, 3) << "the switch shows its other look";
  // Waits out the gate before Enter is used on the same row again.
  h.Step(30);
  Confirm(MENU_OPTIONS);
  EXPECT_TRUE(settings.soundOn);
  EXPECT_EQ(row(OPTION_SOUND)->baseFrame, 0);

  moveTo(OPTION_FULL_SCREEN);
  Confirm(MENU_OPTIONS);
  // The setting changes although no window is there to follow it; the request itself shows up in
  // the counter.
  EXPECT_EQ(windows->Count(MSG_TOGGLE_FULLSCREEN), 1);
  EXPECT_TRUE(settings.fullScreen);

  // Left and right step a volume and stop at the ends; Enter steps on, round from the top.
  moveTo(OPTION_MUSIC_VOLUME);
  const int index = states().optionsIndex;
  tap(VK_RIGHT);
  EXPECT_EQ(settings.musicVolume, 10) << "already at the top";
  // Three steps down from 10, the arrow and A both counting. The int braces give the list one
  // element type, since 'A' is a char and a braced list of mixed types cannot be deduced.
  for (int key : {int{VK_LEFT}, int{'A'}, int{VK_LEFT}}) tap(key);
  EXPECT_EQ(settings.musicVolume, 7);
  EXPECT_EQ(states().optionsIndex, index) << "stepping keeps the row";
  EXPECT_EQ(FrameOf(ItemOf(h, COMPONENT_OPTION, OPTION_MUSIC_VOLUME)), 7 * 3 + 1) << "volume 7, highlighted";
  // Enter steps upwards, from 7 to 8.
  Confirm(MENU_OPTIONS);
  EXPECT_EQ(settings.musicVolume, 8);
  moveTo(OPTION_EFFECTS_VOLUME);
  // Two taps more than the ten steps there are, so this also shows that the volume stops at 0 and
  // does not wrap.
  for (int i = 0; i < 12; ++i) tap(VK_LEFT);
  EXPECT_EQ(settings.effectsVolume, 0);
  tap('D');
  EXPECT_EQ(settings.effectsVolume, 1);
  EXPECT_EQ(settings.musicVolume, 8) << "one row, one setting";

  moveTo(OPTION_ROUNDS);
  // The choices are 1, 3 and 5. From 1 the right key gives 3, then 5, then stays; Enter goes from
  // 5 round to 1.
  for (int expected : {3, 5, 5}) {
    tap(VK_RIGHT);
    EXPECT_EQ(settings.roundsToWin, expected);
  }
  Confirm(MENU_OPTIONS);
  EXPECT_EQ(settings.roundsToWin, 1) << "Enter steps on round";
  EXPECT_EQ(row(OPTION_ROUNDS)->baseFrame, 0);

  // Controls: the page takes over (told by broadcast); the options come back when it closes.
  moveTo(OPTION_CONTROLS);
  // Kept to check that opening and closing the page brings the highlight back to the same row.
  const int controls = states().optionsIndex;
  Confirm(MENU_OPTIONS);
  EXPECT_EQ(sound->Count(MSG_SHOW_CONTROLS), 1);
  for (int type : rows) EXPECT_FALSE(Visible(ItemOf(h, COMPONENT_OPTION, type))) << type;
  tap(VK_DOWN);
  tap(VK_LEFT);
  EXPECT_EQ(states().optionsIndex, controls) << "the options are not worked under the page";
  EXPECT_EQ(settings.effectsVolume, 1);
  // The closing message is broadcast from here instead of working the page itself; what follows
  // checks the menu's answer to it.
  Message hide(MSG_HIDE_CONTROLS);
  h.engine().Broadcast(&hide);
  h.Step(2);
  for (int type : rows) EXPECT_TRUE(Visible(ItemOf(h, COMPONENT_OPTION, type))) << type;
  EXPECT_EQ(states().optionsIndex, controls) << "the highlight back on Controls";
  EXPECT_EQ(FrameOf(ItemOf(h, COMPONENT_OPTION, OPTION_CONTROLS)), 1);
  EXPECT_EQ(states().menuScreen, MENU_OPTIONS);
  // The rows have been hidden and shown once more by now. One call too many on either side would
  // leave a row 500 out of place.
  ExpectItemsInBalance(h, "Main_Menu");

  moveTo(OPTION_BACK);
  Confirm(MENU_OPTIONS);
  EXPECT_EQ(states().menuScreen, MENU_ROOT);
  for (int type : rows) EXPECT_FALSE(Visible(ItemOf(h, COMPONENT_OPTION, type))) << type;

  // Shown again, every row shows the record as it is now.
  settings.soundOn = false;
  // Written straight into the record with no message sent, so the rows can only learn of it when
  // the menu is shown again.
  settings.musicVolume = 2;
  ChooseRoot(1);
  EXPECT_EQ(row(OPTION_SOUND)->baseFrame, 3);
  EXPECT_EQ(row(OPTION_MUSIC_VOLUME)->baseFrame, 6);
  // The two switches count differently: full screen is on here and shows its second look, while
  // the sound switch shows its second look when off.
  EXPECT_EQ(row(OPTION_FULL_SCREEN)->baseFrame, 3);
  EXPECT_EQ(row(OPTION_EFFECTS_VOLUME)->baseFrame, 3);
}

// The same options menu, now opened from a paused match on level 3 and worked by stick and button.
TEST_F(MenuFlow, ThePauseMenusOptionsAnswerThePadsStickAndA) {
  const int pad = h.AttachPad();
  ToMainMenu();
  ToMatch(3);
  WaitForCountdown(h);
  h.TapKey(VK_ESCAPE);
  h.Step(40);
  // The options are reached from the pause menu's root, which takes keys only once the match is
  // paused.
  ASSERT_EQ(states().paused, 1);
  MoveTo(states().pauseRootIndex, IndexOf(states().pauseRootItems, COMPONENT_PAUSE_MENU, 1), VK_DOWN);
  Confirm(MENU_ROOT);
  ASSERT_EQ(states().menuScreen, MENU_OPTIONS);
  ASSERT_EQ(states().optionItems.size(), 7u);
  ExpectItemsInBalance(h, "Underwaterlevel");

  // The stick pushed down, then let go, once per row.
  auto push = [&](SDL_GameControllerAxis axis, int value) {
    // Three frames are far shorter than the gate, so one push makes one move; the half second at
    // rest lets the gate run out before the next.
    h.SetPadAxis(pad, axis, value);
    h.Step(3);
    h.SetPadAxis(pad, axis, 0);
    h.Step(30);
  };
  const int effects = IndexOf(states().optionItems, COMPONENT_OPTION, OPTION_EFFECTS_VOLUME);
  // Ends on the wanted row, however many rows lie between. The check inside leaves the test when a
  // push moves nothing, so the loop cannot run for ever.
  while (states().optionsIndex != effects) {
    const int before = states().optionsIndex;
    push(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    ASSERT_NE(states().optionsIndex, before) << "the stick moves down the column";
  }
  push(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  push(SDL_CONTROLLER_AXIS_LEFTX, -30000);
  // Two pushes to the left take the volume from 10 to 8, one to the right makes it 9, and the
  // button steps it back to 10.
  EXPECT_EQ(CurrentSettings().effectsVolume, 8);
  push(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  EXPECT_EQ(CurrentSettings().effectsVolume, 9);
  // Confirm's sequence done by hand, since that helper presses Enter and not the pad's button.
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, true);
  ASSERT_GE(StepUntil(h, [&] { return CurrentGameFlags().pressed[MENU_OPTIONS]; }, 60), 0);
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, false);
  ASSERT_GE(StepUntil(h, [&] { return !CurrentGameFlags().pressed[MENU_OPTIONS]; }, 60), 0);
  EXPECT_EQ(CurrentSettings().effectsVolume, 10) << "A steps on";
  // One message for each of the four volume steps above; others may have been sent besides.
  EXPECT_GE(sound->Count(MSG_SETTINGS_CHANGED), 4);

  push(SDL_CONTROLLER_AXIS_LEFTY, 30000);  // full screen
  push(SDL_CONTROLLER_AXIS_LEFTY, 30000);  // rounds
  // One push to the right takes the rounds from 1 to 3, the next choice.
  push(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  EXPECT_EQ(CurrentSettings().roundsToWin, 3);
  EXPECT_EQ(states().paused, 1) << "still paused";
}

// Types 7 and 9 are shown with the page and hidden with it, so they tell whether it is open.
TEST_F(MenuFlow, HowToPlayOpensItsPageAndBackCloses) {
  ToMainMenu();
  ChooseRoot(2);
  ASSERT_EQ(states().menuScreen, MENU_PAGE_ONE);
  EXPECT_TRUE(Visible(ItemOf(h, COMPONENT_MENU, 7)));
  EXPECT_TRUE(Visible(ItemOf(h, COMPONENT_MENU, 9)));
  h.Step(30);
  // No move is needed first: Enter acts on the page's own item as soon as the page is open and the
  // gate has run out.
  Confirm(MENU_PAGE_ONE);
  EXPECT_EQ(states().menuScreen, MENU_ROOT);
  EXPECT_FALSE(Visible(ItemOf(h, COMPONENT_MENU, 7)));
  EXPECT_FALSE(Visible(ItemOf(h, COMPONENT_MENU, 9)));
}

// Type 8 comes and goes with the two answers, 10 being yes and 11 no. The test answers no first,
// which must lead back to the root with the engine still running, and only then yes.
TEST_F(MenuFlow, QuitAsksAndOnlyYesEndsTheGame) {
  ToMainMenu();
  ChooseRoot(3);
  ASSERT_EQ(states().menuScreen, MENU_CONFIRM);
  for (int type : {8, 10, 11}) EXPECT_TRUE(Visible(ItemOf(h, COMPONENT_MENU, type))) << type;
  MoveTo(states().confirmIndex, IndexOf(states().mainConfirmItems, COMPONENT_MENU, 11), VK_RIGHT);
  Confirm(MENU_CONFIRM);
  EXPECT_EQ(states().menuScreen, MENU_ROOT);
  EXPECT_TRUE(h.engine().running) << "no";
  for (int type : {8, 10, 11}) EXPECT_FALSE(Visible(ItemOf(h, COMPONENT_MENU, type))) << type;

  h.Step(30);
  ChooseRoot(3);
  // The highlight is moved by type here as well, so it does not matter which answer it starts on.
  MoveTo(states().confirmIndex, IndexOf(states().mainConfirmItems, COMPONENT_MENU, 10), VK_LEFT);
  Confirm(MENU_CONFIRM);
  EXPECT_FALSE(h.engine().running) << "yes";
}

// The cursors count 0 Rooster, 1 Monkey, 2 Sheep and 3 Tiger. Left counts up and right counts
// down, round the ends, so left from Rooster gives 1 and right gives 3.
TEST_F(MenuFlow, TheCharacterScreenBrowsesOnReleaseLocksWithSoundsAndStartsWithBothLocked) {
  ToMainMenu();
  ChooseRoot(0);
  ASSERT_EQ(states().state, STATE_CHARACTER_SELECT);
  h.Step(60);
  EXPECT_EQ(sound->Count(MSG_PLAY_CHARSELECT_MUSIC), 1);
  GameObject* p1 = Named(h, "P1Select");
  GameObject* p2 = Named(h, "P2Select");
  ASSERT_NE(p1, nullptr);
  ASSERT_NE(p2, nullptr);

  h.PressKey('A');
  h.Step(2);
  EXPECT_EQ(FrameOf(Named(h, "P1LeftArrow")), 1) << "the arrow at once";
  EXPECT_EQ(FrameOf(p1), 0) << "still Rooster while held";
  // A full second of holding, to show that no time limit turns the hold into a move.
  h.Step(60);
  EXPECT_EQ(states().p1Cursor, 0);
  h.ReleaseKey('A');
  h.Step(30);
  EXPECT_EQ(states().p1Cursor, 1) << "Monkey on the release";
  EXPECT_EQ(FrameOf(p1), 1);
  EXPECT_EQ(FrameOf(Named(h, "P1LeftArrow")), 0);

  h.PressKey(VK_RIGHT);
  // The hold has to outlast the gate of 0.3 s, or the press would not count and the release would
  // change nothing.
  h.Step(30);
  h.ReleaseKey(VK_RIGHT);
  h.Step(30);
  EXPECT_EQ(states().p2Cursor, 3) << "player 2 right from Rooster: Tiger";

  // Enter with one player locked does nothing.
  h.TapKey(VK_SPACE);
  h.Step(60);
  // A locked portrait shows the character's frame plus 4: Monkey goes from 1 to 5, and Tiger below
  // from 3 to 7.
  EXPECT_EQ(FrameOf(p1), 5);
  // The sound depends on the character: locking Monkey sends the shoot sound and Tiger the damage
  // sound, each with the character's type, which the counter keeps in order.
  EXPECT_EQ(sound->Count(MSG_SFX_SHOOT), 1);
  EXPECT_EQ(sound->characters.back(), OBJECT_MONKEY);
  h.TapKey(VK_RETURN);
  h.Step(60);
  EXPECT_EQ(states().state, STATE_CHARACTER_SELECT);

  // Unlocking plays nothing; locking again plays the sound again.
  h.TapKey(VK_SPACE);
  h.Step(60);
  EXPECT_EQ(states().p1Locked, 0);
  EXPECT_EQ(FrameOf(p1), 1);
  EXPECT_EQ(sound->Count(MSG_SFX_SHOOT), 1);
  h.TapKey(VK_SPACE);
  h.Step(60);
  h.TapKey(VK_SHIFT);
  h.Step(60);
  EXPECT_EQ(FrameOf(p2), 7);
  EXPECT_EQ(sound->Count(MSG_SFX_DAMAGE), 1);
  EXPECT_EQ(sound->characters.back(), OBJECT_TIGER);

  h.TapKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return states().state == STATE_LEVEL_SELECT; }, 60), 0);
  // The grid is filled in the frame after the state changes, so one more step is needed before its
  // rows are counted.
  h.Step();
  EXPECT_EQ(states().levelGrid[0].size(), 2u);
  EXPECT_EQ(states().levelGrid[1].size(), 2u);
}

TEST_F(MenuFlow, TheLevelSelectMovesByKeysAndByAStickPushedStraight) {
  const int pad = h.AttachPad();
  ToMainMenu();
  ChooseRoot(0);
  h.Step(60);
  h.TapKey(VK_SPACE);
  h.Step(60);
  h.TapKey(VK_SHIFT);
  h.Step(60);
  h.TapKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return states().state == STATE_LEVEL_SELECT; }, 60), 0);
  h.Step(40);
  h.TapKey('D');
  h.Step(30);
  EXPECT_EQ(states().gridColumn, 1);
  // Highlighted level pictures use frame 1, as the menu items do.
  EXPECT_EQ(FrameOf(states().levelGrid[0].Live(1)), 1);
  // A diagonal push moves nothing; straight up does (round from row 0 to row 1). SDL's Y
  // grows downwards.
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 16384);
  // Of a full throw of 32767 this is about 0.9 upwards with 0.5 to the side, too slanted to count.
  // With the side part cut to 6553, about 0.2, the same upward push moves the highlight.
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -29491);
  // Longer than the gate, so standing still means the push was refused and not merely delayed.
  h.Step(60);
  EXPECT_EQ(states().gridRow, 0);
  EXPECT_EQ(states().gridColumn, 1);
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 6553);
  // Two frames are enough, as no gate is running after the refused push.
  h.Step(2);
  EXPECT_EQ(states().gridRow, 1);
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
  h.Step(30);
  EXPECT_EQ(states().gridRow, 1) << "let go: stays";

  h.PressKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return states().gridPressed != 0; }, 60), 0);
  h.ReleaseKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return states().state == STATE_MATCH; }, 60), 0);
  // Row 1 and column 1 make level 1 * 2 + 1 + 1 = 4, the winter arena.
  EXPECT_EQ(CurrentGameFlags().selectedLevel, 4);
  EXPECT_EQ(sound->Count(MSG_PLAY_WINTER_MUSIC), 1);
}

TEST_F(MenuFlow, AStartHeldOverFromTheCharacterScreenChoosesNoArena) {
  const int pad = h.AttachPad();
  ToMainMenu();
  // Enter or the pad's Start, let go after a quick press or after longer than the level
  // select's confirm gate: the level select opens and waits for a press of its own.
  const struct {
    bool padStart;
    int frames;
  } holds[] = {{false, 6}, {false, 40}, {true, 40}};
  for (const auto& hold : holds) {
    SCOPED_TRACE(std::string(hold.padStart ? "Start" : "Enter") + " held " +
                 std::to_string(hold.frames) + " frames");
    if (states().state == STATE_MAIN_MENU) {
      ChooseRoot(0);
    } else {
      Message again(MSG_GOTO_CHARACTER_SELECT);
      h.engine().SendToSystem("GameStateManager", &again);
    }
    ASSERT_EQ(states().state, STATE_CHARACTER_SELECT);
    ASSERT_NO_FATAL_FAILURE(LockBoth());
    if (hold.padStart) {
      h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_START, true);
    } else {
      h.PressKey(VK_RETURN);
    }
    h.Step(hold.frames);
    if (hold.padStart) {
      h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_START, false);
    } else {
      h.ReleaseKey(VK_RETURN);
    }
    h.Step(60);
    ASSERT_EQ(states().state, STATE_LEVEL_SELECT) << "an arena was chosen for the players";
    EXPECT_EQ(states().gridPressed, 0);
  }
  // A press of its own picks the highlighted arena.
  h.PressKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return states().gridPressed != 0; }, 60), 0);
  h.ReleaseKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return states().state == STATE_MATCH; }, 60), 0);
  EXPECT_EQ(CurrentGameFlags().selectedLevel, 1);
}

TEST_F(MenuFlow, EscapeShowsThePauseItemsAndResumeHidesThem) {
  ToMainMenu();
  ToMatch(1);
  WaitForCountdown(h);
  // The root items of the pause menu: 0 resumes, 1 opens the options, 2 the how-to-play page and 4
  // the question before leaving.
  const std::vector<int> rootTypes = {0, 1, 2, 4};
  for (int type : rootTypes) EXPECT_FALSE(Visible(ItemOf(h, COMPONENT_PAUSE_MENU, type))) << type;
  h.TapKey(VK_ESCAPE);
  h.Step(2);
  ASSERT_EQ(states().paused, 1);
  for (int type : rootTypes) EXPECT_TRUE(Visible(ItemOf(h, COMPONENT_PAUSE_MENU, type))) << type;
  EXPECT_EQ(states().pauseRootItems.size(), 4u);

  // Lets the gate run out before the menu is moved, as after every Escape in these tests.
  h.Step(40);
  MoveTo(states().pauseRootIndex, IndexOf(states().pauseRootItems, COMPONENT_PAUSE_MENU, 0),
         VK_DOWN);
  Confirm(MENU_ROOT);
  EXPECT_EQ(states().paused, 0) << "resumed";
  for (int type : rootTypes) EXPECT_FALSE(Visible(ItemOf(h, COMPONENT_PAUSE_MENU, type))) << type;
}

/// Decides the match for player 1 as its seventh hit on player 2 would.
void WinForPlayerOne(GameHarness& h) {
  // The third argument is the side that is struck, 1 being player 2, and the last is the number of
  // the hit. With one round to win, this single message decides the whole match.
  LowerBar hit(MSG_LOWER_HP_BAR, false, 1, 7);
  h.engine().SendToSystem("GameObjectManager", &hit);
  // The panel appears some time after the decision, hence the long limit of five seconds.
  ASSERT_GE(StepUntil(h, [&] { return States(h).menuScreen == MENU_MATCH_END; }, 300), 0);
  h.Step(30);
}

// Plays three matches in a row and leaves each through another item of the panel. Characters other
// than the defaults are chosen first; with the defaults, a choice that was lost on the way would
// go unnoticed.
TEST_F(MenuFlow, TheMatchEndOffersRematchNextLevelAndTheMainMenuWithTheSameCharacters) {
  ToMainMenu();
  // Player 1 takes the Sheep (two to the left), player 2 the Monkey.
  ChooseRoot(0);
  h.Step(60);
  // Held past the 0.3 s gate so the press counts, let go, and the gate waited out again.
  auto browse = [&](int key) {
    h.PressKey(key);
    h.Step(20);
    h.ReleaseKey(key);
    h.Step(45);
  };
  browse('A');
  browse('A');
  browse(VK_LEFT);
  // Two steps left take player 1 from 0 to 2, the Sheep, and one takes player 2 from 0 to 1, the
  // Monkey.
  ASSERT_EQ(states().p1Cursor, 2);
  ASSERT_EQ(states().p2Cursor, 1);
  h.TapKey(VK_SPACE);
  h.Step(60);
  h.TapKey(VK_SHIFT);
  h.Step(60);
  h.TapKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return states().state == STATE_LEVEL_SELECT; }, 60), 0);
  h.Step(40);
  h.TapKey(VK_UP);  // round to row 1
  h.Step(30);
  h.TapKey(VK_LEFT);  // round to column 1
  h.Step(30);
  h.PressKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return states().gridPressed != 0; }, 60), 0);
  h.ReleaseKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return states().state == STATE_MATCH; }, 60), 0);
  ASSERT_EQ(CurrentGameFlags().selectedLevel, 4);
  WaitForCountdown(h);

  // Rematch: the same arena, the same characters.
  WinForPlayerOne(h);
  // On the panel 14 is the rematch, 15 the main menu and 25 the next level.
  for (int type : {14, 15, 25}) EXPECT_TRUE(Visible(ItemOf(h, COMPONENT_PAUSE_MENU, type))) << type;
  EXPECT_TRUE(Visible(ItemOf(h, COMPONENT_PAUSE_MENU, 21))) << "the Sheep won for player 1";
  EXPECT_FALSE(Visible(ItemOf(h, COMPONENT_PAUSE_MENU, 19)));
  ExpectItemsInBalance(h, "Winterlevel");
  MoveTo(states().matchEndIndex, IndexOf(states().matchEndItems, COMPONENT_PAUSE_MENU, 14),
         VK_RIGHT);
  Confirm(MENU_MATCH_END);
  // A running countdown is the sign that a new match has begun; it must come within ten frames.
  ASSERT_GE(StepUntil(h, [&] { return CurrentGameFlags().countdownActive; }, 10), 0);
  EXPECT_EQ(CurrentGameFlags().selectedLevel, 4);
  EXPECT_EQ(states().paused, 0);
  // The players are fetched again after each restart, never kept from the match before.
  EXPECT_EQ(Players(h)[0]->name, "Sheep");
  EXPECT_EQ(Players(h)[1]->name, "Monkey");
  WaitForCountdown(h);

  // Next level: from the fourth round to the first.
  WinForPlayerOne(h);
  MoveTo(states().matchEndIndex, IndexOf(states().matchEndItems, COMPONENT_PAUSE_MENU, 25),
         VK_RIGHT);
  Confirm(MENU_MATCH_END);
  ASSERT_GE(StepUntil(h, [&] { return CurrentGameFlags().countdownActive; }, 10), 0);
  EXPECT_EQ(CurrentGameFlags().selectedLevel, 1);
  EXPECT_EQ(Players(h)[0]->name, "Sheep");
  EXPECT_EQ(Players(h)[1]->name, "Monkey");
  WaitForCountdown(h);
  ExpectItemsInBalance(h, "NewLevel1");

  // The main menu: asked, answered yes.
  WinForPlayerOne(h);
  // Unlike the other two items, this one opens the question first, so the state changes only after
  // the second Confirm.
  MoveTo(states().matchEndIndex, IndexOf(states().matchEndItems, COMPONENT_PAUSE_MENU, 15),
         VK_RIGHT);
  Confirm(MENU_MATCH_END);
  ASSERT_EQ(states().menuScreen, MENU_CONFIRM);
  MoveTo(states().pauseConfirmIndex,
         IndexOf(states().pauseConfirmItems, COMPONENT_PAUSE_MENU, 10), VK_LEFT);
  Confirm(MENU_CONFIRM);
  ASSERT_GE(StepUntil(h, [&] { return states().mainRootItems.size() == 4; }, 10), 0);
  EXPECT_EQ(states().state, STATE_MAIN_MENU);
  EXPECT_EQ(states().paused, 0);
  EXPECT_EQ(states().p1Cursor, 0) << "the main menu starts the choice afresh";
  // Once at start-up and once for this return.
  EXPECT_EQ(sound->Count(MSG_PLAY_MENU_MUSIC), 2);
  ExpectItemsInBalance(h, "Main_Menu");
}

// Checks the places twice for each screen, while it is open and after it is closed. A missing hide
// or show is thus caught on the side where it happens, and not just at the end.
TEST_F(MenuFlow, AfterEveryScreenOfTheMainMenuNoItemIsLeftDisplaced) {
  ToMainMenu();
  for (int type : {1, 2, 3}) {
    // Failures inside the shared helpers report the helper's own line; the trace adds which item
    // was being tried.
    SCOPED_TRACE("root item " + std::to_string(type));
    ChooseRoot(type);
    h.Step(30);
    ExpectItemsInBalance(h, "Main_Menu");
    // Each screen is left by its own way out: Back among the options, Enter on the page, and no to
    // the question.
    switch (type) {
      case 1:
        MoveTo(states().optionsIndex, IndexOf(states().optionItems, COMPONENT_OPTION, 0), VK_DOWN);
        Confirm(MENU_OPTIONS);
        break;
      case 2:
        Confirm(MENU_PAGE_ONE);
        break;
      case 3:
        MoveTo(states().confirmIndex, IndexOf(states().mainConfirmItems, COMPONENT_MENU, 11),
               VK_RIGHT);
        Confirm(MENU_CONFIRM);
        break;
    }
    h.Step(30);
    EXPECT_EQ(states().menuScreen, MENU_ROOT) << type;
    ExpectItemsInBalance(h, "Main_Menu");
  }

  // The pause menu's screens of a match.
  ToMatch(2);
  WaitForCountdown(h);
  // The root items that keys reach (the first page's item is the mouse's only).
  for (int type : {1, 2, 4}) {
    // Each pass pauses the match, opens one screen, goes back to the root and resumes, so the next
    // pass starts from a running match.
    SCOPED_TRACE("pause item " + std::to_string(type));
    h.TapKey(VK_ESCAPE);
    h.Step(40);
    ASSERT_EQ(states().paused, 1) << type;
    MoveTo(states().pauseRootIndex, IndexOf(states().pauseRootItems, COMPONENT_PAUSE_MENU, type),
           VK_DOWN);
    Confirm(MENU_ROOT);
    h.Step(30);
    ExpectItemsInBalance(h, "JumpingLevel");
    if (type == 1) {
      MoveTo(states().optionsIndex, IndexOf(states().optionItems, COMPONENT_OPTION, 0), VK_DOWN);
      Confirm(MENU_OPTIONS);
    } else if (type == 4) {
      MoveTo(states().pauseConfirmIndex,
             IndexOf(states().pauseConfirmItems, COMPONENT_PAUSE_MENU, 11), VK_RIGHT);
      Confirm(MENU_CONFIRM);
    } else {
      // In a match, how to play opens on the second page, which has a pressed flag of its own.
      Confirm(type == 2 ? MENU_PAGE_TWO : MENU_PAGE_ONE);
    }
    h.Step(30);
    EXPECT_EQ(states().menuScreen, MENU_ROOT) << type;
    // Resume with Escape.
    h.TapKey(VK_ESCAPE);
    // Escape pauses and resumes by turns. If the match were still paused here, the first Escape of
    // the next pass would resume it instead.
    h.Step(40);
    EXPECT_EQ(states().paused, 0) << type;
    ExpectItemsInBalance(h, "JumpingLevel");
  }
}

}  // namespace
