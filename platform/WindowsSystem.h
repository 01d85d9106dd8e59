#pragma once
// The window system ("Windows"): the one game window, made from the "windows" settings; full
// screen and back (F11, message 46); answers about the window (45, 47, 70, 71); the window
// procedure that writes the key table and relays every window message (68); the cursor for pad 1.
// What the game makes of the keys (pausing, F5, the players' commands) runs in the input state's
// hooks around the event pump.
//
// Full screen is SDL's desktop full screen at the desktop size: no display mode is ever changed,
// so nothing needs restoring on focus loss or exit.
#include <cstdint>
#include <string>

#include "engine/Messages.h"
#include "engine/System.h"
#include "platform/EventPump.h"
#include "platform/WindowSettings.h"

/// The window system's state record, shared with the mouse queries.
struct WindowState {
  /// The current drawing size in pixels.
  int clientWidth = 1280;
  int clientHeight = 720;
  /// The windowed size to return to, from "Width" and "Height".
  int windowedWidth = 1280;
  int windowedHeight = 720;
  /// The cursor in client pixels, from the latest mouse event.
  int cursorX = 0;
  int cursorY = 0;
  /// Whether the window system hid the cursor for a pad.
  bool cursorHidden = false;
};

/// The engine's window record; without an engine, one kept for engine-less callers.
WindowState& CurrentWindowState();

class WindowsSystem : public System {
 public:
  /// Checks the size (a side SDL cannot make prints one line and keeps the default) and creates
  /// the (hidden) window in the mode opposite to the screen mode; no window when the settings
  /// ask for none.
  explicit WindowsSystem(const WindowSettings& settings);
  ~WindowsSystem() override;

  Message* HandleMessage(Message* message) override;
  void Update(float dt) override;
  std::string GetName() override { return "Windows"; }

  /// Switches between a window of the configured size and desktop full screen; broadcasts 72.
  void ToggleFullScreen();
  /// Handles one window message: relays it (68), then writes the key table and so on.
  void WindowProc(std::uint32_t msg, WParam wParam, LParam lParam);

  /// Non-zero while windowed.
  std::int32_t windowed = 0;
  WindowHandle windowHandle = nullptr;
  std::string windowTitle = "Critter Arena";
  std::int32_t desktopWidth = 1280;
  std::int32_t desktopHeight = 720;

 private:
  EventPump pump;
};
