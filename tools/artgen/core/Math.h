// Small 2D maths for the art generator, and transcendental functions of our own.
//
// The generator must write the same bytes on every machine. The C library's sin, cos, exp and
// friends may differ in the last bit between library versions and CPU-specific code paths, and
// one flipped bit can move an anti-aliased edge sample across a threshold. These versions use
// only +, -, *, / and sqrt, which IEEE 754 defines exactly (the build also turns off FMA
// contraction), so every machine computes the same results.
#pragma once

#include <algorithm>
#include <cmath>

namespace art {

constexpr float kPi = 3.14159265358979f;

namespace detmath {
double sin(double x);
double cos(double x);
double atan2(double y, double x);
double exp(double x);
double log(double x);  // natural logarithm; x must be > 0
double pow(double x, double y);  // x must be > 0
}  // namespace detmath

inline float dsin(float x) { return static_cast<float>(detmath::sin(x)); }
inline float dcos(float x) { return static_cast<float>(detmath::cos(x)); }
inline float datan2(float y, float x) { return static_cast<float>(detmath::atan2(y, x)); }
inline float dexp(float x) { return static_cast<float>(detmath::exp(x)); }
inline float dpow(float x, float y) { return static_cast<float>(detmath::pow(x, y)); }

struct Vec2 {
  float x = 0.0f;
  float y = 0.0f;
};

inline Vec2 operator+(Vec2 a, Vec2 b) { return {a.x + b.x, a.y + b.y}; }
inline Vec2 operator-(Vec2 a, Vec2 b) { return {a.x - b.x, a.y - b.y}; }
inline Vec2 operator-(Vec2 a) { return {-a.x, -a.y}; }
inline Vec2 operator*(Vec2 a, float s) { return {a.x * s, a.y * s}; }
inline Vec2 operator*(float s, Vec2 a) { return {a.x * s, a.y * s}; }
inline Vec2 operator/(Vec2 a, float s) { return {a.x / s, a.y / s}; }
inline float dot(Vec2 a, Vec2 b) { return a.x * b.x + a.y * b.y; }
inline float cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
inline float length(Vec2 a) { return std::sqrt(dot(a, a)); }
inline Vec2 normalize(Vec2 a) {
  const float l = length(a);
  return l > 0.0f ? a / l : Vec2{0.0f, 0.0f};
}
inline Vec2 lerp(Vec2 a, Vec2 b, float t) { return a + (b - a) * t; }
inline Vec2 rotate(Vec2 v, float angle) {
  const float c = dcos(angle);
  const float s = dsin(angle);
  return {c * v.x - s * v.y, s * v.x + c * v.y};
}
// Unit vector at an angle in radians; in image coordinates (y down) positive angles turn clockwise.
inline Vec2 polar(float angle, float radius = 1.0f) { return {dcos(angle) * radius, dsin(angle) * radius}; }

inline float clamp01(float v) { return std::min(1.0f, std::max(0.0f, v)); }
inline float mix(float a, float b, float t) { return a + (b - a) * t; }
inline float smoothstep(float e0, float e1, float x) {
  const float t = clamp01((x - e0) / (e1 - e0));
  return t * t * (3.0f - 2.0f * t);
}

// Axis-aligned box in pixels; empty when x0 > x1.
struct Box {
  float x0 = 1.0f;
  float y0 = 1.0f;
  float x1 = 0.0f;
  float y1 = 0.0f;

  static Box around(Vec2 c, float rx, float ry) { return {c.x - rx, c.y - ry, c.x + rx, c.y + ry}; }
  bool empty() const { return x0 > x1 || y0 > y1; }
  float width() const { return x1 - x0; }
  float height() const { return y1 - y0; }
  Vec2 centre() const { return {(x0 + x1) * 0.5f, (y0 + y1) * 0.5f}; }
  Box grown(float r) const { return empty() ? *this : Box{x0 - r, y0 - r, x1 + r, y1 + r}; }
  Box united(const Box& o) const {
    if (empty()) return o;
    if (o.empty()) return *this;
    return {std::min(x0, o.x0), std::min(y0, o.y0), std::max(x1, o.x1), std::max(y1, o.y1)};
  }
  Box intersected(const Box& o) const {
    return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
  }
  Box including(Vec2 p) const { return united(Box{p.x, p.y, p.x, p.y}); }
};

}  // namespace art
