/*
 * Computes note envelopes from time alone, with no stored state, and shapes buffer ends in place.
 */
#include "Envelope.h"

#include <algorithm>
#include <cmath>

#include "Audio.h"

namespace snd {

double adsr(double t, double attack, double decay, double sustain, double gate, double release) {
  if (t < 0.0) return 0.0;
  // Shared by the held stage and the release, so a note let go early falls from the level it had
  // reached: with a 0.1 s attack and the gate at 0.05 s, the release starts from 0.5.
  auto held = [&](double u) {
    if (u < attack) return u / attack;
    return sustain + (1.0 - sustain) * std::exp(-(u - attack) / std::max(decay, 1e-4));
  };
  if (t < gate) return held(t);
  const double fall = (t - gate) / std::max(release, 1e-4);
  if (fall >= 1.0) return 0.0;
  // Exponential with the tail pulled to zero, so the note really ends at gate + release.
  return held(gate) * (std::exp(-5.0 * fall) - std::exp(-5.0)) / (1.0 - std::exp(-5.0));
}

double strike(double t, double attack, double tau) {
  if (t < 0.0) return 0.0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / tau);
}

void fadeEnds(std::vector<float>& samples, double seconds) {
  // Half the buffer at most, so that the two ramps never overlap in a short sound.
  const size_t n = std::min(samples.size() / 2, secondsToFrames(seconds));
  for (size_t i = 0; i < n; ++i) {
    const float w = static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(n)));
    samples[i] *= w;
    samples[samples.size() - 1 - i] *= w;
  }
}

void fadeOut(std::vector<float>& samples, double seconds) {
  const size_t n = std::min(samples.size(), secondsToFrames(seconds));
  for (size_t i = 0; i < n; ++i) {
    const float w = static_cast<float>(0.5 - 0.5 * std::cos(kPi * static_cast<double>(i) / static_cast<double>(n)));
    // Counted from the end, so the very last sample gets weight 0.
    samples[samples.size() - 1 - i] *= w;
  }
}

}  // namespace snd
