/*
 * Checks the signed distance shapes: calling a shape with a point gives a distance that is
 * negative inside, zero on the edge and positive outside. One test compares single points with
 * exact values. Two more sweep the samples from everyKind, one with random pairs of points to
 * limit how fast the distance may change, one over a grid to hold the inside against the shape's
 * bounds. The last checks the signs that joining, cutting and overlapping two circles must give.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/Rng.h"
#include "core/Sdf.h"

namespace art {
namespace {

struct Named {
  std::string name;
  Shape shape;
};

// The samples lie within -10 to 40 on both axes, the area the random points cover, and so also
// inside the grid of the bounds test. A new entry placed outside these areas would pass both
// sweeps almost untested.
std::vector<Named> everyKind() {
  using namespace sdf;
  return {
      {"circle", circle({10, 12}, 6)},
      {"ellipse", ellipse({20, 10}, {12, 5})},
      {"capsule", capsule({2, 3}, {20, 15}, 3)},
      {"tapered capsule", taperedCapsule({5, 5}, {25, 20}, 6, 2)},
      {"rounded box", roundedBox({15, 15}, {8, 4}, 2)},
      {"turned rounded box", roundedBox({15, 15}, {8, 4}, 2, 0.6f)},
      {"polygon", polygon({{0, 0}, {20, 2}, {14, 18}, {4, 12}})},
      {"quadratic bezier", quadBezier({0, 0}, {10, 20}, {20, 0}, 2)},
      {"cubic bezier", cubicBezier({0, 10}, {5, -5}, {15, 25}, {20, 10}, 1.5f)},
      {"tapered cubic", taperedCubic({0, 10}, {5, -5}, {15, 25}, {20, 10}, 4, 1)},
      {"star", star({12, 12}, 5, 10, 4, -kPi / 2)},
      {"union", unite(circle({5, 5}, 4), circle({12, 5}, 4))},
      {"smooth union", smoothUnite(circle({5, 5}, 4), circle({12, 5}, 4), 3)},
      {"subtraction", subtract(circle({10, 10}, 8), circle({14, 10}, 5))},
      {"intersection", intersect(circle({10, 10}, 8), roundedBox({4, 10}, {6, 10}, 0))},
      {"offset", offset(roundedBox({10, 10}, {5, 5}, 0), 2)},
      {"shell", shell(circle({10, 10}, 6), 1)},
      {"translated", translate(circle({0, 0}, 5), {10, 7})},
      {"turned", rotate(roundedBox({10, 10}, {8, 2}, 1), 1.1f, {4, 4})},
      {"scaled", scale(star({10, 10}, 4, 6, 2, 0), 2.5f, {0, 0})},
      {"mirrored", mirrorX(polygon({{0, 0}, {9, 1}, {3, 8}}), 20)},
  };
}

TEST(Sdf, ExactDistances) {
  using namespace sdf;
  // The points are chosen so that the answer can be worked by hand: (7, 6) is 3 and 4 away from
  // the box corner (4, 2), hence 5. The half size of a rounded box includes its radius, so the
  // rounded corner's arc is centred on (2, 2).
  const struct {
    const char* name;
    Shape shape;
    Vec2 p;
    float distance;
  } cases[] = {
      {"circle centre", circle({0, 0}, 5), {0, 0}, -5},
      {"circle outside", circle({0, 0}, 5), {8, 0}, 3},
      {"box side", roundedBox({0, 0}, {4, 2}, 0), {7, 0}, 3},
      {"box corner", roundedBox({0, 0}, {4, 2}, 0), {7, 6}, 5},
      {"box inside", roundedBox({0, 0}, {4, 2}, 0), {0, 0.5f}, -1.5f},
      {"rounded corner", roundedBox({0, 0}, {4, 4}, 2), {4, 4}, 2.0f * std::sqrt(2.0f) - 2.0f},
      {"capsule side", capsule({0, 0}, {10, 0}, 2), {5, 5}, 3},
      {"capsule end", capsule({0, 0}, {10, 0}, 2), {13, 4}, 3},
      {"polygon inside", polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {5, 3}, -3},
      {"polygon reversed winding", polygon({{0, 0}, {0, 10}, {10, 10}, {10, 0}}), {5, 3}, -3},
      {"polygon outside", polygon({{0, 0}, {10, 0}, {10, 10}, {0, 10}}), {14, 5}, 4},
      {"ellipse major axis", ellipse({0, 0}, {10, 4}), {13, 0}, 3},
      {"ellipse minor axis", ellipse({0, 0}, {10, 4}), {0, -6}, 2},
      {"tapered wide end", taperedCapsule({0, 0}, {20, 0}, 5, 1), {-8, 0}, 3},
      {"tapered narrow end", taperedCapsule({0, 0}, {20, 0}, 5, 1), {24, 0}, 3},
      {"subtracted hole", subtract(circle({0, 0}, 10), circle({0, 0}, 4)), {0, 0}, 4},
      {"mirrored", mirrorX(circle({2, 0}, 1), 5), {9, 0}, 0},
      {"scaled", scale(circle({1, 0}, 1), 3, {0, 0}), {3, 0}, -3},
      {"turned", rotate(capsule({0, 0}, {10, 0}, 1), kPi / 2, {0, 0}), {0, 10}, -1},
  };
  for (const auto& c : cases) EXPECT_NEAR(c.shape(c.p), c.distance, 1e-3f) << c.name;
}

// The rasteriser skips a pixel when its centre is more than a pixel away from every edge; that
// is only safe while no shape changes faster than distance does.
TEST(Sdf, NoShapeChangesFasterThanDistance) {
  for (const Named& n : everyKind()) {
    // Seeding anew for each shape gives them all the same pairs, so adding or reordering samples
    // does not change what the others are tested with.
    Rng rng(7);
    for (int i = 0; i < 4000; ++i) {
      const Vec2 p{rng.range(-10, 40), rng.range(-10, 40)};
      const Vec2 q = p + Vec2{rng.range(-1.5f, 1.5f), rng.range(-1.5f, 1.5f)};
      const float change = std::fabs(n.shape(p) - n.shape(q));
      ASSERT_LE(change, length(p - q) * 1.02f + 1e-4f) << n.name << " at " << p.x << "," << p.y;
    }
  }
}

TEST(Sdf, InsideLiesWithinTheBounds) {
  for (const Named& n : everyKind()) {
    const Box b = n.shape.bounds();
    // Quarter steps are exact in float, so the counters do not drift. The check runs one way only:
    // bounds that are too large pass, bounds that cut off part of the inside fail.
    for (float y = -20; y < 60; y += 0.25f) {
      for (float x = -20; x < 60; x += 0.25f) {
        if (n.shape({x, y}) < 0.0f) {
          ASSERT_TRUE(x >= b.x0 && x <= b.x1 && y >= b.y0 && y <= b.y1) << n.name << " at " << x << "," << y;
        }
      }
    }
  }
}

TEST(Sdf, CombinatorsFollowSetRules) {
  using namespace sdf;
  // The circles overlap from x = 1 to x = 5 on the axis, so (3, 0) lies in both, while (-3, 0) and
  // (9, 0) each lie 4 outside the other circle.
  const Shape a = circle({0, 0}, 5);
  const Shape b = circle({6, 0}, 5);
  const Vec2 onlyA{-3, 0};
  const Vec2 both{3, 0};
  const Vec2 onlyB{9, 0};
  EXPECT_LT(unite(a, b)(onlyA), 0);
  EXPECT_LT(unite(a, b)(onlyB), 0);
  EXPECT_LT(intersect(a, b)(both), 0);
  EXPECT_GT(intersect(a, b)(onlyA), 0);
  EXPECT_LT(subtract(a, b)(onlyA), 0);
  EXPECT_GT(subtract(a, b)(both), 0);
  // The smooth union fills the waist between the two circles, the plain one does not.
  const Shape far = circle({11, 0}, 5);
  // The point is sqrt(5.5 * 5.5 + 4.8 * 4.8) = 7.3 from both centres, so the plain union gives 2.3
  // and the smooth one must give less.
  EXPECT_LT(smoothUnite(a, far, 4)({5.5f, 4.8f}), unite(a, far)({5.5f, 4.8f}));
}

}  // namespace
}  // namespace art
