#pragma once
// Polled input, the platform's state record: the key table written by the window procedure, the
// keys' one-shot latches, the stored mouse position and the two players' pads with the SDL
// controllers behind them. One per engine (a new engine starts with keys up and no pads open);
// everything reads it through CurrentInput().
#include <cstdint>
#include <functional>

#include "engine/Messages.h"
#include "engine/Vec3.h"
#include "platform/Gamepad.h"

class InputState {
 public:
  /// Last mouse position as (x, y, 1) in client pixels, stored by the game state manager.
  Vec3 mousePosition{0.0f, 0.0f, 0.0f};
  /// keys[vk] is 1 while the key (or mouse button 1, 2, 4) with that virtual-key code is down.
  std::uint8_t keys[256] = {};
  /// keyLatch[vk] is 1 once the key's current press has been taken by IsKeyTriggered; the key's
  /// own release clears it. One latch per key, so one player's held key never hides the other
  /// player's press.
  std::uint8_t keyLatch[256] = {};
  /// The window lost the focus during this frame's events.
  bool focusLost = false;
  /// The players' pads: pads[0] reads user index 0, pads[1] user index 1.
  Gamepad pads[2] = {Gamepad(0), Gamepad(1)};
  /// The opened controllers behind the user indices; a reset of the record closes them.
  PadSlots padSlots;

  /// Frame work of higher layers that belongs next to the events: the window system calls
  /// beforeEvents just before it pumps a frame's events and afterEvents right after them.
  std::function<void()> beforeEvents;
  std::function<void()> afterEvents;
  /// The editor overlay's say over the key table: the window procedure asks it about every key
  /// and mouse-button press after relaying the message; true keeps that press out of the table
  /// (releases always reach it, so nothing stays held).
  std::function<bool(std::uint32_t msg, WParam wParam, LParam lParam)> keepPressFromGame;
};

/// The engine's input record; without an engine, one kept for engine-less callers.
InputState& CurrentInput();

/// Loads the extra pad mappings and opens the attached pads ("Controller 1 connected! " and so
/// on). The start-up calls it once the engine exists and before any system.
void OpenInputDevices();

/// True once per press of that key: false while the key is up or its press was already taken;
/// otherwise takes the press (sets the key's latch). Other keys never affect the answer.
bool IsKeyTriggered(int vk);

/// The cursor in client pixels of the game window, as (x, y, 1).
Vec3 GetMouseClientPosition();

/// The world position of a client-pixel point for a client of width x height pixels seen through
/// a view whose scale is (sx, sy) and translation (tx, ty).
Vec3 ClientToWorld(float x, float y, int width, int height, float sx, float sy, float tx, float ty);
