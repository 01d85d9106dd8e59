#include "graphics/Camera.h"

#include <gtest/gtest.h>

namespace {

TEST(Camera, TheStartViewShowsMinusTenToTen) {
  const Camera camera;
  const float expected[9] = {0.1f, 0, 0, 0, 0.1f, 0, 0, 0, 1};
  for (int i = 0; i < 9; ++i) EXPECT_FLOAT_EQ(camera.view.m[i], expected[i]) << i;
  // The centre of a sprite at world (10, 10) lands on clip space's top-right corner.
  const Mat3 clip = camera.view * SpriteTransform({10, 10, 0}, {1, 1, 0}, 0.0f);
  const Vec3 centre = Transform(clip, 0, 0);
  EXPECT_FLOAT_EQ(centre.x, 1.0f);
  EXPECT_FLOAT_EQ(centre.y, 1.0f);
}

TEST(Camera, TheViewUndoesPositionAndAngleThenZooms) {
  Camera camera;
  camera.positionX = 2;
  camera.positionY = -1;
  camera.zoom = 0.5f;
  camera.angle = 3.1415927f / 2;
  camera.BuildView();
  // The camera's position is the view's centre; its angle turns the world the other way.
  const Vec3 centre = Transform(camera.view, 2, -1);
  EXPECT_NEAR(centre.x, 0.0f, 1e-6f);
  EXPECT_NEAR(centre.y, 0.0f, 1e-6f);
  const Vec3 up = Transform(camera.view, 2, 1);  // two units above the centre
  EXPECT_NEAR(up.x, 1.0f, 1e-6f);
  EXPECT_NEAR(up.y, 0.0f, 1e-6f);
}

}  // namespace
