#pragma once
// Polled input: the key table written by the window procedure, the shared one-shot latch and the
// stored mouse position. Not a system; everything reads it directly through gInputState.
#include <cstdint>

#include "engine/Vec3.h"

class InputState {
 public:
  /// Installs gInputState and probes the two pads.
  InputState();
  ~InputState();
  InputState(const InputState&) = delete;
  InputState& operator=(const InputState&) = delete;

  Vec3 mousePosition{0.0f, 0.0f, 0.0f};
  std::uint8_t keys[256] = {};
  std::uint8_t keyLatch = 0;
};

/// The one input state, set by its constructor.
extern InputState* gInputState;

/// True once per press: false while the shared latch is set or the key is up; otherwise sets the
/// latch. One latch serves every key, so a successful query blocks all others until any release.
bool IsKeyTriggered(int vk);
