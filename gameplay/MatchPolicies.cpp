#include "gameplay/MatchPolicies.h"

#include "engine/Engine.h"
#include "gameplay/GameFlags.h"
#include "objects/LevelTheme.h"
#include "objects/MatchEnd.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {
constexpr float kPauseSlotSeconds = 0.5f;

void RequestPause(Engine* engine) {
  PauseSlot& slot = CurrentPauseSlot();
  if (!slot.closed && engine) {
    Message resetCursor(MSG_RESET_MENU_CURSOR);
    engine->SendToSystem("GameStateManager", &resetCursor);
    Message togglePause(MSG_TOGGLE_PAUSE);
    engine->SendToSystem("GameStateManager", &togglePause);
  }
  slot.closed = true;
}
}  // namespace

PauseSlot& CurrentPauseSlot() {
  return CurrentRecord<PauseSlot>();
}

void RunMatchPolicies() {
  InputState* input = &CurrentInput();
  Engine* engine = Engine::Instance;

  // The menu screen decides whether a pause request counts.
  SendInt menuScreen(MSG_GET_MENU_SCREEN, 0);
  Engine::Deliver("GameStateManager", &menuScreen);

  // Escape, else Start on pad 1, else Start on pad 2.
  bool request = false;
  if (IsKeyTriggered(VK_ESCAPE)) {
    request = true;
  } else if (input->pads[0].IsButtonPressedOnce(GamepadButton::Start)) {
    request = true;
  } else if (input->pads[1].IsButtonPressedOnce(GamepadButton::Start)) {
    request = true;
  }
  // Once the match is decided it stays still under the result: no pause request can resume it.
  if (request && menuScreen.value == 0 && !CurrentGameFlags().countdownActive &&
      !CurrentMatchEnd().matchOver) {
    RequestPause(engine);
  }

  if (IsKeyTriggered(VK_F5)) CurrentLevelTheme().underwater = !CurrentLevelTheme().underwater;

  // The timer runs all the time: a request is swallowed for the rest of its half-second slot.
  PauseSlot& slot = CurrentPauseSlot();
  slot.timer += gDeltaTime;
  if (slot.timer > kPauseSlotSeconds) {
    slot.timer = 0.0f;
    slot.closed = false;
  }
}

void ReactToWindowEvents() {
  InputState* input = &CurrentInput();
  Engine* engine = Engine::Instance;
  if (!input || !input->focusLost || !engine) return;
  SendBool paused(MSG_QUERY_PAUSED, false);
  engine->SendToSystem("GameStateManager", &paused);
  if (!paused.value) {
    Message togglePause(MSG_TOGGLE_PAUSE);
    engine->SendToSystem("GameStateManager", &togglePause);
  }
}
