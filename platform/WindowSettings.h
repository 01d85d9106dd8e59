#pragma once
// What the window system is made from: the "windows" settings as plain values (the game reads
// them from its settings file), and whether a window is made at all.
#include <cstdint>
#include <string>

/// Samples per pixel of the frame's target when the settings do not say: the sprites arrive
/// smoothed by the art generator, so a multisampled target changes few pixels for its cost.
constexpr std::int32_t kDefaultAntiAliasing = 0;
/// The most samples a setting may ask for.
constexpr std::int32_t kMostAntiAliasing = 16;

struct WindowSettings {
  /// The windowed drawing size in pixels ("Width", "Height").
  std::int32_t width = 1280;
  std::int32_t height = 720;
  /// The window's caption ("Windows Title").
  std::string title = "Critter Arena";
  /// 0 starts in a window, anything else in desktop full screen ("Screen Mode").
  std::int32_t screenMode = 0;
  /// Samples per pixel of the frame's target ("Anti-aliasing"): 0 or 1 draws straight into the
  /// window; more draws into a multisampled target (at most the driver's limit) resolved at the
  /// end of each frame.
  std::int32_t antiAliasing = kDefaultAntiAliasing;
  /// Named in the lines about a size SDL cannot make.
  std::string source = "windows settings";
  /// False for a game without a window (nothing drawn): events are still pumped and size queries
  /// answered from the values above.
  bool createWindow = true;
};
