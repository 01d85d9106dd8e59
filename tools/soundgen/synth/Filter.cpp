/*
 * Both filters advance one sample per call and carry state between calls, so each object serves
 * one continuous signal. Setting a cutoff leaves that state alone, which lets voices retune at
 * every sample.
 */
#include "Filter.h"

#include <cmath>

#include "Audio.h"

namespace snd {

void Svf::set(double cutoff, double q) {
  // The upper bound, 19845 Hz, keeps tan short of its pole at half the rate.
  cutoff = std::fmin(std::fmax(cutoff, 10.0), kRate * 0.45);
  g_ = std::tan(kPi * cutoff / kRate);
  k_ = 1.0 / std::fmax(q, 0.05);
  a1_ = 1.0 / (1.0 + g_ * (g_ + k_));
  a2_ = g_ * a1_;
  a3_ = g_ * a2_;
}

Svf::Out Svf::process(float x) {
  const double v3 = x - ic2_;
  const double v1 = a1_ * ic1_ + a2_ * v3;
  const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
  ic1_ = 2.0 * v1 - ic1_;
  ic2_ = 2.0 * v2 - ic2_;
  return {static_cast<float>(v2), static_cast<float>(v1), static_cast<float>(x - k_ * v1 - v2)};
}

void OnePole::set(double cutoff) { a_ = 1.0 - std::exp(-2.0 * kPi * cutoff / kRate); }

float OnePole::lowPass(float x) {
  y_ += a_ * (x - y_);
  return static_cast<float>(y_);
}

}  // namespace snd
