#pragma once
// What the window system is made from: the "windows" settings as plain values (the game reads
// them from its settings file), and whether a window is made at all.
#include <cstdint>
#include <string>

struct WindowSettings {
  /// The windowed drawing size in pixels ("Width", "Height").
  std::int32_t width = 1280;
  std::int32_t height = 720;
  /// The window's caption ("Windows Title").
  std::string title = "Critter Arena";
  /// 0 starts in a window, anything else in desktop full screen ("Screen Mode").
  std::int32_t screenMode = 0;
  /// Named in the lines about a size SDL cannot make.
  std::string source = "windows settings";
  /// False for a game without a window (nothing drawn): events are still pumped and size queries
  /// answered from the values above.
  bool createWindow = true;
};
