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

}  // namespace

void master(Audio& a, double rmsDb, double ceilingDb) {
  const double p = peak(a);
  if (p <= 0.0) return;
  scale(a, 1.0 / p);
  const double target = fromDb(rmsDb);
  const double ceiling = fromDb(ceilingDb);
  // More drive raises the RMS under a fixed peak; stop at the first drive that gets there.
  for (double drive = 1.0;; drive *= 1.25) {
    Audio candidate = shaped(a, drive);
    const double gain = std::min(ceiling / peak(candidate), target / audibleRms(candidate));
    if (gain * audibleRms(candidate) >= target * 0.99 || drive > 12.0) {
      scale(candidate, gain);
      a = std::move(candidate);
      return;
    }
  }
}

}  // namespace snd
