/*
 * Drives the window system through a WindowTestbed that each test builds anew. SDL events go into
 * the queue, Step runs the frames that consume them, and the outcome is read from the SDL window,
 * from the replies to messages, from the key and latch tables, and from what the overlay and
 * gameState systems recorded. A press counts once: IsKeyTriggered takes it, and that key's own
 * release has to come before it can trigger again.
 */
#include "platform/WindowsSystem.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "support/SdlEvents.h"
#include "support/WindowTestbed.h"

namespace {

TEST(WindowsSystem, WindowComesFromTheSettingsAndStartsWindowedForScreenModeZero) {
  WindowTestbed bed;
  EXPECT_EQ(bed.windows->windowed, 1);
  EXPECT_EQ(std::string(SDL_GetWindowTitle(bed.windows->windowHandle)), "Critter Arena");
  int w = 0, h = 0;
  SDL_GetWindowSize(bed.windows->windowHandle, &w, &h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
  // SDL_WINDOW_FULLSCREEN_DESKTOP includes the SDL_WINDOW_FULLSCREEN bit, so a zero result rules
  // out both kinds of full screen.
  EXPECT_EQ(SDL_GetWindowFlags(bed.windows->windowHandle) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);

  // Queries are answered in place: the system writes into the message it is sent, and the test
  // reads the same object afterwards.
  SendVec2Bool size(MSG_GET_WINDOW_SIZE);
  bed.engine->SendToSystem("Windows", &size);
  EXPECT_EQ(size.x, 1280.0f);
  EXPECT_EQ(size.y, 720.0f);
  InitGraphics init;
  bed.engine->SendToSystem("Windows", &init);
  EXPECT_EQ(init.hwnd, bed.windows->windowHandle);
  EXPECT_EQ(init.width, 1280);
  EXPECT_EQ(init.height, 720);
  GetWindowsHandle handle;
  bed.engine->SendToSystem("Windows", &handle);
  EXPECT_EQ(handle.hwnd, bed.windows->windowHandle);
  // The message starts at 5, which is not the expected answer, so a query nobody answers fails the
  // check below.
  SendInt mode(MSG_GET_SCREEN_MODE, 5);
  bed.engine->SendToSystem("Windows", &mode);
  EXPECT_EQ(mode.value, 1);
}

TEST(WindowsSystem, ScreenModeOneStartsFullScreenAtTheDesktopSize) {
  WindowSettings settings;
  settings.title = "Full";
  settings.screenMode = 1;
  WindowTestbed bed(settings);
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  EXPECT_EQ(bed.windows->windowed, 0);
  EXPECT_NE(SDL_GetWindowFlags(bed.windows->windowHandle) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  // In full screen the graphics set-up must get the desktop's size, not the windowed size from the
  // settings.
  InitGraphics init;
  bed.engine->SendToSystem("Windows", &init);
  EXPECT_EQ(init.width, desktop.w);
  EXPECT_EQ(init.height, desktop.h);

  // The windowed size must survive a start in full screen: the first switch brings back 1280 x
  // 720, both in the reply and in the real SDL window.
  bed.Press(VK_F11);
  bed.Step();
  EXPECT_EQ(bed.windows->windowed, 1);
  SendVec2Bool size(MSG_GET_WINDOW_SIZE);
  bed.engine->SendToSystem("Windows", &size);
  EXPECT_EQ(size.x, 1280.0f);
  EXPECT_EQ(size.y, 720.0f);
  int w = 0, h = 0;
  SDL_GetWindowSize(bed.windows->windowHandle, &w, &h);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
}

TEST(WindowsSystem, F11SwitchesOncePerPressAndAnnouncesTheNewSize) {
  WindowTestbed bed;
  SDL_DisplayMode desktop;
  ASSERT_EQ(SDL_GetDesktopDisplayMode(0, &desktop), 0);
  bed.Press(VK_F11);
  bed.Step(5);  // held: F11's latch allows one switch
  EXPECT_EQ(bed.windows->windowed, 0);
  EXPECT_NE(SDL_GetWindowFlags(bed.windows->windowHandle) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);
  // Only the resize announcements count here, since the overlay records other messages during the
  // five frames too. Exactly one is expected, although F11 was down throughout.
  std::vector<Received> resized;
  for (const Received& r : bed.overlay->received) {
    if (r.id == MSG_WINDOW_RESIZED) resized.push_back(r);
  }
  ASSERT_EQ(resized.size(), 1u);
  EXPECT_EQ(resized[0].x, static_cast<float>(desktop.w));
  EXPECT_EQ(resized[0].y, static_cast<float>(desktop.h));
  EXPECT_FALSE(resized[0].flag);

  bed.Release(VK_F11);
  bed.Press(VK_F11);
  bed.Step();
  EXPECT_EQ(bed.windows->windowed, 1);
  EXPECT_EQ(SDL_GetWindowFlags(bed.windows->windowHandle) & SDL_WINDOW_FULLSCREEN_DESKTOP, 0u);

  // The option menu and the editor switch with message 46.
  Message toggle(MSG_TOGGLE_FULLSCREEN);
  // No Step follows: the switch, the new client size and the announcement must all be complete
  // when SendToSystem returns.
  bed.engine->SendToSystem("Windows", &toggle);
  EXPECT_EQ(bed.windows->windowed, 0);
  EXPECT_EQ(CurrentWindowState().clientWidth, desktop.w);
  EXPECT_EQ(bed.overlay->received.back().id, MSG_WINDOW_RESIZED);
  EXPECT_FALSE(bed.overlay->received.back().flag);
}

TEST(WindowsSystem, EveryWindowMessageIsRelayedWithWindowsNumbers) {
  WindowTestbed bed;
  PushKeyEvent('W', true);
  // Six bytes of UTF-8 make three characters: one byte for w, two for 0xE9 and three for 0x20AC.
  // Each becomes a WM_CHAR of its own, in text order.
  PushTextInput("w\xC3\xA9\xE2\x82\xAC");  // w, e-acute, euro sign
  PushMouseMotion(300, 200);
  PushMouseButton(SDL_BUTTON_LEFT, true, 300, 200);
  PushMouseWheel(-1);
  bed.Step();
  PushKeyEvent('W', false);
  PushMouseButton(SDL_BUTTON_LEFT, false, 301, 202);
  bed.Step();

  struct Expected {
    std::uint32_t msg;
    WParam wParam;
  };
  // The order is the order of the pushes: seven messages from the first frame, then two from the
  // second. A wParam of 0 means it is not compared; the wheel row needs this because its wParam
  // carries the wheel movement, which is checked separately below.
  const Expected expected[] = {
      {WM_KEYDOWN, 'W'},       {WM_CHAR, 'w'},      {WM_CHAR, 0xE9},
      {WM_CHAR, 0x20AC},       {WM_MOUSEMOVE, 0},   {WM_LBUTTONDOWN, 0},
      {WM_MOUSEWHEEL, 0},      {WM_KEYUP, 'W'},     {WM_LBUTTONUP, 0},
  };
  const std::vector<Received> got = bed.overlay->WindowMessages();
  ASSERT_EQ(got.size(), std::size(expected));
  for (std::size_t i = 0; i < got.size(); ++i) {
    EXPECT_EQ(got[i].msg, expected[i].msg) << i;
    if (expected[i].wParam) {
      EXPECT_EQ(got[i].wParam, expected[i].wParam) << i;
    }
  }
  // Indexes into the table above: 4 is the mouse move, 6 the wheel and 8 the button release. The
  // release was pushed at (301, 202), away from the press, so stale coordinates would show.
  EXPECT_EQ(MouseX(got[4].lParam), 300);
  EXPECT_EQ(MouseY(got[4].lParam), 200);
  EXPECT_EQ(WheelDelta(got[6].wParam), -WHEEL_DELTA);
  EXPECT_EQ(MouseX(got[8].lParam), 301);
  EXPECT_EQ(MouseY(got[8].lParam), 202);
  // The same messages reach every system, the first registered too.
  EXPECT_EQ(bed.gameState->WindowMessages().size(), got.size());
}

TEST(WindowsSystem, AKeyOrButtonReleaseArmsOnlyThatKeyAgain) {
  WindowTestbed bed;
  bed.Press(VK_RETURN);
  EXPECT_TRUE(IsKeyTriggered(VK_RETURN));
  EXPECT_FALSE(IsKeyTriggered(VK_RETURN));
  bed.Press('A');
  EXPECT_TRUE(IsKeyTriggered('A'));  // held Enter does not hide it
  bed.Release('A');
  EXPECT_FALSE(IsKeyTriggered(VK_RETURN));  // another key's release leaves Enter taken
  // A click is a press of its own, and its release does not arm the held key either.
  PushMouseButton(SDL_BUTTON_RIGHT, true, 10, 10);
  bed.Step();
  // Mouse buttons live in the same key table as the keyboard, under their own virtual-key codes.
  EXPECT_EQ(CurrentInput().keys[VK_RBUTTON], 1);
  EXPECT_TRUE(IsKeyTriggered(VK_RBUTTON));
  EXPECT_FALSE(IsKeyTriggered(VK_RETURN));
  PushMouseButton(SDL_BUTTON_RIGHT, false, 10, 10);
  bed.Step();
  EXPECT_EQ(CurrentInput().keys[VK_RBUTTON], 0);
  // The release clears this button's latch only; Enter has been held all along and must stay
  // taken.
  EXPECT_EQ(CurrentInput().keyLatch[VK_RBUTTON], 0);
  EXPECT_FALSE(IsKeyTriggered(VK_RETURN));
  // Enter's own release does.
  bed.Release(VK_RETURN);
  bed.Press(VK_RETURN);
  EXPECT_TRUE(IsKeyTriggered(VK_RETURN));
}

TEST(WindowsSystem, KeysGoingDownInOneFrameAllTriggerWhateverIsHeld) {
  struct Case {
    const char* what;
    std::vector<int> held;
  };
  const Case cases[] = {
      {"nothing held", {}},
      {"player 1 holds W", {'W'}},
      {"both hold a key", {'W', VK_UP}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    WindowTestbed bed;
    // The held keys' presses are taken before the new ones arrive, so the last loop can tell an
    // old press from a new one.
    for (int vk : c.held) {
      bed.Press(vk);
      EXPECT_TRUE(IsKeyTriggered(vk));
    }
    // Both events are queued before a single Step, so D and Right go down in the same frame and
    // neither may hide the other.
    PushKeyEvent('D', true);
    PushKeyEvent(VK_RIGHT, true);
    bed.Step();
    EXPECT_TRUE(IsKeyTriggered('D'));
    EXPECT_TRUE(IsKeyTriggered(VK_RIGHT));
    for (int vk : c.held) EXPECT_FALSE(IsKeyTriggered(vk)) << "a held key's press counts once";
  }
}

TEST(WindowsSystem, APressTheOverlayKeepsIsRelayedButNeverReachesTheKeyTable) {
  constexpr int kW = 'W';
  constexpr int kD = 'D';
  WindowTestbed bed;
  // Returning true withholds a press from the key table. This filter picks W and the left button,
  // which leaves D to prove that other presses still pass.
  bed.input->keepPressFromGame = [](std::uint32_t msg, WParam wParam, LParam) {
    return (msg == WM_KEYDOWN && wParam == 'W') || msg == WM_LBUTTONDOWN;
  };
  bed.Press('W');
  bed.Press('D');
  PushMouseButton(SDL_BUTTON_LEFT, true, 10, 10);
  bed.Step();
  EXPECT_EQ(bed.input->keys[kW], 0);
  EXPECT_EQ(bed.input->keys[kD], 1);
  EXPECT_EQ(bed.input->keys[VK_LBUTTON], 0);
  bool relayed = false;
  for (const Received& r : bed.overlay->WindowMessages()) relayed |= r.msg == WM_LBUTTONDOWN;
  EXPECT_TRUE(relayed);
  // Releases always arrive, so a key held from before the overlay took over comes up.
  bed.input->keys[kW] = 1;
  bed.input->keyLatch[kW] = 1;
  // The filter matches WM_KEYDOWN only, so the WM_KEYUP for W goes through and must clear both the
  // key and its latch.
  bed.Release('W');
  EXPECT_EQ(bed.input->keys[kW], 0);
  EXPECT_EQ(bed.input->keyLatch[kW], 0);
  bed.input->keepPressFromGame = nullptr;
}

TEST(WindowsSystem, ClosingTheWindowEndsTheLoopAfterTheCurrentFrame) {
  WindowTestbed bed;
  PushWindowEvent(SDL_WINDOWEVENT_CLOSE);
  // SDL itself follows the closing of the last window with SDL_QUIT, so both events are queued.
  // Together they must produce a single WM_DESTROY, not two.
  SDL_Event quit;
  SDL_zero(quit);
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  const int before = bed.overlay->updates;
  // The events are already waiting when the loop starts, so its first frame reads them and the
  // overlay's update count may rise by one only.
  bed.engine->GameLoop();
  EXPECT_FALSE(bed.engine->running);
  EXPECT_EQ(bed.overlay->updates, before + 1);  // the rest of the frame still ran
  const std::vector<Received> messages = bed.overlay->WindowMessages();
  ASSERT_EQ(messages.size(), 1u);
  EXPECT_EQ(messages[0].msg, WM_DESTROY);
}

TEST(WindowsSystem, TheCursorHidesWhilePadOneIsConnected) {
  WindowTestbed bed;
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  // A virtual controller with 6 axes, 15 buttons and no hats stands in for a real pad. The result
  // is a device index, negative on failure.
  const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
  ASSERT_GE(device, 0);
  bed.Step(2);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
  SDL_JoystickDetachVirtual(device);
  bed.Step(2);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
}

}  // namespace
