#pragma once
// How the game is started: the real game takes the defaults; the whole-game tests and the
// benchmarks choose a stepped clock, no message boxes, a fixed seed and, when they look at no
// pixels, no window at all.
#include <cstdint>
#include <optional>

class ImageInfoCache;

struct GameOptions {
  /// False: the null back end. No window, no OpenGL context and no display needed: nothing is
  /// drawn, though sprites still change frames; events and game pads still work.
  bool window = true;
  /// Virtual time: the frame limiter advances the clock instead of sleeping, so frames run as
  /// fast as the machine allows, each one a sixtieth of a second of game time.
  bool steppedClock = false;
  /// False: failures are only printed, never shown in a box that waits for a click.
  bool messageBoxes = true;
  /// False: sound goes to SDL's dummy device.
  bool audio = true;
  /// The seed of the game's random streams; none: one from the machine's random device.
  std::optional<std::uint32_t> seed;
  /// True: the player's settings (data/SettingsFile.h) are read at start-up and written when
  /// they change. The game turns this on; tests and benchmarks leave it off, so they never read
  /// one another's settings or the user's.
  bool persistentSettings = false;
  /// When set, the "windows" settings are parsed from this text instead of "windows.json" (the
  /// real file is still opened first, so lines about it name it).
  const char* windowsJson = nullptr;
  /// What an earlier windowless game of this process read of the image files (headless matches
  /// one after another): the engine starts with it instead of decoding every image again, and
  /// gives back what it read when the game stops. The files are taken as unchanged meanwhile.
  ImageInfoCache* imageInfo = nullptr;
  /// False: a window's frames are shaded only when read back (a capture, F12), for tests that
  /// look at a few frames of many (GraphicsState::drawEveryFrame).
  bool drawEveryFrame = true;
};
