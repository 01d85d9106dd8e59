// The computer player's map of the arena: butted platform pieces read as one surface, and the
// way between surfaces goes by hops the reach rule allows, around a trap when there is a way.
#include "gameplay/CpuRoutes.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(CpuRoutes, ButtedPiecesAtOneHeightAreOneSurface) {
  const std::vector<Surface> merged = MergeSurfaces({{-2.0f, 0.0f, -8.0f},
                                                     {0.0f, 4.0f, -8.0f},
                                                     {5.0f, 6.0f, -8.0f},
                                                     {-1.0f, 1.0f, -3.0f}});
  ASSERT_EQ(merged.size(), 3u);
  EXPECT_FLOAT_EQ(merged[0].left, -2.0f);
  EXPECT_FLOAT_EQ(merged[0].right, 4.0f);
  EXPECT_FLOAT_EQ(merged[1].left, 5.0f);
  EXPECT_FLOAT_EQ(merged[2].top, -3.0f);
}

TEST(CpuRoutes, OneHopIsTheReachRule) {
  const Surface floor{-10.0f, 10.0f, -8.0f};
  struct Case {
    Surface to;
    bool reached;
  };
  const Case cases[] = {
      {{-1.0f, 1.0f, -5.0f}, true},    // 3 up, right above
      {{-1.0f, 1.0f, -4.9f}, false},   // 3.1 up: too high
      {{13.0f, 14.0f, -6.0f}, true},   // 3 aside
      {{13.5f, 14.0f, -6.0f}, false},  // 3.5 aside
      {{13.5f, 14.0f, -9.0f}, true},   // lower: more time to drift aside
  };
  for (const Case& c : cases) EXPECT_EQ(OneHop(floor, c.to), c.reached) << c.to.left << " " << c.to.top;
}

TEST(CpuRoutes, TheWayGoesByHopsAndAroundACostlySurface) {
  // 0: home; 1 and 2: two ways up to 3, the goal, which is out of one jump from home.
  const std::vector<Surface> surfaces = {{-9.0f, -5.0f, -7.0f},
                                         {-4.0f, -2.0f, -5.0f},
                                         {-7.0f, -6.0f, -4.5f},
                                         {-5.0f, -3.0f, -2.0f}};
  EXPECT_EQ(NextSurface(surfaces, 0, 3), 1);
  EXPECT_EQ(NextSurface(surfaces, 0, 3, {0.0f, 2.5f, 0.0f, 0.0f}), 2) << "around the trap";
  EXPECT_EQ(NextSurface(surfaces, 0, 1), 1);
  EXPECT_EQ(NextSurface(surfaces, 2, 2), 2);
  const std::vector<Surface> apart = {{-9.0f, -5.0f, -7.0f}, {5.0f, 9.0f, 2.0f}};
  EXPECT_EQ(NextSurface(apart, 0, 1), 0) << "out of reach: stay";
}

}  // namespace
