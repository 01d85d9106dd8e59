// Oscillators with a phase that follows any frequency curve: the caller passes the frequency
// of each sample, so glides and vibrato need no special case. Saw and square are band-limited
// (polyBLEP) so that high chirps do not fold back into noise.
#pragma once

namespace snd {

class Oscillator {
 public:
  enum class Shape { kSine, kTriangle, kSaw, kSquare, kPulse };

  explicit Oscillator(Shape shape, double pulseWidth = 0.5, double phase = 0.0)
      : shape_(shape), width_(pulseWidth), phase_(phase) {}

  // One sample at `frequency` Hz, then advances the phase.
  float next(double frequency);

 private:
  Shape shape_;
  double width_;
  double phase_;  // in cycles, [0, 1)
};

}  // namespace snd
