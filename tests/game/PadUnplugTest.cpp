// A pad pulled out of a running match on the null back end: the match pauses with a notice
// naming the player, a pad plugged in again plays for that player, Escape plays on without it,
// and off the match an unplugged pad changes nothing but its slot.
#include <gtest/gtest.h>

#include <string>

#include "GameFlow.h"
#include "graphics/GraphicsState.h"
#include "objects/MatchEnd.h"
#include "platform/InputState.h"

namespace {

using namespace flow;

// The whole text is compared, so the wording here and in the game must be changed together. For
// player 2 it begins "Player 2: pad disconnected".
std::string NoticeFor(int player) {
  return "Player " + std::to_string(player) +
         ": pad disconnected - plug it in or press Esc to play on the keyboard";
}

/// A match on the first arena with both pads plugged in, past its countdown.
void StartWithPads(GameHarness& h, int pads[2]) {
  // The order of plugging in decides the slots: the first pad plays for player 1, the second for
  // player 2.
  pads[0] = h.AttachPad();
  pads[1] = h.AttachPad();
  h.Step();
  ChooseLevel(h, 1);
  WaitForCountdown(h);
  ASSERT_EQ(States(h).state, STATE_MATCH);
  ASSERT_EQ(States(h).paused, 0);
}

// The pad's return clears the notice but does not resume the match; that takes a separate Escape.
TEST(PadUnplug, APadPulledMidMatchPausesItAndOnePluggedInAgainPlaysForThatPlayer) {
  GameHarness h{Backend::kNull};
  int pads[2];
  StartWithPads(h, pads);

  h.DetachPad(pads[0]);
  h.Step();
  EXPECT_EQ(States(h).paused, 1);
  EXPECT_EQ(States(h).padLostPlayer, 1);
  EXPECT_EQ(GraphicsRecord().notice, NoticeFor(1));
  h.Step(10);
  EXPECT_EQ(GraphicsRecord().notice, NoticeFor(1)) << "the notice stays while paused";

  const int again = h.AttachPad();
  // The new pad goes into the slot that was freed, which makes it player 1's although player 2's
  // pad was plugged in longer.
  h.Step();
  EXPECT_NE(CurrentInput().padSlots.slots[0].controller, nullptr) << "player 1's slot";
  EXPECT_EQ(GraphicsRecord().notice, "") << "the pad is back";
  EXPECT_EQ(States(h).padLostPlayer, 0);
  EXPECT_EQ(States(h).paused, 1) << "the players resume when they are ready";

  Tap(h, VK_ESCAPE);
  ASSERT_EQ(States(h).paused, 0);
  Player* one = Players(h)[0];
  Player* two = Players(h)[1];
  // Both places are noted before the stick moves, so a pad that drove the wrong player would show
  // as well.
  const float x1 = one->position.x;
  const float x2 = two->position.x;
  h.SetPadAxis(again, SDL_CONTROLLER_AXIS_LEFTX, 32767);
  h.Step(30);
  h.SetPadAxis(again, SDL_CONTROLLER_AXIS_LEFTX, 0);
  EXPECT_GT(one->position.x, x1 + 0.3f) << "the new pad moves player 1";
  EXPECT_NEAR(two->position.x, x2, 0.01f) << "and not player 2";
}

TEST(PadUnplug, EscapePlaysOnAtTheKeyboardAndTheNoticeGoes) {
  GameHarness h{Backend::kNull};
  int pads[2];
  StartWithPads(h, pads);

  h.DetachPad(pads[1]);
  h.Step();
  ASSERT_EQ(States(h).paused, 1);
  EXPECT_EQ(GraphicsRecord().notice, NoticeFor(2));

  // With the pad still out, one key does both things: it resumes the match and takes the notice
  // away.
  Tap(h, VK_ESCAPE);
  EXPECT_EQ(States(h).paused, 0);
  EXPECT_EQ(GraphicsRecord().notice, "");
  Player* two = Players(h)[1];
  const float x = two->position.x;
  h.PressKey(VK_LEFT);
  h.Step(30);
  h.ReleaseKey(VK_LEFT);
  h.Step();
  EXPECT_LT(two->position.x, x - 0.3f) << "player 2 plays on at the keyboard";
}

// The same unplugging on the character select, where there is no match to pause.
TEST(PadUnplug, OffTheMatchAnUnpluggedPadOnlyFreesItsSlot) {
  GameHarness h{Backend::kNull};
  const int pad = h.AttachPad();
  h.Step();
  Message toSelect(MSG_GOTO_CHARACTER_SELECT);
  h.engine().SendToSystem("GameStateManager", &toSelect);
  h.Step(3);
  ASSERT_EQ(States(h).state, STATE_CHARACTER_SELECT);
  // Makes sure the pad was in the slot at all; otherwise the empty slot below would prove nothing.
  ASSERT_NE(CurrentInput().padSlots.slots[0].controller, nullptr);

  h.DetachPad(pad);
  h.Step();
  EXPECT_EQ(CurrentInput().padSlots.slots[0].controller, nullptr);
  EXPECT_EQ(States(h).paused, 0);
  EXPECT_EQ(States(h).padLostPlayer, 0);
  EXPECT_EQ(GraphicsRecord().notice, "");
  EXPECT_EQ(States(h).state, STATE_CHARACTER_SELECT);
}

}  // namespace

namespace {

TEST(PadUnplug, OnTheMatchEndPanelAnUnpluggedPadChangesNothing) {
  GameHarness h{Backend::kNull};
  int pads[2];
  StartWithPads(h, pads);
  // The flag is set directly, with no fight and no panel on the screen. The state is still that of
  // a match, so it is the flag that keeps the notice away.
  CurrentMatchEnd().matchOver = true;
  h.Step();

  h.DetachPad(pads[0]);
  h.Step();
  EXPECT_EQ(States(h).padLostPlayer, 0);
  EXPECT_EQ(GraphicsRecord().notice, "");
}

}  // namespace
