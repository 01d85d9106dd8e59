#include <gtest/gtest.h>

#include "core/Png.h"
#include "core/Raster.h"

namespace art {
namespace {

constexpr Rgba kRed = rgb8(200, 40, 40);

Canvas scene() {
  Canvas c(48, 40);
  draw(c, sdf::roundedBox({20, 22}, {14, 9}, 4), solid(hex("#4a90d9"), 3));
  draw(c, sdf::circle({30.3f, 14.7f}, 9.2f), solid(kRed, 3));
  draw(c, sdf::cubicBezier({4, 36}, {14, 20}, {30, 44}, {44, 30}, 1.5f), flat(palette::ink));
  drawShadow(c, {24, 34}, {16, 4});
  return c;
}

TEST(Raster, AntiAliasedEdgeHasPartialCoverage) {
  const struct {
    const char* name;
    Shape shape;
  } cases[] = {
      {"circle", sdf::circle({16, 16}, 10.3f)},
      {"turned box", sdf::roundedBox({16, 16}, {9, 5}, 1, 0.4f)},
      {"polygon", sdf::polygon({{3, 4}, {29, 9}, {12, 28}})},
  };
  for (const auto& c : cases) {
    Canvas canvas(32, 32);
    draw(canvas, c.shape, flat(palette::white));
    int partial = 0;
    int full = 0;
    for (int y = 0; y < 32; ++y) {
      for (int x = 0; x < 32; ++x) {
        const float a = canvas.at(x, y).a;
        if (a > 0.02f && a < 0.98f) ++partial;
        if (a >= 0.999f) ++full;
      }
    }
    EXPECT_GT(partial, 10) << c.name;
    EXPECT_GT(full, 20) << c.name;
  }
}

TEST(Raster, CoverageIsTheCoveredFraction) {
  // A box edge through the middle of column 10 covers exactly half of it; one through a
  // quarter of row 5 covers a quarter.
  Canvas canvas(20, 20);
  draw(canvas, sdf::roundedBox({5.25f, 10.0f}, {5.25f, 4.75f}, 0), flat(palette::white));
  EXPECT_FLOAT_EQ(canvas.at(5, 10).a, 1.0f);
  EXPECT_FLOAT_EQ(canvas.at(10, 10).a, 0.5f);
  EXPECT_FLOAT_EQ(canvas.at(5, 5).a, 0.75f);
  EXPECT_FLOAT_EQ(canvas.at(11, 10).a, 0.0f);
}

TEST(Raster, NothingIsDrawnOutsideTheShapeBounds) {
  Canvas canvas(64, 64);
  const Shape s = sdf::unite(sdf::circle({20, 20}, 7), sdf::capsule({25, 30}, {40, 44}, 3));
  draw(canvas, s, solid(kRed, 2));
  const Box b = s.bounds().grown(2.0f + 1.0f);  // the outline lies around the shape
  for (int y = 0; y < 64; ++y) {
    for (int x = 0; x < 64; ++x) {
      if (x + 1 < b.x0 || x > b.x1 || y + 1 < b.y0 || y > b.y1) {
        ASSERT_EQ(canvas.at(x, y).a, 0.0f) << x << "," << y;
      }
    }
  }
}

TEST(Raster, OutlineBandUsesTheOutlineColour) {
  Canvas canvas(40, 40);
  draw(canvas, sdf::circle({20, 20}, 15), solid(kRed, 3));
  // The outline is a band around the shape: 1.5 px outside its edge, on the left, is ink.
  const Premul band = canvas.at(3, 20);
  EXPECT_FLOAT_EQ(band.a, 1.0f);
  EXPECT_NEAR(band.r, palette::ink.r, 1e-4f);
  EXPECT_NEAR(band.g, palette::ink.g, 1e-4f);
  EXPECT_NEAR(band.b, palette::ink.b, 1e-4f);
  // The centre: the fill's base colour; and the fill reaches the shape's own edge.
  EXPECT_NEAR(canvas.at(20, 20).r, kRed.r, 1e-4f);
  EXPECT_GT(canvas.at(6, 20).r, 0.5f);
  EXPECT_EQ(canvas.at(1, 20).a, 0.0f);
}

float brightness(const Premul& p) { return p.r + p.g + p.b; }

TEST(Raster, LightComesFromTheTopLeft) {
  Canvas canvas(64, 64);
  draw(canvas, sdf::circle({32, 32}, 28), solid(kRed, 3));
  const float topLeft = brightness(canvas.at(16, 16));
  const float centre = brightness(canvas.at(32, 32));
  const float bottomRight = brightness(canvas.at(49, 49));
  EXPECT_GT(topLeft, centre);
  EXPECT_LT(bottomRight, centre);
  // The shaded tone is a darker red, not black or grey.
  const Premul dark = canvas.at(49, 49);
  EXPECT_GT(dark.r, 2.0f * dark.g);
  EXPECT_GT(dark.r, 0.4f * kRed.r);
}

TEST(Raster, ShadowIsAQuarterOpaqueAtItsCentreAndFadesOut) {
  Canvas canvas(40, 20);
  drawShadow(canvas, {20, 10}, {16, 6});
  EXPECT_NEAR(canvas.at(20, 10).a, 0.25f, 0.01f);
  EXPECT_LT(canvas.at(34, 10).a, 0.1f);
  EXPECT_EQ(canvas.at(38, 10).a, 0.0f);
}

TEST(Raster, TwoRendersGiveIdenticalBytes) {
  const Canvas a = scene();
  const Canvas b = scene();
  EXPECT_EQ(a.toRgba8(), b.toRgba8());
  EXPECT_EQ(encodePng(a), encodePng(b));
}

}  // namespace
}  // namespace art
