/*
 * Checks the 3x3 matrix helpers element by element and by moving points through them. Matrices are
 * stored column by column and multiply column vectors, so in a product the right-hand factor acts
 * first.
 */
#include "graphics/Mat3.h"

#include <gtest/gtest.h>

namespace {

void ExpectMatrix(const Mat3& m, const float (&expected)[9], float tolerance = 1e-6f) {
  for (int i = 0; i < 9; ++i) EXPECT_NEAR(m.m[i], expected[i], tolerance) << "index " << i;
}

TEST(Mat3, BuildingBlocksAreColumnMajor) {
  ExpectMatrix(Mat3::Identity(), {1, 0, 0, 0, 1, 0, 0, 0, 1});
  ExpectMatrix(Mat3::Translation(3, -4), {1, 0, 0, 0, 1, 0, 3, -4, 1});
  ExpectMatrix(Mat3::Scale(2, 5), {2, 0, 0, 0, 5, 0, 0, 0, 1});
  ExpectMatrix(Mat3::Rotation(3.1415927f / 2), {0, 1, 0, -1, 0, 0, 0, 0, 1});
  // At takes row then column, so (0, 2) is array element 6.
  EXPECT_EQ(Mat3::Translation(3, -4).At(0, 2), 3.0f);
  EXPECT_EQ(Mat3::Translation(3, -4).At(1, 2), -4.0f);
}

TEST(Mat3, ProductAndPreMultiplyComposeForColumnVectors) {
  const Mat3 t = Mat3::Translation(1, 2);
  const Mat3 s = Mat3::Scale(3, 4);
  // T * S scales first: (1, 1) -> (3, 4) -> (4, 6).
  const Vec3 p = Transform(t * s, 1, 1);
  EXPECT_EQ(p, Vec3(4, 6, 1));
  Mat3 m = s;
  m.PreMultiply(t);  // m <- t * m
  ExpectMatrix(m, {3, 0, 0, 0, 4, 0, 1, 2, 1});
  // Here the translation happens first and is scaled as well, so (1, 2) ends up as (3, 8).
  ExpectMatrix(Product(s, t), {3, 0, 0, 0, 4, 0, 3, 8, 1});
}

// The angle is in degrees, unlike Mat3::Rotation, which takes radians. The z of position and scale
// does not reach the matrix.
TEST(Mat3, SpriteTransformScalesThenRotatesThenTranslates) {
  ExpectMatrix(SpriteTransform({3, 4, 0}, {2, 1, 0}, 90.0f), {0, 2, 0, -1, 0, 0, 3, 4, 1});
  // A negative scale mirrors; the matrix is built the same way.
  ExpectMatrix(SpriteTransform({0, 0, 0}, {-1, 2, 0}, 0.0f), {-1, 0, 0, 0, 2, 0, 0, 0, 1});
  const Vec3 corner = Transform(SpriteTransform({0, 0, 0}, {-1, 1, 0}, 0.0f), 0.5f, 0.5f);
  EXPECT_EQ(corner, Vec3(-0.5f, 0.5f, 1.0f));
}

}  // namespace
