// The pads of a running match: a person's pad pulled out mid-fight pauses the match and says
// whose it was, so nobody loses a round to a loose cable. Plugging a pad in again fills the
// freed user index (the pad slots take the first free one), which gives it back to that player.
#include <string>

#include "gameplay/GameStateManager.h"
#include "gameplay/MenuItem.h"
#include "graphics/GraphicsState.h"
#include "objects/MatchEnd.h"
#include "platform/InputState.h"

void GameStateManager::ClearPadNotice() {
  padLostPlayer = 0;
  GraphicsRecord().notice.clear();
}

void GameStateManager::WatchPads() {
  const PadSlots& pads = CurrentInput().padSlots;
  const bool fighting = state == STATE_MATCH && !CurrentMatchEnd().matchOver &&
                        menuScreen != MENU_MATCH_END;
  for (int side = 0; side < 2; ++side) {
    const bool plugged = pads.slots[side].controller != nullptr;
    const bool was = padPlugged[side] != 0;
    padPlugged[side] = plugged ? 1 : 0;
    const std::int32_t control = side == 0 ? p1Control : p2Control;
    if (was && !plugged && fighting && control == CONTROL_PERSON) {
      if (!paused) {
        ResetMenuCursor();
        SetPaused(true);
      }
      padLostPlayer = side + 1;
      GraphicsRecord().notice = "Player " + std::to_string(side + 1) +
                                ": pad disconnected - plug it in or press Esc to play on the "
                                "keyboard";
    } else if (plugged && !was && padLostPlayer == side + 1) {
      ClearPadNotice();
    }
  }
  // Resumed (Escape plays on with the keyboard) or left the match: the notice has had its say.
  if (padLostPlayer && (!paused || state != STATE_MATCH)) ClearPadNotice();
}
