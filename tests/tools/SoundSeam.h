// How smoothly a loop's end leads into its start, measured against the loop itself: the step
// and the change of slope across the seam, beside the largest steps and slope changes found
// anywhere inside (a loop full of hi-hats moves faster than a pad, and may at the seam too).
#pragma once

#include <algorithm>
#include <cmath>
#include <vector>

namespace snd {

struct Seam {
  double step = 0.0;         // |first - last|
  double slopeChange = 0.0;  // |slope after the seam - slope before it|
  double stepLimit = 0.0;
  double slopeLimit = 0.0;
  bool smooth() const { return step <= stepLimit && slopeChange <= slopeLimit; }
};

inline double quantile(std::vector<double> v, double q) {
  if (v.empty()) return 0.0;
  const size_t k = std::min(v.size() - 1, static_cast<size_t>(q * static_cast<double>(v.size())));
  std::nth_element(v.begin(), v.begin() + static_cast<long>(k), v.end());
  return v[k];
}

inline Seam measureSeam(const std::vector<float>& x) {
  Seam s;
  const size_t n = x.size();
  if (n < 4) return s;
  std::vector<double> steps;
  std::vector<double> slopeChanges;
  steps.reserve(n);
  slopeChanges.reserve(n);
  for (size_t i = 0; i + 1 < n; ++i) steps.push_back(std::fabs(static_cast<double>(x[i + 1]) - x[i]));
  for (size_t i = 1; i + 1 < steps.size(); ++i) {
    const double before = static_cast<double>(x[i]) - x[i - 1];
    const double after = static_cast<double>(x[i + 2]) - x[i + 1];
    slopeChanges.push_back(std::fabs(after - before));
  }
  s.step = std::fabs(static_cast<double>(x[0]) - x[n - 1]);
  s.slopeChange = std::fabs((static_cast<double>(x[1]) - x[0]) - (static_cast<double>(x[n - 1]) - x[n - 2]));
  // Half as much again as all but the largest thousandth inside: the seam may land on a busy
  // instant, but a cut shows as many times more. The floor is for near-silent loops.
  s.stepLimit = std::max(0.002, 1.5 * quantile(steps, 0.999));
  s.slopeLimit = std::max(0.002, 1.5 * quantile(slopeChanges, 0.999));
  return s;
}

}  // namespace snd
