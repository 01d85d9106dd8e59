#include "Math.h"

#include <cstdint>

namespace art::detmath {
namespace {

constexpr double kPiD = 3.14159265358979323846;
constexpr double kHalfPi = kPiD / 2.0;
constexpr double kLn2 = 0.69314718055994530942;

// Series for |x| <= pi/4; 11 terms are far below float precision there.
double sinKernel(double x) {
  const double x2 = x * x;
  double term = x;
  double sum = x;
  for (int n = 1; n < 11; ++n) {
    term *= -x2 / static_cast<double>((2 * n) * (2 * n + 1));
    sum += term;
  }
  return sum;
}

double cosKernel(double x) {
  const double x2 = x * x;
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n < 11; ++n) {
    term *= -x2 / static_cast<double>((2 * n - 1) * (2 * n));
    sum += term;
  }
  return sum;
}

// Splits x into quadrant q and remainder r in [-pi/4, pi/4] with x = q * pi/2 + r.
double reduce(double x, int64_t& quadrant) {
  const double q = std::floor(x / kHalfPi + 0.5);
  quadrant = static_cast<int64_t>(q);
  // Two-part pi/2 keeps the remainder accurate for the angles a picture uses.
  constexpr double kHalfPiHi = 1.5707963267341256;
  constexpr double kHalfPiLo = 6.077100506506192e-11;
  return (x - q * kHalfPiHi) - q * kHalfPiLo;
}

// atan for |x| <= 1 after halving the angle twice, so the series converges fast.
double atanSmall(double x) {
  // atan(x) = 2 atan(x / (1 + sqrt(1 + x^2)))
  double y = x / (1.0 + std::sqrt(1.0 + x * x));
  y = y / (1.0 + std::sqrt(1.0 + y * y));
  const double y2 = y * y;
  double term = y;
  double sum = y;
  for (int n = 1; n < 14; ++n) {
    term *= -y2;
    sum += term / static_cast<double>(2 * n + 1);
  }
  return 4.0 * sum;
}

}  // namespace

double sin(double x) {
  int64_t q = 0;
  const double r = reduce(x, q);
  switch (((q % 4) + 4) % 4) {
    case 0: return sinKernel(r);
    case 1: return cosKernel(r);
    case 2: return -sinKernel(r);
    default: return -cosKernel(r);
  }
}

double cos(double x) {
  int64_t q = 0;
  const double r = reduce(x, q);
  switch (((q % 4) + 4) % 4) {
    case 0: return cosKernel(r);
    case 1: return -sinKernel(r);
    case 2: return -cosKernel(r);
    default: return sinKernel(r);
  }
}

double atan2(double y, double x) {
  if (x == 0.0 && y == 0.0) return 0.0;
  const double ax = std::fabs(x);
  const double ay = std::fabs(y);
  double a = ay <= ax ? atanSmall(ay / ax) : kHalfPi - atanSmall(ax / ay);
  if (x < 0.0) a = kPiD - a;
  return y < 0.0 ? -a : a;
}

double exp(double x) {
  if (x < -700.0) return 0.0;
  if (x > 700.0) x = 700.0;
  const double k = std::floor(x / kLn2 + 0.5);
  const double r = x - k * kLn2;
  double term = 1.0;
  double sum = 1.0;
  for (int n = 1; n < 18; ++n) {
    term *= r / static_cast<double>(n);
    sum += term;
  }
  return std::ldexp(sum, static_cast<int>(k));
}

double log(double x) {
  if (!(x > 0.0)) return -1e300;
  int e = 0;
  const double m = std::frexp(x, &e);  // m in [0.5, 1)
  // log(m) = 2 atanh(s), s = (m - 1) / (m + 1), |s| <= 1/3
  const double s = (m - 1.0) / (m + 1.0);
  const double s2 = s * s;
  double term = s;
  double sum = s;
  for (int n = 1; n < 20; ++n) {
    term *= s2;
    sum += term / static_cast<double>(2 * n + 1);
  }
  return 2.0 * sum + static_cast<double>(e) * kLn2;
}

double pow(double x, double y) { return exp(y * log(x)); }

}  // namespace art::detmath
