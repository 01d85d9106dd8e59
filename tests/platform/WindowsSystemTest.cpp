#include "platform/WindowsSystem.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"
#include "support/GameHarness.h"

TEST(WindowsSystem, SmokeTapAndPad) {
  GameHarness h;
  h.Step(2);
  h.TapKey('W');
  h.Step(1);
  EXPECT_EQ(gInputState->keys['W'], 1);
  h.Step(1);
  EXPECT_EQ(gInputState->keys['W'], 0);
  int pad = h.AttachPad();
  h.Step(1);
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, true);
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTY, -20000);
  h.Step(1);
  gamepad1.Poll();
  EXPECT_EQ(gamepad1.down[0], 1);
  EXPECT_EQ(gamepad1.state.Gamepad.sThumbLY, 20000);
  EXPECT_EQ(gamepad1.state.Gamepad.bLeftTrigger, 0);
}
