// Making the GL context: a window that cannot take one is reported with the message box text and
// the game runs on without drawing.
#include <SDL.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "engine/System.h"
#include "graphics/FrameCapture.h"
#include "graphics/Graphics.h"
#include "graphics/Model.h"
#include "platform/MessageBox.h"
#include "support/WindowStub.h"

namespace {

// Gives the engine a hidden SDL window created without the OpenGL flag, so Initialize ends without
// a context, then checks that a model can still be made, updates still run and a requested frame
// comes back empty. Stdout is captured from before the engine is built until after it is
// destroyed, and searched last.
TEST(GraphicsContextTest, AWindowWithoutOpenGlIsReportedAndNothingIsDrawn) {
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  SDL_Window* window = SDL_CreateWindow("no GL", 0, 0, 320, 200, SDL_WINDOW_HIDDEN);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  gMessageBoxesEnabled = false;
  testing::internal::CaptureStdout();
  {
    Engine engine;
    engine.AddSystem(new WindowStub(window));
    auto* graphics = new Graphics();
    engine.AddSystem(graphics);
    graphics->Initialize();
    EXPECT_FALSE(graphics->HasContext());
    Model* model = graphics->CreateModel("Source Files/Assets/Textures/Test/Red.png", "Red",
                                         nullptr, 0);
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->imageWidth, 64);
    FrameImage image;
    // A width planted before the request: finding 0 afterwards proves the capture was written to,
    // not left untouched.
    image.width = 5;
    RequestFrameCapture(&image);
    for (int i = 0; i < 3; ++i) graphics->Update(0.0167f);
    EXPECT_EQ(image.width, 0) << "an empty capture, not a stale one";
    EXPECT_TRUE(image.rgba.empty());
  }
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Unable to set pixel format"), std::string::npos) << out;
  // Destroyed after the engine's scope has closed, since the stub was built around this raw
  // pointer.
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
