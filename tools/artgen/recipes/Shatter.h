// The one-shot burst of a spike: the idle picture breaks into shards that fly apart behind a
// warning-coloured flash and fade, in a few frames.
#pragma once

#include <cstdint>
#include <vector>

#include "../core/Canvas.h"

namespace art::recipes {

struct BurstStyle {
  int shards = 12;
  uint64_t seed = 1;
  float spread = 1.0f;  // how far shards fly, in frame widths by the last frame
  float fall = 0.3f;    // how far they drop, in frame heights
};

// Frames after the idle one: `count` pictures of the burst, the last almost empty. `density` is
// texture pixels per screen pixel, for the flash's outline width.
std::vector<Canvas> burstFrames(const Canvas& idle, const BurstStyle& style, int count, int density);

}  // namespace art::recipes
