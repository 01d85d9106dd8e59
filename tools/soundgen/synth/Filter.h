// Filters: a state-variable filter (low, band and high pass from one state, stable under fast
// cutoff sweeps) and a one-pole smoother.
#pragma once

namespace snd {

class Svf {
 public:
  struct Out {
    float low;
    float band;
    float high;
  };

  Svf(double cutoff = 1000.0, double q = 0.707) { set(cutoff, q); }

  // Cutoff in Hz (clamped below Nyquist), resonance Q (0.5 gentle .. 20 ringing).
  void set(double cutoff, double q);
  Out process(float x);

 private:
  double g_ = 0.0;
  double k_ = 0.0;
  double a1_ = 0.0;
  double a2_ = 0.0;
  double a3_ = 0.0;
  double ic1_ = 0.0;
  double ic2_ = 0.0;
};

class OnePole {
 public:
  explicit OnePole(double cutoff = 1000.0) { set(cutoff); }
  void set(double cutoff);
  float lowPass(float x);
  float highPass(float x) { return x - lowPass(x); }

 private:
  double a_ = 0.0;
  double y_ = 0.0;
};

}  // namespace snd
