// The match's pause, F5 and focus rules, on the real window system with the input stage hooked
// onto its event pump as the game hooks it.
#include "gameplay/MatchPolicies.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "gameplay/GameFlags.h"
#include "gameplay/InputStage.h"
#include "objects/LevelTheme.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "platform/WindowsSystem.h"
#include "support/SdlEvents.h"
#include "support/WindowTestbed.h"

namespace {

// The lists are compared whole, so the order counts too: the cursor reset comes before the toggle.
std::vector<std::int32_t> PauseIds() { return {MSG_RESET_MENU_CURSOR, MSG_TOGGLE_PAUSE}; }

/// The requests "GameStateManager" received, without the relayed window messages.
std::vector<std::int32_t> Requests(const WindowTestbed& bed) {
  std::vector<std::int32_t> ids;
  for (std::int32_t id : bed.gameState->Ids()) {
    if (id != MSG_WINDOW_EVENT) ids.push_back(id);
  }
  return ids;
}


TEST(MatchPolicies, PauseRequestCountsOncePerHalfSecondSlot) {
  WindowTestbed bed;
  InstallInputStage(*bed.input);
  // Starts in an unused slot, so that the first press is not swallowed.
  CurrentPauseSlot() = PauseSlot{};
  bed.Press(VK_ESCAPE);  // pumped in this frame ...
  EXPECT_TRUE(Requests(bed).empty());
  bed.Step();  // ... handled in the next
  EXPECT_EQ(Requests(bed), PauseIds());
  EXPECT_EQ(CurrentInput().keyLatch[VK_ESCAPE], 1);

  // A second press inside the same slot is swallowed.
  bed.ClearRecords();
  bed.Release(VK_ESCAPE);
  bed.Press(VK_ESCAPE);
  bed.Step();
  EXPECT_TRUE(Requests(bed).empty());
  // The latch is set although no request went out: a swallowed press is still taken, and does not
  // fire later when the slot ends.
  EXPECT_EQ(CurrentInput().keyLatch[VK_ESCAPE], 1);

  // The slot ends once the timer passes half a second (30 frames of 0.0167 s in all).
  bed.Release(VK_ESCAPE);
  bed.Step(30);
  bed.Press(VK_ESCAPE);
  bed.Step();
  EXPECT_EQ(Requests(bed), PauseIds());
}

TEST(MatchPolicies, PauseRequestOutsideTheMatchScreenOnlyTakesThePress) {
  struct Case {
    int menuScreen;
    bool countdown;
  };
  // The first case is barred by the screen alone, the second by the countdown alone, the third by
  // both.
  for (const Case& c : {Case{1, false}, Case{0, true}, Case{3, true}}) {
    WindowTestbed bed;
  InstallInputStage(*bed.input);
    bed.gameState->menuScreen = c.menuScreen;
    CurrentGameFlags().countdownActive = c.countdown;
    bed.Press(VK_ESCAPE);
    // Several frames, because a request comes a frame after its press and would be missed if
    // checked at once.
    bed.Step(3);
    EXPECT_TRUE(Requests(bed).empty()) << c.menuScreen << " " << c.countdown;
    EXPECT_EQ(CurrentInput().keyLatch[VK_ESCAPE], 1);
    CurrentGameFlags().countdownActive = false;
  }
}

TEST(MatchPolicies, StartOnEitherPadRequestsThePause) {
  WindowTestbed bed;
  InstallInputStage(*bed.input);
  bed.gameState->pollPads = true;
  SDL_Joystick* pads[2];
  for (SDL_Joystick*& pad : pads) {
    // Six axes, 15 buttons and no hats. The result is a device index, negative on failure; the
    // virtual buttons below are set through the opened handle.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, 6, 15, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    pad = SDL_JoystickOpen(device);
  }
  bed.Step(2);
  for (int which = 0; which < 2; ++which) {
    // Without a new slot for each pad, the second pad's Start could fall into the slot the first
    // one opened and be swallowed.
    CurrentPauseSlot() = PauseSlot{};
    bed.ClearRecords();
    SDL_JoystickSetVirtualButton(pads[which], SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    bed.Step(3);
    EXPECT_EQ(Requests(bed), PauseIds()) << "pad " << which + 1;
    SDL_JoystickSetVirtualButton(pads[which], SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
    bed.Step(40);
  }
  for (SDL_Joystick* pad : pads) {
    // The instance ID is read before the close, which ends the handle. Detaching takes a device
    // index, and indices shift as devices go, so the loop looks up the current index by that ID.
    const SDL_JoystickID id = SDL_JoystickInstanceID(pad);
    SDL_JoystickClose(pad);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
      if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
    }
  }
}

TEST(MatchPolicies, FocusLossPausesOnlyARunningMatchAndKeepsAWindowOnScreen) {
  for (bool paused : {false, true}) {
    WindowTestbed bed;
  InstallInputStage(*bed.input);
    bed.gameState->paused = paused;
    PushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    bed.Step();
    // The full list is compared here, relayed window message included. The match is asked whether
    // it is paused before anything is toggled, since a toggle sent to a paused match would resume
    // it.
    const std::vector<std::int32_t> expected =
        paused ? std::vector<std::int32_t>{MSG_WINDOW_EVENT, MSG_QUERY_PAUSED}
               : std::vector<std::int32_t>{MSG_WINDOW_EVENT, MSG_QUERY_PAUSED, MSG_TOGGLE_PAUSE};
    EXPECT_EQ(bed.gameState->Ids(), expected) << paused;
    EXPECT_EQ(bed.gameState->WindowMessages().at(0).msg, WM_KILLFOCUS);
    EXPECT_EQ(SDL_GetWindowFlags(bed.windows->windowHandle) & SDL_WINDOW_MINIMIZED, 0u);
  }
}

TEST(MatchPolicies, F5FlipsTheUnderwaterRulesOncePerPress) {
  WindowTestbed bed;
  InstallInputStage(*bed.input);
  bed.Press(VK_F5);
  bed.Step(3);
  EXPECT_TRUE(CurrentLevelTheme().underwater);
  // The release frees the key's latch so that the second press counts: the flag goes to true with
  // the first press and back to false with the second.
  bed.Release(VK_F5);
  bed.Press(VK_F5);
  bed.Step();
  EXPECT_FALSE(CurrentLevelTheme().underwater);
}

}  // namespace
