#pragma once
// The two players' controls in one table, and the small polled-input tests the keyboard-and-pads
// input source is made of. Keys are virtual-key codes read as held.
#include <cstdint>

#include "platform/Gamepad.h"

struct PlayerKeys {
  std::uint8_t jump;
  std::uint8_t left;
  std::uint8_t down;
  std::uint8_t right;
  std::uint8_t chargedThrow;
  std::uint8_t spreadThrow;
};

/// Player 1 (slot 0): W A S D, Y and T. Player 2 (slot 1): the arrow keys, K and J.
const PlayerKeys& PlayerKeysFor(int slot);
/// Pad 1 for slot 0, pad 2 for slot 1.
Gamepad& PadFor(int slot);

/// The key is down in the key table.
bool KeyHeld(std::uint8_t vk);
/// The left stick pushed left or right, counted only outside the dead zone.
bool StickLeft(const Gamepad& pad);
bool StickRight(const Gamepad& pad);
/// The right trigger past the throw threshold (raw byte above 30).
bool TriggerPulled(const Gamepad& pad);
bool ButtonDown(const Gamepad& pad, GamepadButton button);
