// Two players at one keyboard: each key's press counts on its own, so one player's held key never
// hides the other player's press, and presses made in one frame are all seen in that frame.
#include <gtest/gtest.h>

#include <vector>

#include "GameFlow.h"

namespace {

using namespace flow;

/// From start-up through the main menu's first item to the character screen.
void ToCharacterScreen(GameHarness& h) {
  auto states = [&]() -> GameStateManager& { return States(h); };
  ASSERT_GE(StepUntil(h, [&] { return states().mainRootItems.size() == 4; }), 0);
  const int play = IndexOf(states().mainRootItems, COMPONENT_MENU, 0);
  ASSERT_GE(play, 0);
  for (int i = 0; i < 8 && states().rootIndex != play; ++i) {
    h.TapKey(VK_DOWN);
    h.Step(30);
  }
  ASSERT_EQ(states().rootIndex, play);
  h.PressKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return CurrentGameFlags().pressed[MENU_ROOT]; }, 60), 0);
  h.ReleaseKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return states().state == STATE_CHARACTER_SELECT; }, 60), 0);
  h.Step(60);
}

TEST(SimultaneousKeys, BothPlayersSwitchesInOneFrameCountWhateverEitherHolds) {
  struct Case {
    const char* what;
    std::vector<int> held;
  };
  const Case cases[] = {
      {"nothing held", {}},
      {"player 1 holds its lock key", {VK_SPACE}},
      {"player 2 holds its lock key", {VK_SHIFT}},
      {"player 1 holds up and left, player 2 holds down", {'W', 'A', VK_DOWN}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameHarness h{Backend::kNull};
    auto states = [&]() -> GameStateManager& { return States(h); };
    ToCharacterScreen(h);
    for (int vk : c.held) h.PressKey(vk);
    h.Step(60);  // the held keys' own presses are long taken
    const std::int32_t p1 = states().p1Control;
    const std::int32_t p2 = states().p2Control;
    h.PressKey('Q');
    h.PressKey('P');
    h.Step();
    EXPECT_EQ(states().p1Control, (p1 + 1) % kSideControlCount);
    EXPECT_EQ(states().p2Control, (p2 + 1) % kSideControlCount);
    h.Step(30);  // held: once per press
    EXPECT_EQ(states().p1Control, (p1 + 1) % kSideControlCount);
    EXPECT_EQ(states().p2Control, (p2 + 1) % kSideControlCount);
  }
}

TEST(SimultaneousKeys, PlayerTwosTapCountsWhilePlayerOneHoldsAKey) {
  GameHarness h{Backend::kNull};
  auto states = [&]() -> GameStateManager& { return States(h); };
  ToCharacterScreen(h);
  h.PressKey(VK_SPACE);  // player 1 locks and keeps the key down
  h.Step();
  EXPECT_EQ(states().p1Locked, 1);
  h.Step(60);
  h.TapKey(VK_SHIFT);
  h.Step();
  EXPECT_EQ(states().p2Locked, 1) << "seen in the frame it went down";
  h.ReleaseKey(VK_SPACE);
  h.Step(60);
  EXPECT_EQ(states().p1Locked, 1);
  EXPECT_EQ(states().p2Locked, 1);

  // The level select: player 1 holds W (one move up, round to row 1) and player 2 taps Up.
  h.TapKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return states().state == STATE_LEVEL_SELECT; }, 60), 0);
  h.Step(40);
  ASSERT_EQ(states().gridRow, 0);
  h.PressKey('W');
  h.Step(40);
  EXPECT_EQ(states().gridRow, 1);
  h.TapKey(VK_UP);
  h.Step();
  EXPECT_EQ(states().gridRow, 0) << "player 2's Up was seen under player 1's held W";
  h.Step(40);
  EXPECT_EQ(states().gridRow, 0);
  h.ReleaseKey('W');
  h.Step();
}

TEST(SimultaneousKeys, ALockTheConfirmGateRefusesWaitsForTheGateWhileHeld) {
  GameHarness h{Backend::kNull};
  auto states = [&]() -> GameStateManager& { return States(h); };
  ToCharacterScreen(h);
  h.PressKey(VK_SPACE);
  h.PressKey(VK_SHIFT);
  h.Step();
  EXPECT_EQ(states().p1Locked, 1);
  EXPECT_EQ(states().p2Locked, 0) << "the confirm gate is closed for the rest of its period";
  h.Step(60);
  EXPECT_EQ(states().p2Locked, 1) << "the held press was kept, not thrown away";
  h.Step(60);
  EXPECT_EQ(states().p1Locked, 1) << "held: once per press";
  EXPECT_EQ(states().p2Locked, 1);
}

}  // namespace
