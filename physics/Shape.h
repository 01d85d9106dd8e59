#pragma once
// Collision shapes. Every Body owns one; the only concrete shape is the axis-aligned box AAB.
// Boxes never rotate: the rotation hooks exist for the interface and do nothing.
#include "engine/Vec3.h"

/// An ordered box: min <= max in x and y (z is kept as computed).
struct Bounds {
  Vec3 min;
  Vec3 max;
};

class Shape {
 public:
  /// Point inside the shape, edges included; z ignored.
  virtual bool ContainsPoint(const Vec3& point) const = 0;
  /// Overlap with another shape; touching counts, z ignored.
  virtual bool Intersects(const Shape& other) const = 0;
  virtual Vec3 GetCenter() const = 0;
  virtual Bounds GetBounds() const = 0;
  virtual void SetPosition(const Vec3& /*position*/) {}
  virtual void Translate(const Vec3& offset) = 0;
  virtual void SetRotation(float /*radians*/) {}
  virtual void SetRotationDegrees(float degrees) { SetRotation(degrees * 3.1415927f / 180.0f); }
  /// Full width and height; depth is ignored by boxes.
  virtual void SetSize(float width, float height, float depth) = 0;
  virtual ~Shape() = default;
};

class AAB : public Shape {
 public:
  AAB() = default;
  AAB(const Vec3& center_, const Vec3& halfExtents_) : center(center_), halfExtents(halfExtents_) {}

  bool ContainsPoint(const Vec3& point) const override;
  bool Intersects(const Shape& other) const override;
  Vec3 GetCenter() const override { return center; }
  Bounds GetBounds() const override;
  void SetPosition(const Vec3& position) override { center = position; }
  void Translate(const Vec3& offset) override { center += offset; }
  void SetSize(float width, float height, float depth) override;
  /// Size from a scale vector (x, y, z), as bodies and power-ups use it.
  void SetSize(const Vec3& size) { SetSize(size.x, size.y, size.z); }

  Vec3 center;
  Vec3 halfExtents{0.5f, 0.5f, 0.0f};
};
