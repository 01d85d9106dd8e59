// The controls page, driven through real key events and virtual pads on the null back end: a key
// or pad input chosen for a cell is what the game reads from then on, a key another action holds
// is offered as a swap, Esc cancels, Defaults restores, and the two players' presses are seen in
// the same frame whatever either holds.
#include <gtest/gtest.h>

#include <vector>

#include "GameFlow.h"
#include "data/Settings.h"
#include "gameplay/ControlsPage.h"
#include "gameplay/InputStage.h"
#include "graphics/Overlay.h"

namespace {

using namespace flow;

/// Counts the settings-changed broadcasts.
class ChangeCounter : public System {
 public:
  Message* HandleMessage(Message* message) override {
    if (message->id == MSG_SETTINGS_CHANGED) ++changes;
    if (message->id == MSG_HIDE_CONTROLS) ++hides;
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return "ChangeCounter"; }
  int changes = 0;
  int hides = 0;
};

// Compares the key and the pad input of each action, so one differing entry on either device makes
// the two sets unequal.
bool SameBindings(const PlayerBindings& a, const PlayerBindings& b) {
  for (int action = 0; action < kPlayerActionCount; ++action) {
    if (a.keys[action] != b.keys[action] || a.pad[action] != b.pad[action]) return false;
  }
  return true;
}

class ControlsPage : public testing::Test {
 protected:
  // The counter joins the engine before a test steps its first frame, so its counts start at zero
  // and cover the whole test. The fixture keeps a plain pointer for reading them and does not
  // delete it.
  void SetUp() override {
    counter = new ChangeCounter();
    h.engine().AddSystem(counter);
  }

  GameStateManager& states() { return States(h); }
  ControlsPageState& page() { return CurrentControlsPage(); }
  PlayerBindings& bindings(int player) { return CurrentSettings().bindings[player]; }

  // The index is taken by reference to the live menu state, so the loop sees each move the stepped
  // frames make; a copy would never change. It gives up after 8 taps and the last assertion
  // reports it. A failed ASSERT here leaves only this helper, and the test goes on.
  void MoveTo(const std::int32_t& index, int target, int key) {
    ASSERT_GE(target, 0) << "no such item";
    for (int i = 0; i < 8 && index != target; ++i) {
      h.TapKey(key);
      h.Step(30);
    }
    ASSERT_EQ(index, target);
  }

  /// The options' highlight moved onto the item of that type, whichever way the options run:
  /// down, or (when down moves nothing) right.
  void ToOption(int menuType) {
    const int target = IndexOf(states().optionItems, COMPONENT_OPTION, menuType);
    ASSERT_GE(target, 0) << "no such option";
    for (int i = 0; i < 12 && states().optionsIndex != target; ++i) {
      // The index before the tap tells whether Down did anything. Right is tapped only when it did
      // not, so one round never moves the highlight twice.
      const int before = states().optionsIndex;
      h.TapKey(VK_DOWN);
      h.Step(30);
      if (states().optionsIndex != before) continue;
      h.TapKey(VK_RIGHT);
      h.Step(30);
    }
    ASSERT_EQ(states().optionsIndex, target);
  }

  // Holds Enter until the screen's pressed flag is set, then lets go and waits for it to clear,
  // each within 60 frames. The screen must be the one now showing, since its flag is the one
  // watched.
  void Confirm(int screen) {
    h.PressKey(VK_RETURN);
    ASSERT_GE(StepUntil(h, [&] { return CurrentGameFlags().pressed[screen]; }, 60), 0);
    h.ReleaseKey(VK_RETURN);
    ASSERT_GE(StepUntil(h, [&] { return !CurrentGameFlags().pressed[screen]; }, 60), 0);
    h.Step(2);
  }

  /// The main menu's options screen.
  void ToMainOptions() {
    // The item list has to be filled before IndexOf searches it on the next line, so this steps
    // until all four root items are there.
    ASSERT_GE(StepUntil(h, [&] { return states().mainRootItems.size() == 4; }), 0);
    MoveTo(states().rootIndex, IndexOf(states().mainRootItems, COMPONENT_MENU, 1), VK_DOWN);
    Confirm(MENU_ROOT);
    ASSERT_EQ(states().menuScreen, MENU_OPTIONS);
  }

  /// A match on the first arena past its countdown, paused, on the pause menu's options.
  void ToPausedOptions() {
    h.Step();
    ChooseLevel(h, 1);
    WaitForCountdown(h);
    h.Step(40);
    Tap(h, VK_ESCAPE);
    ASSERT_EQ(states().paused, 1);
    h.Step(40);
    MoveTo(states().pauseRootIndex, IndexOf(states().pauseRootItems, COMPONENT_PAUSE_MENU, 1),
           VK_DOWN);
    Confirm(MENU_ROOT);
    ASSERT_EQ(states().menuScreen, MENU_OPTIONS);
  }

  /// The options' "Controls" row chosen with the keys.
  void OpenPage() {
    // The page must open on row 0, column 0. The pad test counts its stick pushes from that
    // corner.
    ToOption(OPTION_CONTROLS);
    Confirm(MENU_OPTIONS);
    ASSERT_TRUE(ControlsPageOpen());
    ASSERT_EQ(page().row, 0);
    ASSERT_EQ(page().column, 0);
  }

  /// The highlight moved to the cell with taps of the arrows.
  void GoTo(int row, int column) {
    // One tap and one frame move one cell, and the bounds allow a full round of rows and then of
    // columns. Column 0 holds player 1's keys, column 1 player 1's pad inputs and column 2 player
    // 2's keys.
    for (int i = 0; i < kControlsRowCount && page().row != row; ++i) {
      h.TapKey(VK_DOWN);
      h.Step();
    }
    for (int i = 0; i < kControlsColumnCount && page().column != column; ++i) {
      h.TapKey(VK_RIGHT);
      h.Step();
    }
    ASSERT_EQ(page().row, row);
    ASSERT_EQ(page().column, column);
  }

  /// Enter pressed and let go: the highlighted cell is chosen on the release.
  void Choose() {
    // Press and release get a frame each, so the page sees Enter down and then up. The same call
    // also accepts a swap when the page is asking about a clash.
    h.PressKey(VK_RETURN);
    h.Step();
    h.ReleaseKey(VK_RETURN);
    h.Step();
  }

  // Used for the key a waiting cell is to take and for Esc, both of which the tests expect to have
  // acted by the time this returns.
  void Press(int vk) {
    h.TapKey(vk);
    h.Step();
  }

  /// The highest the player rises over the next frames, holding vk for six of them.
  float Rise(Player* player, int vk) {
    // The starting height is the zero of the measurement, so the player must be standing when this
    // is called.
    const float ground = player->position.y;
    h.PressKey(vk);
    h.Step(6);
    h.ReleaseKey(vk);
    float peak = ground;
    for (int i = 0; i < 50; ++i) {
      h.Step();
      peak = std::max(peak, player->position.y);
    }
    // These frames come after the peak is taken and give the player time to land, so that a
    // following call starts from the ground again.
    h.Step(90);
    return peak - ground;
  }

  GameHarness h{Backend::kNull};
  ChangeCounter* counter = nullptr;
};

// Rebinds from the pause menu and then resumes the same match, so the new key is proved on the
// running player and not just in the settings.
TEST_F(ControlsPage, ANewJumpKeyJumpsAndTheOldOneNoLonger) {
  ToPausedOptions();
  OpenPage();
  for (int type : {0, 1, 2}) {
    EXPECT_FALSE(Visible(ItemOf(h, COMPONENT_OPTION, type))) << "the page covers the options";
  }
  GoTo(kActionJump, 0);
  Choose();
  ASSERT_EQ(page().mode, ControlsMode::kWaitKey);
  Press('G');
  EXPECT_EQ(page().mode, ControlsMode::kBrowse);
  EXPECT_EQ(bindings(0).keys[kActionJump], 'G');
  EXPECT_EQ(counter->changes, 1);

  // The page is browsing again after taking G, so this Esc closes it. While a key is awaited or a
  // clash is shown, Esc would only end that.
  Press(VK_ESCAPE);
  EXPECT_FALSE(ControlsPageOpen());
  EXPECT_EQ(counter->hides, 1);
  EXPECT_EQ(states().menuScreen, MENU_OPTIONS) << "back on the options it was opened from";
  EXPECT_EQ(states().paused, 1) << "Esc closed the page and did not resume";
  for (int type : {0, 1, 2}) EXPECT_TRUE(Visible(ItemOf(h, COMPONENT_OPTION, type)));
  EXPECT_EQ(states().optionsIndex, IndexOf(states().optionItems, COMPONENT_OPTION, OPTION_CONTROLS))
      << "the options are back on the row that opened the page";
  // Leaves by the options' own Back row to the pause root, from where the next Esc resumes the
  // match.
  ToOption(OPTION_BACK);
  Confirm(MENU_OPTIONS);
  ASSERT_EQ(states().menuScreen, MENU_ROOT);
  h.Step(40);
  Tap(h, VK_ESCAPE);
  ASSERT_EQ(states().paused, 0);
  h.Step(40);

  Player* one = Players(h)[0];
  ASSERT_NE(one, nullptr);
  EXPECT_LT(Rise(one, 'W'), 0.3f) << "W is no longer player 1's jump";
  EXPECT_GT(Rise(one, 'G'), 2.0f) << "G jumps";
}

// Up is player 2's jump by default, so choosing it for player 1's jump must stop at a question
// with both bindings untouched.
TEST_F(ControlsPage, AKeyPlayerTwoUsesShowsTheClashAndEnterSwapsTheTwo) {
  ToMainOptions();
  OpenPage();
  GoTo(kActionJump, 0);
  Choose();
  Press(VK_UP);
  ASSERT_EQ(page().mode, ControlsMode::kClash);
  // The cell reads as player, action and whether it is a pad input: player 2's jump on the
  // keyboard here.
  EXPECT_EQ(page().clashOther, (BindingCell{1, kActionJump, false}));
  EXPECT_TRUE(page().noteIsWarning);
  EXPECT_NE(page().note.find("player 2 Jump"), std::string::npos) << page().note;
  EXPECT_EQ(bindings(0).keys[kActionJump], 'W') << "nothing changes before the answer";
  EXPECT_EQ(bindings(1).keys[kActionJump], VK_UP);
  EXPECT_EQ(counter->changes, 0);

  // Both cells of the clash are drawn in the warning red.
  int red = 0;
  for (const OverlayBox& box : OverlayNamed("controls").boxes) {
    // The comparisons add 1 for a box that is strongly red with little green and blue and 0 for
    // the others, so the sum is the number of warning boxes.
    red += box.rgba[0] > 0.85f && box.rgba[1] < 0.35f && box.rgba[2] < 0.3f;
  }
  EXPECT_EQ(red, 2);

  // Enter accepts the swap here, though it is refused as a key while a cell waits for one.
  Choose();
  EXPECT_EQ(page().mode, ControlsMode::kBrowse);
  EXPECT_EQ(bindings(0).keys[kActionJump], VK_UP);
  EXPECT_EQ(bindings(1).keys[kActionJump], 'W') << "player 2 takes player 1's old key";
  EXPECT_EQ(counter->changes, 1);

  // Esc keeps the old binding.
  GoTo(kActionSpreadThrow, 0);
  Choose();
  // K is player 2's charged throw, so this clashes across different actions too, not only between
  // the two jumps.
  Press('K');
  ASSERT_EQ(page().mode, ControlsMode::kClash);
  Press(VK_ESCAPE);
  EXPECT_EQ(page().mode, ControlsMode::kBrowse);
  EXPECT_TRUE(ControlsPageOpen());
  EXPECT_EQ(bindings(0).keys[kActionSpreadThrow], 'T');
  EXPECT_EQ(bindings(1).keys[kActionChargedThrow], 'K');
}

TEST_F(ControlsPage, EscCancelsAWaitAndTheGamesOwnKeysAreRefused) {
  ToMainOptions();
  OpenPage();
  GoTo(kActionLeft, 2);
  Choose();
  ASSERT_EQ(page().mode, ControlsMode::kWaitKey);
  // A refused key leaves the cell waiting with a warning, which is why the loop can try the next
  // one without choosing the cell again.
  for (int vk : {VK_RETURN, VK_F5, VK_F12}) {
    SCOPED_TRACE(vk);
    Press(vk);
    EXPECT_EQ(page().mode, ControlsMode::kWaitKey) << "still waiting";
    EXPECT_TRUE(page().noteIsWarning);
  }
  EXPECT_EQ(bindings(1).keys[kActionLeft], VK_LEFT);
  Press(VK_ESCAPE);
  EXPECT_EQ(page().mode, ControlsMode::kBrowse);
  EXPECT_TRUE(ControlsPageOpen()) << "Esc cancelled the wait only";
  EXPECT_EQ(bindings(1).keys[kActionLeft], VK_LEFT);
  EXPECT_EQ(counter->changes, 0);
}

// Z and M are held by no other action, so each is bound at once with no clash to answer.
TEST_F(ControlsPage, DefaultsRestoresBothPlayersAndBackCloses) {
  ToMainOptions();
  OpenPage();
  GoTo(kActionDown, 0);
  Choose();
  Press('Z');
  GoTo(kActionDown, 2);
  Choose();
  Press('M');
  ASSERT_EQ(bindings(0).keys[kActionDown], 'Z');
  ASSERT_EQ(bindings(1).keys[kActionDown], 'M');
  GoTo(kControlsDefaultsRow, 2);
  Choose();
  EXPECT_TRUE(SameBindings(bindings(0), DefaultBindings(0)));
  EXPECT_TRUE(SameBindings(bindings(1), DefaultBindings(1)));
  // Z, M and Defaults make one broadcast each, 1 + 1 + 1 = 3: restoring both players counts as a
  // single change.
  EXPECT_EQ(counter->changes, 3);
  GoTo(kControlsBackRow, 2);
  Choose();
  EXPECT_FALSE(ControlsPageOpen());
  EXPECT_EQ(OverlayNamed("controls").boxes.size(), 0u) << "the layer is gone";
  // Gives the release of Enter time to reach the options underneath; had it done so, the screen
  // could have changed by the check below.
  h.Step(30);
  EXPECT_EQ(states().menuScreen, MENU_OPTIONS) << "Enter's release acted on the page only";
}

TEST_F(ControlsPage, AHideBroadcastOrANewScreenClosesThePageAndAPlayingMatchOpensNone) {
  ToMainOptions();
  OpenPage();
  Message hide(MSG_HIDE_CONTROLS);
  // The checks follow with no frame stepped between, so the page must close while the broadcast is
  // being handled.
  h.engine().Broadcast(&hide);
  EXPECT_FALSE(ControlsPageOpen());
  EXPECT_TRUE(OverlayNamed("controls").boxes.empty());
  for (int type : {0, 1, 2}) EXPECT_TRUE(Visible(ItemOf(h, COMPONENT_OPTION, type)));

  // A new screen takes the page away with the options it covered.
  OpenPage();
  SendBool again(MSG_GOTO_MAIN_MENU, true);
  h.engine().SendToSystem("GameStateManager", &again);
  EXPECT_FALSE(ControlsPageOpen());
  EXPECT_TRUE(OverlayNamed("controls").boxes.empty());
  h.Step(5);

  ChooseLevel(h, 1);
  WaitForCountdown(h);
  // The request is broadcast straight to the systems, past the options menu, so the refusal has to
  // come from the state of the match itself.
  Message show(MSG_SHOW_CONTROLS);
  h.engine().Broadcast(&show);
  h.Step();
  EXPECT_FALSE(ControlsPageOpen()) << "nobody sets keys under a running fight";
}

TEST_F(ControlsPage, APadCellBindsThePadButtonPressedNext) {
  const int pad = h.AttachPad();
  ToMainOptions();
  OpenPage();
  // The pad works the page too: the stick moves, A chooses on the release.
  for (int i = 0; i < kActionJump; ++i) {
    // The stick is centred between pushes, so each push moves one row. Starting from row 0,
    // kActionJump pushes end on row kActionJump, as the rows follow the action numbers.
    h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 30000);  // down
    h.Step();
    h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, 0);
    h.Step();
  }
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 30000);
  h.Step();
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, 0);
  h.Step();
  ASSERT_EQ(page().row, kActionJump);
  ASSERT_EQ(page().column, 1);
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, true);
  h.Step();
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, false);
  h.Step();
  ASSERT_EQ(page().mode, ControlsMode::kWaitPad);
  // A waiting pad cell takes the input on the press: the page is back to browsing before Y is let
  // go, whereas A chooses a cell on its release.
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_Y, true);
  h.Step();
  EXPECT_EQ(page().mode, ControlsMode::kBrowse);
  EXPECT_EQ(bindings(0).pad[kActionJump], static_cast<int>(GamepadButton::Y));
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_Y, false);
  h.Step();

  // The pad's B closes the page.
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_B, true);
  h.Step();
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_B, false);
  h.Step();
  EXPECT_FALSE(ControlsPageOpen());

  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_Y, true);
  h.Step();
  EXPECT_TRUE(CommandFor(0).jump) << "Y held is player 1's jump now";
  // Y goes up and A goes down before the same frame, so a jump seen there could come only from A's
  // old binding.
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_Y, false);
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, true);
  h.Step();
  EXPECT_FALSE(CommandFor(0).jump) << "A is no longer";
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, false);
  h.Step();
}

TEST_F(ControlsPage, APadInputAnotherActionOfThatPlayerHoldsIsOfferedAsASwap) {
  const int pad = h.AttachPad();
  ToMainOptions();
  OpenPage();
  GoTo(kActionJump, 1);
  Choose();
  // B is taken as the awaited input here and does not close the page, as it does while browsing.
  // It already serves player 1's spread throw, hence the clash.
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_B, true);
  h.Step();
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_B, false);
  h.Step();
  ASSERT_EQ(page().mode, ControlsMode::kClash);
  EXPECT_EQ(page().clashOther, (BindingCell{0, kActionSpreadThrow, true}));
  // A pressed and let go accepts the swap as Enter does, so jump gets B and the spread throw gets
  // A, the button jump had held.
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, true);
  h.Step();
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, false);
  h.Step();
  EXPECT_EQ(bindings(0).pad[kActionJump], static_cast<int>(GamepadButton::B));
  EXPECT_EQ(bindings(0).pad[kActionSpreadThrow], static_cast<int>(GamepadButton::A));
  EXPECT_TRUE(SameBindings(bindings(1), DefaultBindings(1))) << "player 2's pad is its own";
}

TEST(ControlsPageFight, BothPlayersJumpPressesAreSeenInOneFrameWhateverTheOtherHolds) {
  struct Case {
    const char* what;
    int held;
    bool rebound;
  };
  const Case cases[] = {
      {"player 1 holds its charged throw", 'Y', false},
      {"player 2 holds its charged throw", 'K', false},
      {"player 1 holds its spread throw", 'T', false},
      {"player 2 holds its spread throw, player 1's jump rebound", 'J', true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case builds its own harness, so no match or held key carries over from the case before.
    GameHarness h{Backend::kNull};
    // Written straight into the settings before the first frame; the page plays no part in this
    // test.
    if (c.rebound) CurrentSettings().bindings[0].keys[kActionJump] = 'G';
    const int jump1 = c.rebound ? 'G' : 'W';
    h.Step();
    ChooseLevel(h, 1);
    WaitForCountdown(h);
    h.Step(40);
    h.PressKey(c.held);
    h.Step(20);
    // The press counts keep running through a match, so they are compared with their values just
    // before: a count of 4 must become 5, neither staying at 4 nor reaching 6.
    const std::uint32_t before1 = CommandFor(0).jumpPresses;
    const std::uint32_t before2 = CommandFor(1).jumpPresses;
    // Both jump keys go down before the single step, which puts the two presses in one frame while
    // the third key is still held.
    h.PressKey(jump1);
    h.PressKey(VK_UP);
    h.Step();
    EXPECT_TRUE(CommandFor(0).jump);
    EXPECT_TRUE(CommandFor(1).jump);
    EXPECT_EQ(CommandFor(0).jumpPresses, before1 + 1);
    EXPECT_EQ(CommandFor(1).jumpPresses, before2 + 1);
    h.ReleaseKey(jump1);
    h.ReleaseKey(VK_UP);
    h.ReleaseKey(c.held);
    h.Step();
  }
}

}  // namespace
