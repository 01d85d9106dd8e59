/*
 * Covers three parts of input handling: the latch that lets a key trigger once per press, the
 * start-up probe for controllers, and the conversion of mouse positions to world positions. The
 * key test writes keys and keyLatch in the engine's input record by hand, in place of real window
 * messages. The mouse tests first check ClientToWorld against the edges of the view and then
 * against a fixed-factor formula at the two sizes that formula suits.
 */
#include "platform/InputState.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/Engine.h"
#include "platform/Platform.h"
#include "platform/VirtualKeys.h"

namespace {

TEST(InputState, EachKeyTriggersOncePerPressWhateverOtherKeysDo) {
  Engine engine;
  InputState& input = engine.records.Get<InputState>();
  input.keys[VK_RETURN] = 1;
  input.keys[std::uint8_t{'A'}] = 1;
  // A successful query latches the key, so the next one fails although the key is still down. Each
  // key has its own latch.
  EXPECT_TRUE(IsKeyTriggered(VK_RETURN));
  EXPECT_FALSE(IsKeyTriggered(VK_RETURN));
  EXPECT_TRUE(IsKeyTriggered('A'));  // Enter's taken press does not hide it
  EXPECT_FALSE(IsKeyTriggered('A'));
  EXPECT_FALSE(IsKeyTriggered('B'));  // up: false, and nothing is taken
  EXPECT_EQ(input.keyLatch[std::uint8_t{'B'}], 0);
  // Enter's release (as the window procedure makes it) arms Enter again, and only Enter.
  input.keys[VK_RETURN] = 0;
  input.keyLatch[VK_RETURN] = 0;
  input.keys[VK_RETURN] = 1;
  EXPECT_TRUE(IsKeyTriggered(VK_RETURN));
  EXPECT_FALSE(IsKeyTriggered('A'));
  // A key code of 256 is the first that no longer fits in a byte. Codes outside the range must
  // answer false without touching the arrays.
  for (int vk : {-1, 256, 100000}) EXPECT_FALSE(IsKeyTriggered(vk));
}

TEST(InputState, ProbesBothPadsOnceWithItsOwnLines) {
  struct Case {
    int pads;
    const char* output;
  };
  for (const Case& c : {Case{0, ""}, Case{1, "Controller 1 connected! \n"},
                        Case{2, "Controller 1 connected! \nController 2 connected! \n"}}) {
    // The platform is started and stopped for each row, so pads attached for one row are not
    // counted in the next.
    ASSERT_TRUE(StartPlatform());
    for (int i = 0; i < c.pads; ++i) {
      ASSERT_GE(SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0), 0);
    }
    testing::internal::CaptureStdout();
    {
      // The engine is destroyed while stdout is still captured, so anything printed during its
      // teardown would fail the comparison too.
      Engine engine;
      OpenInputDevices();
    }
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.output) << c.pads;
    while (SDL_NumJoysticks() > 0) SDL_JoystickDetachVirtual(0);
    StopPlatform();
  }
}

/// The formula the mouse conversion replaces: right only for a 1280 x 720 window and a
/// 1920 x 1080 full screen.
Vec3 FixedFactorWorld(float x, float y, bool windowed, int width, int height) {
  const float sx = 0.1f, sy = 0.1f;
  // At the right edge of a 1280 window this gives 640 * 0.1 / 6.38 = 10.03, and at 1920 full
  // screen 960 * 0.1 * 0.104 = 9.98, both near the true view edge of 10.
  float wx = (x - width / 2.0f) * sx;
  float wy = -((y - height / 2.0f) * sy);
  if (windowed) {
    wx /= 6.38f;
    wy /= 3.553f;
  } else {
    wx *= 0.104f;
    wy *= 0.185f;
  }
  return {wx, wy, 1.0f};
}

TEST(InputState, ClientEdgesMapToTheViewEdgesAtAnySize) {
  struct Case {
    int width;
    int height;
  };
  for (const Case& c : {Case{1280, 720}, Case{1920, 1080}, Case{800, 600}, Case{3840, 1600}}) {
    const float w = static_cast<float>(c.width);
    const float h = static_cast<float>(c.height);
    struct Point {
      float x, y, wx, wy;
    };
    // A view scale of 0.1 puts the edges at 1 / 0.1 = 10 on both axes, whatever the window's
    // shape. The last point lies halfway from the centre to the right edge, hence 5.
    const Point points[] = {{w / 2, h / 2, 0, 0}, {0, 0, -10, 10},  {w, 0, 10, 10},
                            {0, h, -10, -10},     {w, h, 10, -10},  {w * 0.75f, h / 2, 5, 0}};
    for (const Point& p : points) {
      const Vec3 world = ClientToWorld(p.x, p.y, c.width, c.height, 0.1f, 0.1f, 0.0f, 0.0f);
      EXPECT_NEAR(world.x, p.wx, 1e-4f) << c.width << "x" << c.height << " at " << p.x;
      EXPECT_NEAR(world.y, p.wy, 1e-4f) << c.width << "x" << c.height << " at " << p.y;
      EXPECT_EQ(world.z, 1.0f);
    }
  }
  // A view that is not the game's: its own edges.
  const Vec3 corner = ClientToWorld(1280, 0, 1280, 720, 1.0f, 0.5f, 0.0f, 0.0f);
  // The edges are again the reciprocals of the scales: 1 / 1.0 = 1 across and 1 / 0.5 = 2 up.
  EXPECT_NEAR(corner.x, 1.0f, 1e-6f);
  EXPECT_NEAR(corner.y, 2.0f, 1e-6f);
  // Nothing to divide by.
  EXPECT_EQ(ClientToWorld(5, 5, 0, 720, 0.1f, 0.1f, 0, 0).x, 0.0f);
  // A zero width and a zero scale both have to yield 0 instead of an infinite or undefined
  // position.
  EXPECT_EQ(ClientToWorld(5, 5, 1280, 720, 0.0f, 0.1f, 0, 0).x, 0.0f);
}

TEST(InputState, AtTheDesignedSizesTheResultStaysCloseToTheFixedFactors) {
  // Across the view (20 world units) the two agree within 1%; horizontally within 1% of the value.
  for (bool windowed : {true, false}) {
    const int width = windowed ? 1280 : 1920;
    const int height = windowed ? 720 : 1080;
    for (float fx : {0.0f, 0.1f, 0.3f, 0.5f, 0.8f, 1.0f}) {
      for (float fy : {0.0f, 0.25f, 0.5f, 1.0f}) {
        const float x = fx * width, y = fy * height;
        const Vec3 ours = ClientToWorld(x, y, width, height, 0.1f, 0.1f, 0.0f, 0.0f);
        const Vec3 fixed = FixedFactorWorld(x, y, windowed, width, height);
        // The tolerance is 1% of the value but at least 0.01, since a purely relative limit would
        // shrink to nothing at the centre.
        EXPECT_NEAR(ours.x, fixed.x, 0.01f * std::max(1.0f, std::abs(fixed.x))) << windowed;
        // The vertical limit is 1% of the 20-unit view, or 0.2. At the top of a 720 window the
        // fixed factors give 36 / 3.553 = 10.13 against 10, which is more than 1% of the value
        // itself.
        EXPECT_NEAR(ours.y, fixed.y, 0.01f * 20.0f) << windowed;
      }
    }
  }
}

}  // namespace
