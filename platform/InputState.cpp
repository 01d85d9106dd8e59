#include "platform/InputState.h"

InputState* gInputState = nullptr;

InputState::InputState() { gInputState = this; }

InputState::~InputState() {
  if (gInputState == this) gInputState = nullptr;
}

bool IsKeyTriggered(int vk) {
  if (!gInputState || vk < 0 || vk > 255) return false;
  if (gInputState->keyLatch || !gInputState->keys[vk]) return false;
  gInputState->keyLatch = 1;
  return true;
}
