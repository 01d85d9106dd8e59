/*
 * Measures sound and brings it to a target loudness under a peak ceiling. master normalises the
 * peak, compresses if the sound is not a loop, then tries rising drives until the measured RMS
 * comes within 1 percent of the target or the drive limit is passed.
 */
#include "Levels.h"

#include <algorithm>
#include <cmath>

namespace snd {

double toDb(double linear) { return 20.0 * std::log10(std::max(linear, 1e-12)); }
double fromDb(double db) { return std::pow(10.0, db / 20.0); }

double peak(const Audio& a) {
  double p = 0.0;
  for (const auto& c : a.channels)
    for (float v : c) p = std::max(p, static_cast<double>(std::fabs(v)));
  return p;
}

// Averages only the 10 ms windows whose energy is within 40 dB of the loudest, so silence and long
// tails do not pull the figure down.
double audibleRms(const Audio& a) {
  const size_t window = secondsToFrames(0.01);
  std::vector<double> energy;
  for (size_t start = 0; start < a.frames(); start += window) {
    double sum = 0.0;
    size_t count = 0;
    for (const auto& c : a.channels) {
      for (size_t i = start; i < std::min(a.frames(), start + window); ++i) {
        sum += static_cast<double>(c[i]) * c[i];
        ++count;
      }
    }
    energy.push_back(count ? sum / static_cast<double>(count) : 0.0);
  }
  if (energy.empty()) return 0.0;
  const double loudest = *std::max_element(energy.begin(), energy.end());
  double sum = 0.0;
  size_t windows = 0;
  for (double e : energy) {
    if (e > loudest * 1e-4) {
      sum += e;
      ++windows;
    }
  }
  return windows ? std::sqrt(sum / static_cast<double>(windows)) : 0.0;
}

namespace {

Audio shaped(const Audio& a, double drive) {
  Audio out = a;
  if (drive <= 1.0) return out;
  for (auto& c : out.channels)
    for (float& v : c) v = static_cast<float>(std::tanh(drive * v));
  return out;
}

void scale(Audio& a, double gain) {
  for (auto& c : a.channels)
    for (float& v : c) v = static_cast<float>(v * gain);
}

Audio compressed(const Audio& a, double amount) {
  if (amount >= 0.0) return a;
  const std::vector<float> gain = compressionGain(a, amount);
  Audio out = a;
  for (auto& c : out.channels)
    for (size_t i = 0; i < c.size(); ++i) c[i] *= gain[i];
  return out;
}

// Asks whether the gain that respects both ceiling and target still lands within 1 percent of the
// target. The input must not be silent, as both measures are divisors.
bool reaches(const Audio& a, double target, double ceiling) {
  return std::min(ceiling / peak(a), target / audibleRms(a)) * audibleRms(a) >= target * 0.99;
}

}  // namespace

// A negative amount lifts quiet passages: at a tenth of the loudest level, -0.3 gives a gain of
// about 2, or 6 dB. Needs at least one frame.
std::vector<float> compressionGain(const Audio& a, double amount) {
  const size_t n = a.frames();
  std::vector<double> env(n, 0.0);
  for (const auto& c : a.channels)
    for (size_t i = 0; i < n; ++i) env[i] = std::max(env[i], static_cast<double>(std::fabs(c[i])));
  // Smoothed forwards and backwards: no lag, and the gain moves far slower than the waveform.
  const double k = 1.0 - std::exp(-1.0 / (0.02 * kRate));
  double y = 0.0;
  // The maximum lets the envelope rise at once and fall with a 20 ms time constant.
  for (size_t i = 0; i < n; ++i) y = env[i] = std::max(env[i], y + k * (env[i] - y));
  y = 0.0;
  for (size_t i = n; i-- > 0;) y = env[i] = std::max(env[i], y + k * (env[i] - y));
  const double loudest = *std::max_element(env.begin(), env.end());
  std::vector<float> gain(n, 1.0f);
  if (loudest <= 0.0) return gain;
  for (size_t i = 0; i < n; ++i)
    gain[i] = static_cast<float>(std::min(fromDb(24.0), std::pow(std::max(env[i] / loudest, 1e-6), amount)));
  return gain;
}

void master(Audio& a, double rmsDb, double ceilingDb, bool loop) {
  const double p = peak(a);
  if (p <= 0.0) return;
  scale(a, 1.0 / p);
  const double target = fromDb(rmsDb);
  const double ceiling = fromDb(ceilingDb);
  // Compression first, as little as gets there (or at most a third of the range in dB).
  if (!loop) {
    // The last step is accepted even if the target is still out of reach. Loops skip this stage,
    // whose smoothing does not run round the seam.
    for (double amount = 0.0; amount >= -0.34; amount -= 0.02) {
      Audio candidate = compressed(a, amount);
      if (reaches(candidate, target, ceiling) || amount < -0.32) {
        a = std::move(candidate);
        scale(a, 1.0 / peak(a));
        break;
      }
    }
  }
  // Then drive, which raises the RMS under a fixed peak; the first drive that gets there.
  for (double drive = 1.0;; drive *= 1.25) {
    // Each try shapes the same input, so drives do not pile up.
    Audio candidate = shaped(a, drive);
    // The smaller gain wins, so the ceiling holds even when the target is missed.
    const double gain = std::min(ceiling / peak(candidate), target / audibleRms(candidate));
    if (gain * audibleRms(candidate) >= target * 0.99 || drive > 12.0) {
      scale(candidate, gain);
      a = std::move(candidate);
      return;
    }
  }
}

}  // namespace snd
