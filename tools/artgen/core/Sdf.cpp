/*
 * Builds shapes as closures that return a distance, paired with a box worked out once at
 * construction. Combinators capture their operands, so evaluating the outermost shape runs down
 * the whole tree for one point. Transforms carry the query point backwards into the original shape
 * but move the box forwards, and the two must stay in step or the drawing is cut off. Curves are
 * flattened to points first and then measured as chains of segments or round cones.
 */
#include "Sdf.h"

#include <cmath>
#include <limits>

namespace art::sdf {
namespace {

// h is the nearest position along the segment, held to its ends. From (0,0) to (10,0), the point
// (13,4) gives h = 1 and distance 5. Coincident ends measure to a.
float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 pa = p - a;
  const Vec2 ba = b - a;
  const float denom = dot(ba, ba);
  const float h = denom > 0.0f ? clamp01(dot(pa, ba) / denom) : 0.0f;
  return length(pa - ba * h);
}

Box pointsBounds(const std::vector<Vec2>& points) {
  Box b;
  for (const Vec2& p : points) b = b.including(p);
  return b;
}

Box rotatedBounds(const Box& b, float angle, Vec2 pivot) {
  // An empty box must stay empty; including its corners could give it an area.
  if (b.empty()) return b;
  Box out;
  const Vec2 corners[4] = {{b.x0, b.y0}, {b.x1, b.y0}, {b.x1, b.y1}, {b.x0, b.y1}};
  for (const Vec2& c : corners) out = out.including(pivot + art::rotate(c - pivot, angle));
  return out;
}

// Distance from p to the cone with round ends between (a, ra) and (b, rb).
float roundCone(Vec2 p, Vec2 a, Vec2 b, float ra, float rb) {
  const Vec2 ba = b - a;
  const float l2 = dot(ba, ba);
  if (l2 <= 1e-12f) return length(p - a) - std::max(ra, rb);
  const float rr = ra - rb;
  const float a2 = l2 - rr * rr;
  if (a2 <= 0.0f) {  // one end swallows the other
    return ra > rb ? length(p - a) - ra : length(p - b) - rb;
  }
  // x2, y2 and z2 are squared distances (from the axis, and along it from a and from b) times l2
  // squared, so a root times il2 is a true length. The tests against k choose b's cap, a's cap or
  // the slanted side. Equal radii make rr zero, which leaves a plain capsule.
  const float il2 = 1.0f / l2;
  const Vec2 pa = p - a;
  const float y = dot(pa, ba);
  const float z = y - l2;
  const Vec2 xv = pa * l2 - ba * y;
  const float x2 = dot(xv, xv);
  const float y2 = y * y * l2;
  const float z2 = z * z * l2;
  const float k = (rr > 0.0f ? 1.0f : -1.0f) * rr * rr * x2;
  if ((z > 0.0f ? 1.0f : -1.0f) * a2 * z2 > k) return std::sqrt(x2 + z2) * il2 - rb;
  if ((y > 0.0f ? 1.0f : -1.0f) * a2 * y2 < k) return std::sqrt(x2 + y2) * il2 - ra;
  return (std::sqrt(x2 * a2 * il2) + y * rr) * il2 - ra;
}

}  // namespace

Shape circle(Vec2 c, float r) {
  return Shape([c, r](Vec2 p) { return length(p - c) - r; }, Box::around(c, r, r));
}

Shape ellipse(Vec2 c, Vec2 radii) {
  // Distance to the nearest point of the ellipse, found by a few steps of Chatfield's
  // evolute iteration in the first quadrant (square roots only, so it is exact everywhere the
  // rasteriser looks and the same on every machine).
  const float a = radii.x;
  const float b = radii.y;
  return Shape(
      [c, a, b](Vec2 p) {
        // Symmetry folds the point into the first quadrant. (tx, ty) is a unit vector naming the
        // ellipse point (a*tx, b*ty), and (ex, ey) is the centre of curvature there; each step
        // projects p onto that circle of curvature. With a = b = 5 and p = (6,8), one step gives
        // (0.6, 0.8) and distance 5.
        const float px = std::fabs(p.x - c.x);
        const float py = std::fabs(p.y - c.y);
        float tx = 0.70710678f;
        float ty = 0.70710678f;
        for (int i = 0; i < 4; ++i) {
          const float x = a * tx;
          const float y = b * ty;
          const float ex = (a * a - b * b) * tx * tx * tx / a;
          const float ey = (b * b - a * a) * ty * ty * ty / b;
          const float r = length(Vec2{x - ex, y - ey});
          const float q = length(Vec2{px - ex, py - ey});
          // The point sits on the centre of curvature, so there is no direction to divide by.
          if (q <= 1e-9f) break;
          tx = clamp01(((px - ex) * r / q + ex) / a);
          ty = clamp01(((py - ey) * r / q + ey) / b);
          const float t = length(Vec2{tx, ty});
          if (t <= 1e-9f) break;
          tx /= t;
          ty /= t;
        }
        const float d = length(Vec2{px - a * tx, py - b * ty});
        const float k = (px / a) * (px / a) + (py / b) * (py / b);
        return k < 1.0f ? -d : d;
      },
      Box::around(c, radii.x, radii.y));
}

Shape capsule(Vec2 a, Vec2 b, float r) {
  return Shape([a, b, r](Vec2 p) { return segmentDistance(p, a, b) - r; },
               Box{std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)}.grown(r));
}

Shape taperedCapsule(Vec2 a, Vec2 b, float ra, float rb) {
  // The sides lie within the hull of the two end circles, so boxing the circles is enough.
  const Box bounds = Box::around(a, ra, ra).united(Box::around(b, rb, rb));
  return Shape([a, b, ra, rb](Vec2 p) { return roundCone(p, a, b, ra, rb); }, bounds);
}

Shape roundedBox(Vec2 c, Vec2 half, float radius, float angle) {
  radius = std::min(radius, std::min(half.x, half.y));
  const Box local = Box::around(c, half.x, half.y);
  return Shape(
      [c, half, radius, angle](Vec2 p) {
        Vec2 q = p - c;
        if (angle != 0.0f) q = art::rotate(q, -angle);
        // Measures to a box shrunk by the radius, which is then given back. Half size (10,6) and
        // radius 2 give d = (-8,-4) at the centre, hence -4 - 2 = -6, the depth to the nearest
        // side.
        const Vec2 d{std::fabs(q.x) - half.x + radius, std::fabs(q.y) - half.y + radius};
        const Vec2 outside{std::max(d.x, 0.0f), std::max(d.y, 0.0f)};
        return length(outside) + std::min(std::max(d.x, d.y), 0.0f) - radius;
      },
      angle != 0.0f ? rotatedBounds(local, angle, c) : local);
}

Shape polygon(std::vector<Vec2> v) {
  // Taken before v is moved into the closure.
  const Box bounds = pointsBounds(v);
  return Shape(
      [v = std::move(v)](Vec2 p) {
        const size_t n = v.size();
        if (n < 3) return 1e9f;
        float d = dot(p - v[0], p - v[0]);
        float s = 1.0f;
        for (size_t i = 0, j = n - 1; i < n; j = i, ++i) {
          const Vec2 e = v[j] - v[i];
          const Vec2 w = p - v[i];
          const float ee = dot(e, e);
          const Vec2 b = w - e * (ee > 0.0f ? clamp01(dot(w, e) / ee) : 0.0f);
          d = std::min(d, dot(b, b));
          // The sign flips at each edge crossed by a horizontal ray from p. An edge counts its
          // lower end but not its upper, so a vertex level with p is not counted twice and a
          // horizontal edge never counts.
          const bool c0 = p.y >= v[i].y;
          const bool c1 = p.y < v[j].y;
          const bool c2 = e.x * w.y > e.y * w.x;
          if ((c0 && c1 && c2) || (!c0 && !c1 && !c2)) s = -s;
        }
        return s * std::sqrt(d);
      },
      bounds);
}

Shape polyline(std::vector<Vec2> pts, float halfWidth) {
  const Box bounds = pointsBounds(pts).grown(halfWidth);
  return Shape(
      [pts = std::move(pts), halfWidth](Vec2 p) {
        float d = std::numeric_limits<float>::max();
        for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, segmentDistance(p, pts[i], pts[i + 1]));
        // A single point has no segment and becomes a round dot; an empty list stays far outside
        // everywhere.
        if (pts.size() == 1) d = length(p - pts[0]);
        return d - halfWidth;
      },
      bounds);
}

// Returns segments + 1 points, both ends included. segments must be at least 1, since t divides by
// it.
std::vector<Vec2> sampleCubic(Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, int segments) {
  std::vector<Vec2> pts;
  pts.reserve(static_cast<size_t>(segments) + 1);
  for (int i = 0; i <= segments; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(segments);
    const float u = 1.0f - t;
    pts.push_back(a * (u * u * u) + c1 * (3.0f * u * u * t) + c2 * (3.0f * u * t * t) + b * (t * t * t));
  }
  return pts;
}

Shape quadBezier(Vec2 a, Vec2 control, Vec2 b, float halfWidth) {
  // The quadratic as a cubic with control points two thirds of the way to its control point.
  return cubicBezier(a, a + (control - a) * (2.0f / 3.0f), b + (control - b) * (2.0f / 3.0f), b, halfWidth);
}

Shape cubicBezier(Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, float halfWidth) {
  // 32 chords are closer to the curve than a twentieth of a pixel at the sizes sprites use.
  return polyline(sampleCubic(a, c1, c2, b, 32), halfWidth);
}

Shape taperedCubic(Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, float w0, float w1) {
  const std::vector<Vec2> pts = sampleCubic(a, c1, c2, b, 24);
  std::vector<float> widths;
  Box bounds;
  for (size_t i = 0; i < pts.size(); ++i) {
    // Width follows the curve parameter, not the length: from 4 to 1, point 12 of 24 gets 2.5.
    // Neighbouring cones share the radius at their joint, so the stroke has no steps.
    const float w = art::mix(w0, w1, static_cast<float>(i) / static_cast<float>(pts.size() - 1));
    widths.push_back(w);
    bounds = bounds.united(Box::around(pts[i], w, w));
  }
  return Shape(
      [pts, widths](Vec2 p) {
        float d = std::numeric_limits<float>::max();
        for (size_t i = 0; i + 1 < pts.size(); ++i) d = std::min(d, roundCone(p, pts[i], pts[i + 1], widths[i], widths[i + 1]));
        return d;
      },
      bounds);
}

// Only the box limits the half-plane sideways and downwards, so uniting it with a shape that has a
// larger box reveals more of it.
Shape below(float level, Box bounds) {
  bounds.y0 = std::max(bounds.y0, level);
  return Shape([level](Vec2 p) { return level - p.y; }, bounds);
}

Shape star(Vec2 c, int points, float outer, float inner, float angle) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    // Tips and notches alternate: five points make ten vertices, 36 degrees apart.
    const float a = angle + kPi * static_cast<float>(i) / static_cast<float>(points);
    v.push_back(c + polar(a, (i % 2 == 0) ? outer : inner));
  }
  return polygon(std::move(v));
}

Shape unite(const Shape& a, const Shape& b) {
  // An unset shape is neutral, so a union can be built up from a default Shape.
  if (!a.valid()) return b;
  if (!b.valid()) return a;
  return Shape([a, b](Vec2 p) { return std::min(a(p), b(p)); }, a.bounds().united(b.bounds()));
}

Shape unite(const std::vector<Shape>& shapes) {
  Box bounds;
  for (const Shape& s : shapes) bounds = bounds.united(s.bounds());
  return Shape(
      [shapes](Vec2 p) {
        float d = 1e9f;
        for (const Shape& s : shapes) d = std::min(d, s(p));
        return d;
      },
      bounds);
}

Shape subtract(const Shape& a, const Shape& cutter) {
  // Cutting never grows a, so its box still holds. An unset cutter reads as far away and removes
  // nothing.
  return Shape([a, cutter](Vec2 p) { return std::max(a(p), -cutter(p)); }, a.bounds());
}

Shape intersect(const Shape& a, const Shape& b) {
  return Shape([a, b](Vec2 p) { return std::max(a(p), b(p)); }, a.bounds().intersected(b.bounds()));
}

Shape smoothUnite(const Shape& a, const Shape& b, float k) {
  return Shape(
      [a, b, k](Vec2 p) {
        const float da = a(p);
        const float db = b(p);
        // k must be positive. Where da equals db the result drops by k / 4, so with k = 4 a point
        // 1 outside both lies on the edge; the box grows by the same amount. From a difference of
        // k on, this is a plain union.
        const float h = std::max(k - std::fabs(da - db), 0.0f) / k;
        return std::min(da, db) - h * h * k * 0.25f;
      },
      a.bounds().united(b.bounds()).grown(k * 0.25f));
}

Shape offset(const Shape& s, float r) {
  return Shape([s, r](Vec2 p) { return s(p) - r; }, s.bounds().grown(std::max(r, 0.0f)));
}

Shape shell(const Shape& s, float w) {
  return Shape([s, w](Vec2 p) { return std::fabs(s(p)) - w; }, s.bounds().grown(w));
}

Shape translate(const Shape& s, Vec2 by) {
  const Box b = s.bounds();
  return Shape([s, by](Vec2 p) { return s(p - by); }, Box{b.x0 + by.x, b.y0 + by.y, b.x1 + by.x, b.y1 + by.y});
}

Shape rotate(const Shape& s, float angle, Vec2 pivot) {
  // Returning early also keeps the tight box.
  if (angle == 0.0f) return s;
  const float c = dcos(-angle);
  const float sn = dsin(-angle);
  return Shape(
      [s, c, sn, pivot](Vec2 p) {
        const Vec2 q = p - pivot;
        return s(pivot + Vec2{c * q.x - sn * q.y, sn * q.x + c * q.y});
      },
      rotatedBounds(s.bounds(), angle, pivot));
}

Shape scale(const Shape& s, float f, Vec2 pivot) {
  const Box b = s.bounds();
  const Box nb{pivot.x + (b.x0 - pivot.x) * f, pivot.y + (b.y0 - pivot.y) * f, pivot.x + (b.x1 - pivot.x) * f,
               pivot.y + (b.y1 - pivot.y) * f};
  // Multiplying by f restores the units: a circle of radius 5 doubled, seen from 12 away, gives (6
  // - 5) * 2 = 2. f must be positive.
  return Shape([s, f, pivot](Vec2 p) { return s(pivot + (p - pivot) / f) * f; }, nb);
}

Shape mirrorX(const Shape& s, float axisX) {
  const Box b = s.bounds();
  // Mirroring swaps the box's left and right: about axis 40, 10 to 30 becomes 50 to 70.
  return Shape([s, axisX](Vec2 p) { return s(Vec2{2.0f * axisX - p.x, p.y}); },
               Box{2.0f * axisX - b.x1, b.y0, 2.0f * axisX - b.x0, b.y1});
}

Shape stretch(const Shape& s, Vec2 f, Vec2 pivot) {
  const Box b = s.bounds();
  const Box nb{pivot.x + (b.x0 - pivot.x) * f.x, pivot.y + (b.y0 - pivot.y) * f.y, pivot.x + (b.x1 - pivot.x) * f.x,
               pivot.y + (b.y1 - pivot.y) * f.y};
  // The smaller factor keeps the slope at 1 or less: for (1.1, 0.9) it is 0.9 / 1.1 = 0.82 along x
  // and 1 along y. The larger would overstate distances, and the rasteriser could skip edge
  // pixels.
  const float k = std::min(f.x, f.y);
  return Shape(
      [s, f, pivot, k](Vec2 p) {
        return s(Vec2{pivot.x + (p.x - pivot.x) / f.x, pivot.y + (p.y - pivot.y) / f.y}) * k;
      },
      Box{std::min(nb.x0, nb.x1), std::min(nb.y0, nb.y1), std::max(nb.x0, nb.x1), std::max(nb.y0, nb.y1)});
}

}  // namespace art::sdf
