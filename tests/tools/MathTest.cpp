// The generator's own transcendental functions must agree with the C library to far below what
// an 8-bit pixel can show, over the ranges recipes use.
#include <gtest/gtest.h>

#include <cmath>

#include "core/Math.h"

namespace art {
namespace {

TEST(DetMath, TrigonometryMatchesTheLibrary) {
  for (double x = -40.0; x <= 40.0; x += 0.0137) {
    EXPECT_NEAR(detmath::sin(x), std::sin(x), 1e-12) << x;
    EXPECT_NEAR(detmath::cos(x), std::cos(x), 1e-12) << x;
  }
}

TEST(DetMath, Atan2CoversEveryQuadrant) {
  const double points[][2] = {{0.3, 1.0}, {1.0, 0.3}, {-0.2, 2.0}, {-5.0, -0.1}, {0.0, -1.0},
                              {1.0, 0.0}, {-1.0, 0.0}, {0.0, 1.0},  {3.0, -4.0}, {-1e-6, 1e3}};
  for (const auto& p : points) EXPECT_NEAR(detmath::atan2(p[0], p[1]), std::atan2(p[0], p[1]), 1e-12) << p[0] << "," << p[1];
  EXPECT_EQ(detmath::atan2(0.0, 0.0), 0.0);
}

TEST(DetMath, ExpLogAndPowMatchTheLibrary) {
  for (double x = -30.0; x <= 30.0; x += 0.071) EXPECT_NEAR(detmath::exp(x) / std::exp(x), 1.0, 1e-12) << x;
  for (double x = 1e-6; x <= 1e6; x *= 1.37) EXPECT_NEAR(detmath::log(x), std::log(x), 1e-12) << x;
  EXPECT_NEAR(detmath::pow(2.0, 10.0), 1024.0, 1e-9);
  EXPECT_NEAR(detmath::pow(0.5, 0.5), std::sqrt(0.5), 1e-12);
}

}  // namespace
}  // namespace art
