#include "physics/Shape.h"

#include <utility>

bool AAB::ContainsPoint(const Vec3& point) const {
  const Bounds b = GetBounds();
  return b.min.x <= point.x && point.x <= b.max.x && b.min.y <= point.y && point.y <= b.max.y;
}

bool AAB::Intersects(const Shape& other) const {
  // A shape we cannot test against is treated as touching, so that no rule silently misses it.
  const AAB* box = dynamic_cast<const AAB*>(&other);
  if (!box) return true;
  const Bounds a = GetBounds();
  const Bounds b = box->GetBounds();
  const bool apart = a.min.x > b.max.x || a.min.y > b.max.y || b.min.x > a.max.x || b.min.y > a.max.y;
  return !apart;
}

Bounds AAB::GetBounds() const {
  Bounds b{center - halfExtents, center + halfExtents};
  // A negative size (a mirrored scale) still gives an ordered box in the plane.
  if (b.min.x > b.max.x) std::swap(b.min.x, b.max.x);
  if (b.min.y > b.max.y) std::swap(b.min.y, b.max.y);
  return b;
}

void AAB::SetSize(float width, float height, float /*depth*/) {
  halfExtents.x = width / 2.0f;
  halfExtents.y = height / 2.0f;
}

