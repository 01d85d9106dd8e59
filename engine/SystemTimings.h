#pragma once
// How long each system's update took in the last frame: the engine's own timing record, which
// the editor's profiler panel shows.
#include <cstdint>
#include <string>
#include <vector>

struct ProfilerEntry {
  std::string label;
  float value = 0.0f;
};

struct SystemTimings {
  std::uint64_t systemStartNs = 0;
  std::uint64_t systemEndNs = 0;
  double systemSeconds = 0.0;
  /// One row per system, in registration order: ": " + its name, and its share of a frame.
  std::vector<ProfilerEntry> profiler;
};
