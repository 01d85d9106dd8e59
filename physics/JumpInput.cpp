#include "physics/JumpInput.h"

#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

bool JumpInputHeld() {
  // The pads join this test when the pad records are in the platform layer.
  if (!gInputState) return false;
  return gInputState->keys['W'] != 0 || gInputState->keys[VK_UP] != 0;
}
