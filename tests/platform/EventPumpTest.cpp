/*
 * Pushes synthetic SDL events, steps a test window and checks the key state, cursor and window
 * messages after each frame. Pushed events wait in SDL's queue until the next step. The main rule
 * under test is that a key pressed and released within one frame still reads as down for that
 * frame: its release waits for the next one, while events for other keys go ahead. The text test
 * skips the window and calls Translate directly.
 */
#include "platform/EventPump.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <vector>

#include "platform/InputState.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "platform/WindowsSystem.h"
#include "support/SdlEvents.h"
#include "support/WindowTestbed.h"

namespace {

/// keys[vk] after each of n frames.
std::vector<int> KeyOverFrames(WindowTestbed& bed, int vk, int n) {
  std::vector<int> seen;
  for (int i = 0; i < n; ++i) {
    bed.Step();
    seen.push_back(CurrentInput().keys[vk]);
  }
  return seen;
}

TEST(EventPump, ATapShorterThanAFrameReadsDownForOneFrame) {
  struct Case {
    const char* what;
    int vk;
    bool mouse;
  };
  for (const Case& c : {Case{"key", 'T', false}, Case{"left button", VK_LBUTTON, true},
                        Case{"right button", VK_RBUTTON, true}}) {
    WindowTestbed bed;
    const int button = c.vk == VK_LBUTTON ? SDL_BUTTON_LEFT : SDL_BUTTON_RIGHT;
    if (c.mouse) {
      PushMouseButton(button, true, 5, 5);
      PushMouseButton(button, false, 5, 5);
    } else {
      PushKeyEvent(c.vk, true);
      PushKeyEvent(c.vk, false);
    }
    EXPECT_EQ(KeyOverFrames(bed, c.vk, 3), (std::vector<int>{1, 0, 0})) << c.what;
  }
}

TEST(EventPump, AReleaseInALaterFrameIsNotHeldBack) {
  WindowTestbed bed;
  PushKeyEvent('Y', true);
  bed.Step();
  // The press has already been visible for a whole frame, so this release takes effect in the very
  // next step.
  PushKeyEvent('Y', false);
  bed.Step();
  EXPECT_EQ(CurrentInput().keys[std::uint8_t{'Y'}], 0);
}

TEST(EventPump, OnlyTheTappedKeyWaitsTheOthersGoOnInOrder) {
  WindowTestbed bed;
  PushKeyEvent('D', true);
  bed.Step();
  // In one frame: W tapped, D released, A pressed.
  PushKeyEvent('W', true);
  // Only this release is held over. The D and A events queued behind it must still land in the
  // same frame.
  PushKeyEvent('W', false);
  PushKeyEvent('D', false);
  PushKeyEvent('A', true);
  bed.Step();
  EXPECT_EQ(CurrentInput().keys[std::uint8_t{'W'}], 1);
  EXPECT_EQ(CurrentInput().keys[std::uint8_t{'D'}], 0);
  EXPECT_EQ(CurrentInput().keys[std::uint8_t{'A'}], 1);
  bed.Step();
  EXPECT_EQ(CurrentInput().keys[std::uint8_t{'W'}], 0);
  EXPECT_EQ(CurrentInput().keys[std::uint8_t{'A'}], 1);

  std::vector<std::uint32_t> order;
  for (const Received& r : bed.overlay->WindowMessages()) {
    // The message id goes above the low byte and the key code into it, so a single comparison
    // checks both kind and order.
    if (r.msg == WM_KEYDOWN || r.msg == WM_KEYUP) order.push_back(r.msg << 8 | (r.wParam & 0xFF));
  }
  // W's release comes last although it was queued before D's, which shows that it was overtaken
  // and not lost.
  const std::vector<std::uint32_t> expected = {
      WM_KEYDOWN << 8 | 'D', WM_KEYDOWN << 8 | 'W', WM_KEYUP << 8 | 'D', WM_KEYDOWN << 8 | 'A', WM_KEYUP << 8 | 'W'};
  EXPECT_EQ(order, expected);
}

TEST(EventPump, EveryQueuedEventIsTakenInOneFrame) {
  WindowTestbed bed;
  // The key press is queued behind all 500 motions, so seeing it after one step proves the queue
  // was drained. The last motion has x = 499.
  for (int i = 0; i < 500; ++i) PushMouseMotion(i % 1280, i % 720);
  PushKeyEvent(VK_SPACE, true);
  bed.Step();
  EXPECT_EQ(CurrentInput().keys[VK_SPACE], 1);
  EXPECT_EQ(CurrentWindowState().cursorX, 499);
}

TEST(EventPump, TwoTapsInOneFrameStayInOrderWithoutLosingTheRelease) {
  WindowTestbed bed;
  for (int i = 0; i < 2; ++i) {
    PushKeyEvent('K', true);
    PushKeyEvent('K', false);
  }
  // Only the first and last frames are checked. How the second tap is spread over the frames
  // between is left open.
  const std::vector<int> seen = KeyOverFrames(bed, 'K', 4);
  EXPECT_EQ(seen.front(), 1);
  EXPECT_EQ(seen.back(), 0);
}

TEST(EventPump, TypedTextKeepsEveryWellFormedCharacterAndSkipsTheBadBytes) {
  struct Case {
    const char* what;
    const char* text;
    std::vector<WParam> chars;
  };
  // In the first row C3 A9 becomes 0xE9 and E2 82 AC becomes 0x20AC. Each malformed row ends in a
  // plain letter, which shows that decoding resumes after the bad bytes. The literals are split
  // before that letter because a to d are hex digits and would otherwise be read as part of the
  // escape.
  const Case cases[] = {
      {"well formed", "w\xC3\xA9\xE2\x82\xAC", {'w', 0xE9, 0x20AC}},
      {"stray continuation byte", "\x80" "a", {'a'}},
      {"cut-off sequence", "\xE2\x82" "b", {'b'}},
      {"overlong form", "\xC0\xAF" "c", {'c'}},
      {"surrogate", "\xED\xA0\x80" "d", {'d'}},
  };
  for (const Case& c : cases) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    std::snprintf(event.text.text, sizeof event.text.text, "%s", c.text);
    // A new pump for each row keeps leftovers of a malformed sequence from reaching the next one.
    EventPump pump;
    std::vector<WindowMessage> out;
    pump.Translate(event, out);
    std::vector<WParam> chars;
    for (const WindowMessage& m : out) {
      EXPECT_EQ(m.msg, static_cast<std::uint32_t>(WM_CHAR)) << c.what;
      chars.push_back(m.wParam);
    }
    EXPECT_EQ(chars, c.chars) << c.what;
  }
}

}  // namespace
