#include "graphics/SpriteBatch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

const float kUv[8] = {0, 0, 1, 0, 1, 1, 0, 1};
const float kWhite[4] = {1, 1, 1, 1};
const float kSeeThrough[4] = {1, 1, 1, 0.5f};

TEST(SpriteBatch, OnlyAQuadWhollyOutsideTheViewIsCulled) {
  // The view maps world x and y in [-10, 10] onto the frame.
  const Mat3 camera = Mat3::Scale(0.1f, 0.1f);
  const struct {
    Vec3 position;
    Vec3 size;
    float degrees;
    bool visible;
  } cases[] = {
      {{0, 0, 0}, {2, 2, 1}, 0, true},
      {{10.9f, 0, 0}, {2, 2, 1}, 0, true},     // overlaps the right edge
      {{11.1f, 0, 0}, {2, 2, 1}, 0, false},    // just past it
      {{0, -11.1f, 0}, {2, 2, 1}, 0, false},
      {{-11.1f, 11.1f, 0}, {2, 2, 1}, 0, false},
      {{11.1f, 0, 0}, {2, 2, 1}, 45, true},    // the turned square reaches back in
      {{0, 0, 0}, {40, 40, 1}, 0, true},       // covers the whole view
      {{500, 500, 0}, {4, 1, 1}, 0, false},    // a hidden menu item
  };
  for (const auto& c : cases) {
    EXPECT_EQ(SpriteBatch::Visible(camera, SpriteTransform(c.position, c.size, c.degrees)),
              c.visible)
        << c.position.x << ", " << c.position.y << " at " << c.degrees;
  }
}

TEST(SpriteBatch, OnlyNeighboursSharingTextureProgramAndOpacityShareADraw) {
  SpriteBatch batch;
  const Mat3 place = Mat3::Identity();
  const Mat3 away = Mat3::Translation(5, 0);
  const struct {
    unsigned program;
    unsigned texture;
    bool opaque;
    const float* tint;
    const Mat3* transform;
  } sprites[] = {
      {1, 7, false, kWhite, &place},      // run 1
      {1, 7, false, kWhite, &place},      //   joins it
      {1, 7, false, kWhite, &away},       //   culled: no quad
      {1, 8, false, kWhite, &place},      // run 2: another texture
      {1, 7, false, kWhite, &place},      // run 3: back to the first, but not its neighbour
      {2, 7, false, kWhite, &place},      // run 4: another program
      {2, 7, true, kWhite, &place},       // run 5: opaque
      {2, 7, true, kSeeThrough, &place},  // run 6: the tint makes it see-through
  };
  for (const auto& s : sprites) {
    batch.Add(s.program, s.texture, s.opaque, *s.transform, kUv, s.tint);
  }
  EXPECT_EQ(batch.Pending(), 7u);
  EXPECT_EQ(batch.PendingRuns(), 6u);
  batch.Flush();
  EXPECT_EQ(batch.Pending(), 0u);
  EXPECT_EQ(batch.PendingRuns(), 0u);

  batch.oneByOne = true;
  for (const auto& s : sprites) {
    batch.Add(s.program, s.texture, s.opaque, *s.transform, kUv, s.tint);
  }
  EXPECT_EQ(batch.Pending(), 8u);
  EXPECT_EQ(batch.PendingRuns(), 8u);
}

TEST(SpriteBatch, QueuedDrawingRunsInItsPlaceAndSplitsTheRun) {
  SpriteBatch batch;
  std::string order;
  batch.Then([&] { order += "a"; });
  batch.Add(1, 7, false, Mat3::Identity(), kUv, kWhite);
  batch.Then([&] { order += "b"; });
  batch.Then([&] { order += "c"; });
  batch.Add(1, 7, false, Mat3::Identity(), kUv, kWhite);
  EXPECT_EQ(batch.PendingRuns(), 2u);
  EXPECT_EQ(order, "");
  batch.Flush();
  EXPECT_EQ(order, "abc");
  batch.Flush();
  EXPECT_EQ(order, "abc") << "a flush empties the queue";
}

}  // namespace
