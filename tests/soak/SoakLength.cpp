/*
 * Turns two environment variables into frame counts, derives each run's warm-up from them, and
 * keeps the result of the first call for later ones.
 */
#include "soak/SoakLength.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>

namespace {

constexpr long kWarmUp = 10000;
constexpr long kFewest = 100;
constexpr long kMost = 100000000;

/// The variable's number of frames, or fallback (with a line saying so) when it is unset or no
/// such number.
long FramesFrom(const char* variable, long fallback) {
  const char* text = std::getenv(variable);
  // Unset or empty falls back silently; only a bad value prints the line.
  if (!text || !*text) return fallback;
  char* end = nullptr;
  // strtol sets errno on overflow but never clears it, so a stale error would reject a good
  // number.
  errno = 0;
  const long frames = std::strtol(text, &end, 10);
  // "5000x" stops at the x and falls back.
  if (errno != 0 || *end != '\0' || frames < kFewest || frames > kMost) {
    std::printf("%s \"%s\" is no number of frames from %ld to %ld; playing %ld\n", variable, text,
                kFewest, kMost, fallback);
    return fallback;
  }
  return frames;
}

SoakLength Read() {
  SoakLength length;
  length.headless = FramesFrom("CRITTER_SOAK_FRAMES", kDefaultHeadlessFrames);
  length.drawn = FramesFrom("CRITTER_SOAK_DRAWN_FRAMES", kDefaultDrawnFrames);
  // 30000 frames warm up for 10000, 12000 for 6000.
  length.headlessWarmUp = std::min(kWarmUp, length.headless / 2);
  length.drawnWarmUp = length.drawn / 5;
  length.full = length.headless >= kDefaultHeadlessFrames;
  std::printf("soak: %ld frames headless (CRITTER_SOAK_FRAMES), %ld drawn "
              "(CRITTER_SOAK_DRAWN_FRAMES); memory measured after at least %ld and %ld frames\n",
              length.headless, length.drawn, length.headlessWarmUp, length.drawnWarmUp);
  std::fflush(stdout);
  return length;
}

}  // namespace

const SoakLength& TheSoakLength() {
  static const SoakLength length = Read();
  return length;
}
