// A block of sound as the synthesiser works on it: float samples in [-1, 1], one vector per
// channel, always at the game's rate.
#pragma once

#include <cstddef>
#include <vector>

namespace snd {

constexpr int kRate = 44100;
constexpr double kPi = 3.14159265358979323846;

struct Audio {
  std::vector<std::vector<float>> channels;

  Audio() = default;
  Audio(int channelCount, size_t frames) : channels(static_cast<size_t>(channelCount), std::vector<float>(frames, 0.0f)) {}

  size_t frames() const { return channels.empty() ? 0 : channels[0].size(); }
  int channelCount() const { return static_cast<int>(channels.size()); }
};

inline size_t secondsToFrames(double seconds) { return seconds <= 0.0 ? 0 : static_cast<size_t>(seconds * kRate + 0.5); }

// Adds `src` into `dst` from frame `at` on, growing `dst` as needed.
void mixInto(std::vector<float>& dst, const std::vector<float>& src, size_t at, float gain = 1.0f);

}  // namespace snd
