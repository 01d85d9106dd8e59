/*
 * Checks that a box outline is drawn only when an OpenGL context is current, and that its edges
 * land on the expected pixels in the given colour. The second fixture opens a small window with
 * its own context, and the test reads single pixels back after drawing.
 */
#include "graphics/BoxOutline.h"

#include <SDL.h>
#include <GL/gl.h>

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(BoxOutlineTest, DrawsNothingWithoutAContext) {
  ASSERT_EQ(SDL_GL_GetCurrentContext(), nullptr);
  EXPECT_FALSE(DrawBoxOutline(OutlineRect{-0.5f, -0.5f, 0.5f, 0.5f}, 1, 0, 0));
}

/// A small window with a compatibility context, as the game creates it; skipped without a display.
class BoxOutlineInContextTest : public ::testing::Test {
 protected:
  static constexpr int kSize = 64;

  // A skip returns from here at once and the test body does not run, but TearDown still does,
  // which is why it checks the window and context for null.
  void SetUp() override {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) GTEST_SKIP() << "no display: " << SDL_GetError();
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    window = SDL_CreateWindow("outline", 0, 0, kSize, kSize, SDL_WINDOW_OPENGL);
    if (!window) GTEST_SKIP() << "no window: " << SDL_GetError();
    context = SDL_GL_CreateContext(window);
    if (!context) GTEST_SKIP() << "no GL context: " << SDL_GetError();
    SDL_GL_MakeCurrent(window, context);
    glViewport(0, 0, kSize, kSize);
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
  }
  void TearDown() override {
    if (context) {
      // The context is released before it is deleted, and the window goes last because the context
      // was created for it.
      SDL_GL_MakeCurrent(window, nullptr);
      SDL_GL_DeleteContext(context);
    }
    if (window) SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }

  std::array<unsigned char, 4> PixelAt(int x, int y) {
    std::array<unsigned char, 4> rgba{};
    // The buffers are never swapped, so the drawing is still in the back buffer. Rows count from
    // the bottom, which makes row 16 the lower edge.
    glReadBuffer(GL_BACK);
    glReadPixels(x, y, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    return rgba;
  }

  SDL_Window* window = nullptr;
  SDL_GLContext context = nullptr;
};

TEST_F(BoxOutlineInContextTest, DrawsTheFourEdgesInTheGivenColour) {
  // With the default matrices the coordinates are clip coordinates; these edges fall on the
  // centres of pixel rows and columns 16 and 47.
  const float edge = 16.5f / 32.0f - 1.0f;
  // The edge value is 16.5 / 32 - 1 = -0.484375, and its mirror image maps back to (0.484375 + 1)
  // * 32 = 47.5, the centre of pixel 47.
  ASSERT_TRUE(DrawBoxOutline(OutlineRect{edge, edge, -edge, -edge}, 1.0f, 0.0f, 0.0f));
  glFinish();
  const std::array<unsigned char, 4> red{255, 0, 0, 255};
  const std::array<unsigned char, 4> black{0, 0, 0, 255};
  EXPECT_EQ(PixelAt(32, 16), red) << "bottom";
  EXPECT_EQ(PixelAt(47, 32), red) << "right";
  EXPECT_EQ(PixelAt(32, 47), red) << "top";
  EXPECT_EQ(PixelAt(16, 32), red) << "left";
  EXPECT_EQ(PixelAt(32, 32), black) << "inside";
  EXPECT_EQ(PixelAt(5, 5), black) << "outside";
}

}  // namespace
