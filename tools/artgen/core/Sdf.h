// Signed-distance shapes: negative inside, positive outside, in pixels (or in a recipe's design
// units before a Pen maps them to pixels).
//
// Every primitive and combinator here keeps the function 1-Lipschitz (it never changes faster
// than the distance it stands for) or very near it. The rasteriser relies on that to skip pixels
// whose centre lies more than a pixel away from every edge.
//
// A shape also carries a bounding box of its inside; the rasteriser visits only that box.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "Math.h"

namespace art {

class Shape {
 public:
  using Fn = std::function<float(Vec2)>;

  Shape() = default;
  Shape(Fn fn, Box bounds) : fn_(std::make_shared<Fn>(std::move(fn))), bounds_(bounds) {}

  float operator()(Vec2 p) const { return fn_ ? (*fn_)(p) : 1e9f; }
  const Box& bounds() const { return bounds_; }
  bool valid() const { return static_cast<bool>(fn_); }

 private:
  std::shared_ptr<const Fn> fn_;  // shared so that combining shapes copies no trees
  Box bounds_;
};

namespace sdf {

// Primitives.
Shape circle(Vec2 centre, float radius);
Shape ellipse(Vec2 centre, Vec2 radii);
Shape capsule(Vec2 a, Vec2 b, float radius);
// A capsule whose radius changes from ra at a to rb at b (a cone with round ends).
Shape taperedCapsule(Vec2 a, Vec2 b, float ra, float rb);
// Box with rounded corners; `angle` (radians) turns it about its centre.
Shape roundedBox(Vec2 centre, Vec2 halfSize, float radius, float angle = 0.0f);
// Any simple polygon (either winding).
Shape polygon(std::vector<Vec2> points);
// Strokes: a constant-width line along a polyline or a Bezier curve.
Shape polyline(std::vector<Vec2> points, float halfWidth);
Shape quadBezier(Vec2 a, Vec2 control, Vec2 b, float halfWidth);
Shape cubicBezier(Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, float halfWidth);
// A Bezier stroke whose half width goes from w0 at its start to w1 at its end (tails, feathers).
Shape taperedCubic(Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, float w0, float w1);
// Points along a cubic Bezier, for recipes that place things on a curve.
std::vector<Vec2> sampleCubic(Vec2 a, Vec2 c1, Vec2 c2, Vec2 b, int segments);
// Half-plane below (inside is y > level in image coordinates).
Shape below(float level, Box bounds);
// A star with `points` tips, outer and inner radius, first tip at `angle`.
Shape star(Vec2 centre, int points, float outer, float inner, float angle);

// Combinators.
Shape unite(const Shape& a, const Shape& b);
Shape unite(const std::vector<Shape>& shapes);
Shape subtract(const Shape& a, const Shape& cutter);
Shape intersect(const Shape& a, const Shape& b);
// Union that blends the two shapes over a distance k (polynomial smooth minimum).
Shape smoothUnite(const Shape& a, const Shape& b, float k);
// Grows (r > 0) or shrinks (r < 0) a shape; growing also rounds its corners.
Shape offset(const Shape& s, float r);
// A band of half width w around the outline of s.
Shape shell(const Shape& s, float w);

// Transforms.
Shape translate(const Shape& s, Vec2 by);
Shape rotate(const Shape& s, float angle, Vec2 pivot);
Shape scale(const Shape& s, float factor, Vec2 pivot);
Shape mirrorX(const Shape& s, float axisX);
// Stretches by (sx, sy) about a pivot. Distances shrink by the smaller factor, so the result
// stays a lower bound; meant for small stretches (a breath, a squash).
Shape stretch(const Shape& s, Vec2 factors, Vec2 pivot);

}  // namespace sdf
}  // namespace art
