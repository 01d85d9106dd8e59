#include "Oscillator.h"

#include <cmath>

#include "Audio.h"

namespace snd {
namespace {

// The polyBLEP correction around a discontinuity at phase 0, for a phase step `dt`.
double blep(double t, double dt) {
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0;
  }
  if (t > 1.0 - dt) {
    t = (t - 1.0) / dt;
    return t * t + t + t + 1.0;
  }
  return 0.0;
}

}  // namespace

float Oscillator::next(double frequency) {
  const double dt = std::fmin(std::fabs(frequency) / kRate, 0.5);
  const double t = phase_;
  double v = 0.0;
  switch (shape_) {
    case Shape::kSine:
      v = std::sin(2.0 * kPi * t);
      break;
    case Shape::kTriangle:
      v = t < 0.5 ? 4.0 * t - 1.0 : 3.0 - 4.0 * t;
      break;
    case Shape::kSaw:
      v = 2.0 * t - 1.0 - blep(t, dt);
      break;
    case Shape::kSquare:
    case Shape::kPulse: {
      const double w = shape_ == Shape::kSquare ? 0.5 : width_;
      v = t < w ? 1.0 : -1.0;
      v += blep(t, dt);
      double t2 = t - w;
      if (t2 < 0.0) t2 += 1.0;
      v -= blep(t2, dt);
      v -= 2.0 * w - 1.0;  // a narrow pulse sits off centre; keep its mean at zero
      break;
    }
  }
  phase_ += frequency / kRate;
  phase_ -= std::floor(phase_);
  return static_cast<float>(v);
}

}  // namespace snd
