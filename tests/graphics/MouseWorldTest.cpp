/*
 * Drives a real window with synthetic mouse events and checks the cursor in client pixels and in
 * world units. The client area maps to -10 to 10 on both axes whatever its size, with y flipped
 * because client y grows downwards: the top-left corner is (-10, 10).
 */
#include "graphics/MouseWorld.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "platform/InputState.h"
#include "platform/WindowsSystem.h"
#include "support/SdlEvents.h"
#include "support/WindowTestbed.h"

namespace {

TEST(MouseWorld, MousePositionFollowsTheCursorWindowedAndFullScreen) {
  WindowTestbed bed;
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  struct Case {
    bool fullScreen;
    float fx, fy;  // cursor as a fraction of the client size
    float wx, wy;
  };
  const Case cases[] = {
      {false, 0.5f, 0.5f, 0, 0},   {false, 0, 0, -10, 10},  {false, 1, 1, 10, -10},
      {false, 1, 0.5f, 10, 0},     {true, 0.5f, 0.5f, 0, 0}, {true, 0, 1, -10, -10},
      {true, 1, 0, 10, 10},
  };
  for (const Case& c : cases) {
    // Toggles only when the window is not yet in the mode the case needs, since the message flips
    // the current mode.
    if (c.fullScreen != (bed.windows->windowed == 0)) {
      Message toggle(MSG_TOGGLE_FULLSCREEN);
      bed.engine->SendToSystem("Windows", &toggle);
    }
    const int w = c.fullScreen ? desktop.w : 1280;
    const int h = c.fullScreen ? desktop.h : 720;
    PushMouseMotion(static_cast<int>(c.fx * w), static_cast<int>(c.fy * h));
    // The queued motion has to be processed by a step before the position is read.
    bed.Step();
    const Vec3 client = GetMouseClientPosition();
    EXPECT_EQ(client.x, static_cast<float>(static_cast<int>(c.fx * w)));
    EXPECT_EQ(client.z, 1.0f);
    const Vec3 world = GetMouseWorldPosition();
    EXPECT_NEAR(world.x, c.wx, 1e-3f) << c.fullScreen << " " << c.fx << "," << c.fy;
    EXPECT_NEAR(world.y, c.wy, 1e-3f) << c.fullScreen << " " << c.fx << "," << c.fy;
  }
}

}  // namespace
