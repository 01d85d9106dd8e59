/*
 * Fixes the rules of the axis-aligned box: overlap, bounds, point containment, sizing and
 * movement. Most boxes come from the Box helper, which takes a centre and full sizes, and Circle
 * supplies a shape of another class. Edges count as part of a box, and z is ignored for overlap
 * and containment.
 */
#include "physics/Shape.h"

#include <gtest/gtest.h>

namespace {

// Its own Intersects returns false, so a true result against a box must come from how AAB treats
// shapes of another kind.
class Circle : public Shape {
 public:
  bool ContainsPoint(const Vec3&) const override { return false; }
  bool Intersects(const Shape&) const override { return false; }
  Vec3 GetCenter() const override { return {}; }
  Bounds GetBounds() const override { return {}; }
  void Translate(const Vec3&) override {}
  void SetSize(float, float, float) override {}
};

// SetSize replaces the extents given to the constructor and takes full sizes, so Box(0, 0, 4, 4)
// runs from -2 to 2 on both axes.
AAB Box(float x, float y, float w, float h, float z = 0.0f) {
  AAB box({x, y, z}, {0.5f, 0.5f, 0.0f});
  box.SetSize(w, h, 1.0f);
  return box;
}

struct OverlapCase {
  const char* what;
  AAB a;
  AAB b;
  bool expected;
};

TEST(AABTest, OverlapTable) {
  // In the last row a width of -2 must act like 2: the box covers -1 to 1 and so meets the small
  // one at 0.8 to 1.0.
  const OverlapCase cases[] = {
      {"apart in x", Box(0, 0, 1, 1), Box(1.5f, 0, 1, 1), false},
      {"apart in y", Box(0, 0, 1, 1), Box(0, -1.01f, 1, 1), false},
      {"touching edges", Box(0, 0, 1, 1), Box(1, 0, 1, 1), true},
      {"touching corners", Box(0, 0, 1, 1), Box(1, 1, 1, 1), true},
      {"one inside the other", Box(0, 0, 4, 4), Box(0.5f, 0.5f, 1, 1), true},
      {"same x and y, far apart in z", Box(0, 0, 1, 1, 0), Box(0, 0, 1, 1, 100), true},
      {"negative width", Box(0, 0, -2, 1), Box(0.9f, 0, 0.2f, 0.2f), true},
  };
  for (const OverlapCase& c : cases) {
    EXPECT_EQ(c.a.Intersects(c.b), c.expected) << c.what;
    EXPECT_EQ(c.b.Intersects(c.a), c.expected) << c.what << " (swapped)";
  }
}

TEST(AABTest, AnotherKindOfShapeCountsAsTouching) {
  EXPECT_TRUE(Box(0, 0, 1, 1).Intersects(Circle()));
}

TEST(AABTest, NegativeSizeStillGivesOrderedBounds) {
  // Around x = 1 a width of -4 puts the raw edges at 3 and -1, which must come out swapped as min
  // -1 and max 3.
  const Bounds b = Box(1, 2, -4, -2).GetBounds();
  EXPECT_FLOAT_EQ(b.min.x, -1.0f);
  EXPECT_FLOAT_EQ(b.max.x, 3.0f);
  EXPECT_FLOAT_EQ(b.min.y, 1.0f);
  EXPECT_FLOAT_EQ(b.max.y, 3.0f);
}

TEST(AABTest, SizeIsFullWidthAndHeightAndIgnoresDepth) {
  AAB box({0, 0, 0}, {0.5f, 0.5f, 0.0f});
  box.SetSize(3.0f, 1.0f, 7.0f);
  EXPECT_EQ(box.halfExtents, (Vec3{1.5f, 0.5f, 0.0f}));
}

TEST(AABTest, ContainsPointIncludesEdgesAndIgnoresZ) {
  const AAB box = Box(0, 0, 2, 2);
  EXPECT_TRUE(box.ContainsPoint({1.0f, 1.0f, 50.0f}));
  EXPECT_TRUE(box.ContainsPoint({-1.0f, 0.0f, 0.0f}));
  EXPECT_FALSE(box.ContainsPoint({1.001f, 0.0f, 0.0f}));
  EXPECT_FALSE(box.ContainsPoint({0.0f, -1.001f, 0.0f}));
}

TEST(AABTest, MovesButDoesNotRotate) {
  AAB box = Box(0, 0, 2, 1);
  // A real quarter turn would make this box 1 wide and 2 high, but the bounds below are still 2 by
  // 1.
  box.SetRotationDegrees(90.0f);
  box.Translate({1.0f, 2.0f, 0.0f});
  const Bounds b = box.GetBounds();
  EXPECT_FLOAT_EQ(b.min.x, 0.0f);
  EXPECT_FLOAT_EQ(b.max.x, 2.0f);
  EXPECT_FLOAT_EQ(b.min.y, 1.5f);
  EXPECT_FLOAT_EQ(b.max.y, 2.5f);
  box.SetPosition({5.0f, 5.0f, 0.0f});
  EXPECT_EQ(box.GetCenter(), (Vec3{5.0f, 5.0f, 0.0f}));
}

}  // namespace
