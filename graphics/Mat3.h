#pragma once
// 3x3 homogeneous matrices for the 2D renderer: sprite transforms ("trans") and the camera view
// ("camera"). Column-major: element (row r, column c) lives at m[3 * c + r], so m[6] and m[7]
// are the translation and the nine floats go to glUniformMatrix3fv as they are (not transposed).
#include "engine/Vec3.h"

struct Mat3 {
  float m[9] = {1.0f, 0.0f, 0.0f, 0.0f, 1.0f, 0.0f, 0.0f, 0.0f, 1.0f};

  static Mat3 Identity();
  static Mat3 Translation(float x, float y);
  /// Counter-clockwise for column vectors; theta in radians.
  static Mat3 Rotation(float theta);
  static Mat3 Scale(float sx, float sy);

  /// This <- b * this.
  void PreMultiply(const Mat3& b);

  /// Element at row r, column c.
  float At(int r, int c) const { return m[3 * c + r]; }
  const float* Data() const { return m; }
};

/// The ordinary product a * b for column vectors.
Mat3 Product(const Mat3& a, const Mat3& b);
inline Mat3 operator*(const Mat3& a, const Mat3& b) { return Product(a, b); }

/// Applies the matrix to the point (x, y, 1); z of the result is the homogeneous term.
Vec3 Transform(const Mat3& matrix, float x, float y);

/// A sprite's world transform: scale first, then rotate (degrees, counter-clockwise), then
/// translate; the sprite is a unit quad, so the scale is its size in world units.
Mat3 SpriteTransform(const Vec3& position, const Vec3& scale, float rotationDegrees);
