#include "physics/JumpInput.h"

#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

bool JumpInputHeld() {
  // Either player's jump counts: the pad rule does not ask whose character is on the pad.
  constexpr int kButtonA = static_cast<int>(GamepadButton::A);
  if (gamepad1.down[kButtonA] || gamepad2.down[kButtonA]) return true;
  if (!gInputState) return false;
  return gInputState->keys[std::uint8_t{'W'}] != 0 || gInputState->keys[VK_UP] != 0;
}
