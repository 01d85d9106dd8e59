/*
 * Builds and multiplies column-major matrices; the builders start from the default identity and
 * set only the elements that differ.
 */
#include "graphics/Mat3.h"

#include <cmath>

Mat3 Mat3::Identity() { return Mat3{}; }

Mat3 Mat3::Translation(float x, float y) {
  Mat3 t;
  t.m[6] = x;
  t.m[7] = y;
  return t;
}

Mat3 Mat3::Rotation(float theta) {
  const float c = std::cos(theta);
  const float s = std::sin(theta);
  Mat3 r;
  r.m[0] = c;
  r.m[1] = s;
  r.m[3] = -s;
  r.m[4] = c;
  return r;
}

Mat3 Mat3::Scale(float sx, float sy) {
  Mat3 s;
  s.m[0] = sx;
  s.m[4] = sy;
  return s;
}

// Product fills a separate matrix before the assignment, so this one is still intact while it is
// read.
void Mat3::PreMultiply(const Mat3& b) { *this = Product(b, *this); }

Mat3 Product(const Mat3& a, const Mat3& b) {
  Mat3 p;
  for (int c = 0; c < 3; ++c) {
    for (int r = 0; r < 3; ++r) {
      float sum = 0.0f;
      for (int k = 0; k < 3; ++k) sum += a.m[3 * k + r] * b.m[3 * c + k];
      p.m[3 * c + r] = sum;
    }
  }
  return p;
}

Vec3 Transform(const Mat3& matrix, float x, float y) {
  const float* m = matrix.m;
  return {m[0] * x + m[3] * y + m[6], m[1] * x + m[4] * y + m[7], m[2] * x + m[5] * y + m[8]};
}

// With position (5, 0), scale (2, 1) and 90 degrees, the point (1, 0) becomes (2, 0), then (0, 2),
// then (5, 2).
Mat3 SpriteTransform(const Vec3& position, const Vec3& scale, float rotationDegrees) {
  const float theta = rotationDegrees * 3.1415927f / 180.0f;
  return Mat3::Translation(position.x, position.y) * Mat3::Rotation(theta) *
         Mat3::Scale(scale.x, scale.y);
}
