#include <gtest/gtest.h>

#include "core/Canvas.h"

namespace art {
namespace {

TEST(Canvas, OverCompositesPremultipliedColour) {
  Canvas c(1, 1);
  c.fill(rgb8(0, 0, 0));
  c.blend(0, 0, premul(palette::white, 0.5f));
  const std::vector<uint8_t> px = c.toRgba8();
  EXPECT_EQ(px[0], 128);
  EXPECT_EQ(px[3], 255);
}

TEST(Canvas, StraightAlphaKeepsTheColourOfAFaintPixel) {
  Canvas c(1, 1);
  c.blend(0, 0, premul(rgb8(255, 0, 0), 0.25f));
  const std::vector<uint8_t> px = c.toRgba8();
  EXPECT_EQ(px[0], 255);
  EXPECT_EQ(px[1], 0);
  EXPECT_EQ(px[3], 64);
}

TEST(Canvas, EmptyPixelsBorrowTheColourOfNearbyOnes) {
  // The game filters textures linearly; an empty pixel next to a white one must be white too,
  // or the white edge turns grey.
  Canvas c(16, 1);
  c.at(0, 0) = premul(palette::white);
  const std::vector<uint8_t> px = c.toRgba8();
  for (int x = 1; x <= 4; ++x) {
    EXPECT_EQ(px[static_cast<size_t>(x) * 4], 255) << x;
    EXPECT_EQ(px[static_cast<size_t>(x) * 4 + 3], 0) << x;
  }
  EXPECT_EQ(px[15 * 4], 0);
}

TEST(Canvas, PlaceCopiesAndClips) {
  Canvas frame(4, 4);
  frame.fill(rgb8(0, 255, 0));
  Canvas sheet(6, 6);
  sheet.place(frame, 4, 4);
  EXPECT_EQ(sheet.at(3, 3).a, 0.0f);
  EXPECT_EQ(sheet.at(5, 5).g, 1.0f);
}

}  // namespace
}  // namespace art
