#pragma once
// Turns SDL's queued events into window messages (platform/WindowMessages.h) for the window
// procedure. Every queued event is taken each frame: on X11 a moving mouse queues far more events
// than one a frame, and key presses would wait behind them. One guard keeps short taps visible: a
// key or button release whose press arrived in the same frame is held back to the next frame (with
// every later message of that key), so the game sees the key down for at least one frame.
//
// Pads plugged in or pulled out are opened and closed here, and the cursor position is tracked
// from the mouse events (the window record's cursorX / cursorY).
#include <SDL_events.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/Messages.h"

struct WindowMessage {
  std::uint32_t msg = 0;
  WParam wParam = 0;
  LParam lParam = 0;
};

class EventPump {
 public:
  using Dispatch = std::function<void(const WindowMessage&)>;

  /// Dispatches the messages held back last frame, then every event queued now, in order.
  void PumpFrame(const Dispatch& dispatch);

  /// The window messages one SDL event stands for (none for most); pad and cursor bookkeeping
  /// happens here as a side effect.
  void Translate(const SDL_Event& event, std::vector<WindowMessage>& out);

  /// Messages waiting for the next frame.
  const std::vector<WindowMessage>& HeldBack() const { return heldBack; }

 private:
  void Guard(const WindowMessage& message, const Dispatch& dispatch);

  std::vector<WindowMessage> heldBack;
  std::vector<WindowMessage> scratch;
  bool pressedThisFrame[256] = {};
  bool deferredThisFrame[256] = {};
  bool destroySent = false;
};
