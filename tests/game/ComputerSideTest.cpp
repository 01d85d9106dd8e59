// Who plays each side, in the whole game on the null back end: on the character screen Q, P, a
// pad's Y button and a click go through a person and the computer's three levels and the labels
// over the portraits show it; a computer side needs no lock; a match with the computer as player
// 2 moves player 2 with no key pressed, stops while paused, keeps its computer player over a
// rematch, and the choice outlives a trip to the main menu.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

#include "GameFlow.h"
#include "engine/Engine.h"
#include "gameplay/CpuPlayer.h"
#include "gameplay/InputStage.h"

namespace {

using namespace flow;

void ToCharacterSelect(GameHarness& h) {
  SendBool toMenu(MSG_GOTO_MAIN_MENU, true);
  h.engine().SendToSystem("GameStateManager", &toMenu);
  h.Step(3);
  Message toSelect(MSG_GOTO_CHARACTER_SELECT);
  h.engine().SendToSystem("GameStateManager", &toSelect);
  h.Step(3);
  ASSERT_EQ(States(h).state, STATE_CHARACTER_SELECT);
}

GameObject* Label(GameHarness& h, int player) {
  return Named(h, player == 0 ? "P1Control" : "P2Control");
}

std::int32_t ControlOf(GameHarness& h, int player) {
  return player == 0 ? States(h).p1Control : States(h).p2Control;
}

/// The source that feeds a player's commands; null for the keyboard and pads.
InputSource* SourceOf(GameHarness& h, int slot) {
  return h.engine().records.Get<InputSources>().players[slot];
}

float Distance(const Vec3& a, const Vec3& b) { return std::hypot(a.x - b.x, a.y - b.y); }

/// How far player 2 gets from where it stands within frames frames.
float HowFarPlayerTwoGoes(GameHarness& h, int frames) {
  Player* two = Players(h)[1];
  if (!two) return -1.0f;
  const Vec3 start = two->position;
  float farthest = 0.0f;
  for (int i = 0; i < frames; ++i) {
    h.Step();
    farthest = std::fmax(farthest, Distance(two->position, start));
  }
  return farthest;
}

TEST(ComputerSide, QPThePadsYAndAClickGoThroughAPersonAndTheThreeLevels) {
  GameHarness h{Backend::kNull};
  const int pads[2] = {h.AttachPad(), h.AttachPad()};
  ToCharacterSelect(h);
  for (int player = 0; player < 2; ++player) {
    ASSERT_NE(Label(h, player), nullptr) << "player " << player + 1 << "'s label";
    EXPECT_EQ(FrameOf(Label(h, player)), 0) << "a person plays until someone says otherwise";
    EXPECT_EQ(ControlOf(h, player), CONTROL_PERSON);
  }

  struct Way {
    const char* name;
    int player;
    std::function<void()> press;
  };
  const Way ways[] = {
      {"Q", 0, [&] { h.TapKey('Q'); }},
      {"P", 1, [&] { h.TapKey('P'); }},
      {"the first pad's Y", 0,
       [&] {
         h.SetPadButton(pads[0], SDL_CONTROLLER_BUTTON_Y, true);
         h.Step();
         h.SetPadButton(pads[0], SDL_CONTROLLER_BUTTON_Y, false);
       }},
      {"the second pad's Y", 1,
       [&] {
         h.SetPadButton(pads[1], SDL_CONTROLLER_BUTTON_Y, true);
         h.Step();
         h.SetPadButton(pads[1], SDL_CONTROLLER_BUTTON_Y, false);
       }},
      // A click as the mouse makes it: pressed on the label, let go.
      {"a click on player 1's label", 0,
       [&] {
         auto* menu = dynamic_cast<MenuComponent*>(Label(h, 0)->GetComponent(COMPONENT_MENU));
         ASSERT_NE(menu, nullptr);
         menu->hoverState = 2;
       }},
      {"a click on player 2's label", 1,
       [&] {
         auto* menu = dynamic_cast<MenuComponent*>(Label(h, 1)->GetComponent(COMPONENT_MENU));
         ASSERT_NE(menu, nullptr);
         menu->hoverState = 2;
       }},
  };
  const std::int32_t order[] = {CONTROL_CPU_EASY, CONTROL_CPU_NORMAL, CONTROL_CPU_HARD,
                                CONTROL_PERSON};
  for (const Way& way : ways) {
    SCOPED_TRACE(way.name);
    const int other = 1 - way.player;
    for (std::int32_t expected : order) {
      way.press();
      h.Step(3);
      EXPECT_EQ(ControlOf(h, way.player), expected);
      EXPECT_EQ(FrameOf(Label(h, way.player)), expected * 3) << "the choice's first frame";
      EXPECT_EQ(ControlOf(h, other), CONTROL_PERSON) << "the other side stays";
      EXPECT_EQ(FrameOf(Label(h, other)), 0);
    }
  }
  EXPECT_EQ(States(h).p1Cursor, 0) << "switching chose no other animal";
  EXPECT_EQ(States(h).p2Cursor, 0);
  EXPECT_EQ(States(h).state, STATE_CHARACTER_SELECT);
}

TEST(ComputerSide, APadsYOrAHeldActsOnceForItsSide) {
  GameHarness h{Backend::kNull};
  const int pads[2] = {h.AttachPad(), h.AttachPad()};
  ToCharacterSelect(h);
  h.Step(60);
  // A quick press as a player makes it, and a long one past every gate of the screen.
  for (const int frames : {6, 60}) {
    SCOPED_TRACE(std::to_string(frames) + " frames");
    for (int player = 0; player < 2; ++player) {
      const std::int32_t before = ControlOf(h, player);
      h.SetPadButton(pads[player], SDL_CONTROLLER_BUTTON_Y, true);
      h.Step(frames);
      h.SetPadButton(pads[player], SDL_CONTROLLER_BUTTON_Y, false);
      h.Step(3);
      EXPECT_EQ(ControlOf(h, player), (before + 1) % kSideControlCount)
          << "player " << player + 1 << "'s Y: one step";
    }
  }
  // Back to a person, then the lock: a press of A locks or unlocks once, however long it is
  // held.
  for (int player = 0; player < 2; ++player) {
    while (ControlOf(h, player) != CONTROL_PERSON) States(h).SwitchControl(player);
  }
  for (int player = 0; player < 2; ++player) {
    const std::uint8_t& locked = player == 0 ? States(h).p1Locked : States(h).p2Locked;
    for (const int frames : {6, 120}) {
      SCOPED_TRACE("A held " + std::to_string(frames) + " frames");
      std::uint8_t shown = locked;
      int changes = 0;
      h.SetPadButton(pads[player], SDL_CONTROLLER_BUTTON_A, true);
      for (int i = 0; i < frames + 60; ++i) {
        if (i == frames) h.SetPadButton(pads[player], SDL_CONTROLLER_BUTTON_A, false);
        h.Step();
        changes += locked != shown ? 1 : 0;
        shown = locked;
      }
      EXPECT_EQ(changes, 1) << "player " << player + 1 << "'s A: one lock or unlock";
    }
  }
}

TEST(ComputerSide, ACpuHardPlayerTwoPlaysAloneStopsWhilePausedAndStaysForARematch) {
  GameHarness h{Backend::kNull};
  ToCharacterSelect(h);
  for (int i = 0; i < 3; ++i) {
    h.TapKey('P');
    h.Step(3);
  }
  ASSERT_EQ(States(h).p2Control, CONTROL_CPU_HARD);
  EXPECT_EQ(FrameOf(Label(h, 1)), 9);

  // Player 1 locks in; the computer's side needs no lock.
  h.TapKey(VK_SPACE);
  h.Step(60);
  ASSERT_EQ(States(h).p1Locked, 1);
  ASSERT_EQ(States(h).p2Locked, 0);
  h.TapKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return States(h).state == STATE_LEVEL_SELECT; }, 60), 0);
  ChooseLevel(h, 1);
  ASSERT_EQ(States(h).state, STATE_MATCH);
  auto* cpu = dynamic_cast<CpuPlayer*>(SourceOf(h, 1));
  ASSERT_NE(cpu, nullptr) << "player 2's commands come from a computer player";
  EXPECT_EQ(cpu->level(), CpuLevel::kHard);
  EXPECT_EQ(SourceOf(h, 0), nullptr) << "player 1 keeps the keyboard and pads";
  WaitForCountdown(h);

  // Nobody touches a key: player 2 plays all the same.
  EXPECT_GT(HowFarPlayerTwoGoes(h, 180), 0.5f);

  Tap(h, VK_ESCAPE);
  ASSERT_EQ(States(h).paused, 1);
  EXPECT_EQ(HowFarPlayerTwoGoes(h, 120), 0.0f) << "nothing moves while paused";
  Tap(h, VK_ESCAPE);
  ASSERT_EQ(States(h).paused, 0);
  EXPECT_GT(HowFarPlayerTwoGoes(h, 180), 0.5f) << "and plays on once resumed";

  // A rematch starts afresh with the computer in player 2's place again.
  Message restart(MSG_RESTART_MATCH);
  h.engine().SendToSystem("Factory", &restart);
  h.Step();
  ASSERT_TRUE(CurrentGameFlags().countdownActive);
  cpu = dynamic_cast<CpuPlayer*>(SourceOf(h, 1));
  ASSERT_NE(cpu, nullptr);
  EXPECT_EQ(cpu->level(), CpuLevel::kHard);
  EXPECT_EQ(SourceOf(h, 0), nullptr);
  WaitForCountdown(h);
  EXPECT_GT(HowFarPlayerTwoGoes(h, 180), 0.5f);

  // Off the match the keyboard has both sides again; the choice itself stays.
  ToCharacterSelect(h);
  EXPECT_EQ(SourceOf(h, 1), nullptr);
  EXPECT_EQ(States(h).p2Control, CONTROL_CPU_HARD);
  EXPECT_EQ(FrameOf(Label(h, 1)), 9);
  EXPECT_EQ(FrameOf(Label(h, 0)), 0);
}

TEST(ComputerSide, TwoComputerPlayersPlayAMatchToItsEnd) {
  GameHarness h{Backend::kNull};
  ToCharacterSelect(h);
  h.TapKey('Q');  // player 1: CPU Easy
  h.Step(3);
  for (int i = 0; i < 3; ++i) {
    h.TapKey('P');  // player 2: up to CPU Hard
    h.Step(3);
  }
  h.TapKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return States(h).state == STATE_LEVEL_SELECT; }, 60), 0)
      << "neither computer side needs a lock";
  ChooseLevel(h, 2);
  WaitForCountdown(h);
  // Five minutes of game time at most; the match-end menu comes up as after any match.
  ASSERT_GE(StepUntil(h, [&] { return States(h).menuScreen == MENU_MATCH_END; }, 5 * 60 * 60), 0);
  EXPECT_EQ(States(h).paused, 1);
  EXPECT_TRUE(Visible(ItemOf(h, COMPONENT_PAUSE_MENU, 14))) << "rematch is offered";
}

}  // namespace
