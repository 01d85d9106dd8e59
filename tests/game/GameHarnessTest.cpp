// The whole game driven through the harness: the input path from SDL's queue to the key table and
// the pads works with every system of the game registered.
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/System.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowsSystem.h"

namespace {

// The profiler's rows follow the order of the systems, so the window system also has to head the
// profiler's list. FindSystem answers null for a name it doesn't know, and the ten frames at the
// end show that nothing in a plain start clears running.
TEST(GameHarness, BuildsTheGameWithTheWindowSystemFirst) {
  GameHarness h;
  ASSERT_FALSE(h.engine().systems.empty());
  EXPECT_EQ(h.engine().systems.front()->GetName(), "Windows");
  EXPECT_EQ(h.engine().timings.profiler.front().label, ": Windows");
  ASSERT_NE(h.FindSystem("Windows"), nullptr);
  EXPECT_EQ(h.FindSystem("NoSuchSystem"), nullptr);
  EXPECT_NE(h.window(), nullptr);
  h.Step(10);
  EXPECT_TRUE(h.engine().running);
}

TEST(GameHarness, KeysTapsAndPadsReachTheGame) {
  GameHarness h;
  h.Step(2);
  // A tap is down for one frame and up in the next, so the table is read after each single Step:
  // 1, then 0.
  h.TapKey('W');
  h.Step();
  EXPECT_EQ(CurrentInput().keys[std::uint8_t{'W'}], 1);
  h.Step();
  EXPECT_EQ(CurrentInput().keys[std::uint8_t{'W'}], 0);

  h.MoveMouse(640, 360);
  h.PressMouse(SDL_BUTTON_LEFT);
  h.Step();
  EXPECT_EQ(CurrentInput().keys[VK_LBUTTON], 1);
  EXPECT_EQ(GetMouseClientPosition().x, 640.0f);
  h.ReleaseMouse(SDL_BUTTON_LEFT);
  h.Step();
  EXPECT_EQ(CurrentInput().keys[VK_LBUTTON], 0);

  const int pad = h.AttachPad();
  h.Step();
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_Y, true);
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  h.SetPadAxis(pad, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  h.Step();
  // The pad is polled by hand before its fields are read, here and again after the detach, so the
  // checks see the state of this moment.
  CurrentInput().pads[0].Poll();
  EXPECT_EQ(CurrentInput().pads[0].down[static_cast<int>(GamepadButton::Y)], 1);
  EXPECT_EQ(CurrentInput().pads[0].state.Gamepad.sThumbLX, -30000);
  // The stick value passes through unscaled, while the trigger is reduced to a byte: SDL's full
  // 32767 arrives as 255.
  EXPECT_EQ(CurrentInput().pads[0].state.Gamepad.bRightTrigger, 255);
  h.DetachPad(pad);
  h.Step();
  CurrentInput().pads[0].Poll();
  // Y was never released, so the 0 shows that detaching a pad lets go of what it held.
  EXPECT_EQ(CurrentInput().pads[0].down[static_cast<int>(GamepadButton::Y)], 0);
}

TEST(GameHarness, ClosingTheWindowStopsTheGame) {
  GameHarness h;
  h.Step();
  SDL_Event close;
  SDL_zero(close);
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  // The event carries the id of the game's own window, and it is only acted on when the next Step
  // drains the queue.
  close.window.windowID = SDL_GetWindowID(h.window());
  h.PushEvent(close);
  h.Step();
  EXPECT_FALSE(h.engine().running);
}

}  // namespace

namespace {

TEST(GameHarness, CapturesTheFrameTheGameShows) {
  GameHarness h;
  h.Step(3);
  const FrameImage image = h.CaptureFrame();
  // InitGraphics serves as a question here: the window system fills in the current width and
  // height.
  InitGraphics size;
  h.engine().SendToSystem("Windows", &size);
  EXPECT_EQ(image.width, size.width);
  EXPECT_EQ(image.height, size.height);
  // Four bytes a pixel: a 1280 by 720 window gives 3,686,400. The cast comes first so the whole
  // product is computed in size_t.
  EXPECT_EQ(image.rgba.size(), static_cast<std::size_t>(size.width) * size.height * 4);
}

}  // namespace

namespace {

TEST(GameHarness, F11TakesTheWholeGameToFullScreenAndBack) {
  GameHarness h;
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  h.Step(2);
  struct Case {
    bool fullScreen;
    int width;
    int height;
  };
  // Both cases run on one game and in this order: the second press has to undo the first, so the
  // size must return to 1280 by 720.
  for (const Case& c : {Case{true, desktop.w, desktop.h}, Case{false, 1280, 720}}) {
    h.PressKey(VK_F11);
    h.Step(3);  // held: one switch
    h.ReleaseKey(VK_F11);
    h.Step();
    // SDL's desktop full screen flag includes the plain full screen bit, so a nonzero result
    // covers either kind.
    const bool fullScreen = (SDL_GetWindowFlags(h.window()) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
    EXPECT_EQ(fullScreen, c.fullScreen);
    InitGraphics size;
    h.engine().SendToSystem("Windows", &size);
    EXPECT_EQ(size.width, c.width);
    EXPECT_EQ(size.height, c.height);
    // The game draws at the new size from the next frame on.
    const FrameImage image = h.CaptureFrame();
    EXPECT_EQ(image.width, c.width) << c.fullScreen;
    EXPECT_EQ(image.height, c.height) << c.fullScreen;
  }
  EXPECT_TRUE(h.engine().running);
}

}  // namespace
