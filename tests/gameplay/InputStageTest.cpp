/*
 * Checks how key and pad records become one command per player. Each test builds a fresh
 * GameplayWorld, writes the input records or installs a source of its own, has ProduceCommands run
 * through Refresh, Press or Release, and then reads the commands back. Nothing written to the
 * records shows in a command until that run.
 */
#include "gameplay/InputStage.h"

#include <gtest/gtest.h>

#include "GameplayWorld.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {

struct JumpCase {
  const char* what;
  int key;       // held key, or -1
  int pad;       // pad with A held (0 or 1), or -1
  bool held;
};

TEST(InputStage, EitherPlayersJumpCountsForTheBouncePads) {
  const JumpCase cases[] = {
      {"nothing held", -1, -1, false},
      {"W", 'W', -1, true},
      {"Up arrow", VK_UP, -1, true},
      {"a key that is not jump", 'S', -1, false},
      {"pad 1 A", -1, 0, true},
      {"pad 2 A", -1, 1, true},
  };
  constexpr int kA = static_cast<int>(GamepadButton::A);
  for (const JumpCase& c : cases) {
    // A new world for each row keeps the key or pad held in one row from counting in the next.
    GameplayWorld world;
    if (c.key >= 0) world.input->keys[c.key] = 1;
    if (c.pad >= 0) world.input->pads[c.pad].down[kA] = 1;
    world.Refresh();
    EXPECT_EQ(CurrentCommands().AnyJumpHeld(), c.held) << c.what;
  }
}

TEST(InputStage, AResetInputRecordHoldsNoKeys) {
  GameplayWorld world;
  world.input->keys[std::uint8_t{'W'}] = 1;
  *world.input = InputState{};
  world.Refresh();
  EXPECT_FALSE(CurrentCommands().AnyJumpHeld());
}

TEST(InputStage, JumpPressesCountOncePerPressAndOnlyPadsRepeat) {
  GameplayWorld world;
  constexpr int kW = 'W';
  // The record is written once and refreshed three times: a press counts when the key goes down,
  // so the count stays 1 while jump stays true.
  world.input->keys[kW] = 1;
  for (int frame = 0; frame < 3; ++frame) {
    world.Refresh();
    EXPECT_TRUE(CommandFor(0).jump);
    EXPECT_EQ(CommandFor(0).jumpPresses, 1u) << "held through frame " << frame;
  }
  EXPECT_FALSE(CommandFor(0).jumpRepeats);
  world.Release('W');
  EXPECT_FALSE(CommandFor(0).jump);
  world.Press('W');
  EXPECT_EQ(CommandFor(0).jumpPresses, 2u) << "a new press";
  EXPECT_EQ(CommandFor(1).jumpPresses, 0u) << "player 2 pressed nothing";

  CurrentInput().pads[1].down[static_cast<int>(GamepadButton::A)] = 1;
  world.Refresh();
  EXPECT_TRUE(CommandFor(1).jumpRepeats);
  CurrentInput().pads[1].down[static_cast<int>(GamepadButton::A)] = 0;
}

/// A source that holds what the test tells it.
class ScriptedSource : public InputSource {
 public:
  void BeginFrame() override { ++frames; }
  void Fill(int slot, PlayerCommand& command) override { command = script[slot]; }
  PlayerCommand script[2];
  int frames = 0;
};

TEST(InputStage, AnotherSourceFeedsItsPlayerAndIsAskedOncePerFrame) {
  GameplayWorld world;
  ScriptedSource scripted;
  scripted.script[1].left = true;
  SetInputSource(1, &scripted);
  world.Press(VK_LEFT);  // player 2's key is not read any more
  world.Press('D');
  // Press refreshes, so the two presses above made two frames.
  EXPECT_EQ(scripted.frames, 2);
  EXPECT_TRUE(CommandFor(0).right);
  EXPECT_TRUE(CommandFor(1).left);
  EXPECT_FALSE(CommandFor(1).right);
  // Both slots now share one source, so the count goes from 2 to 3, not 4. D is still held, but
  // player 1 gets script[0], whose right is unset.
  SetInputSource(0, &scripted);
  world.Refresh();
  EXPECT_EQ(scripted.frames, 3) << "one BeginFrame for a source that feeds both";
  EXPECT_FALSE(CommandFor(0).right);
}

}  // namespace
