/*
 * Runs a table of held keys and pad buttons through JumpInputHeld, which must report W, the Up
 * arrow and button A on either global pad, and then checks that it reports nothing held while no
 * InputState exists.
 */
#include "physics/JumpInput.h"

#include <gtest/gtest.h>

#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {

struct JumpCase {
  const char* what;
  int key;       // held key, or -1
  Gamepad* pad;  // pad with A held, or null
  bool held;
};

TEST(JumpInputTest, EitherPlayersJumpCounts) {
  const JumpCase cases[] = {
      {"nothing held", -1, nullptr, false},
      {"W", 'W', nullptr, true},
      {"Up arrow", VK_UP, nullptr, true},
      {"a key that is not jump", 'S', nullptr, false},
      {"pad 1 A", -1, &gamepad1, true},
      {"pad 2 A", -1, &gamepad2, true},
  };
  constexpr int kA = static_cast<int>(GamepadButton::A);
  for (const JumpCase& c : cases) {
    InputState input;
    if (c.key >= 0) input.keys[c.key] = 1;
    if (c.pad) c.pad->down[kA] = 1;
    EXPECT_EQ(JumpInputHeld(), c.held) << c.what;
    // The pads are globals that outlive the loop, so a button left down here would leak into the
    // next row.
    if (c.pad) c.pad->down[kA] = 0;
  }
}

TEST(JumpInputTest, NoInputStateMeansNoKeys) {
  ASSERT_EQ(gInputState, nullptr);
  EXPECT_FALSE(JumpInputHeld());
}

}  // namespace
