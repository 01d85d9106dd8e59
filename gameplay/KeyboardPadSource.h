#pragma once
// The keyboard and the two pads as an input source: each player reads the keys and the pad inputs
// the settings bind to that player's actions, player 1 on pad 1 and player 2 on pad 2 (see
// gameplay/PlayerInput). Confirm, back and pause stay on their fixed keys and buttons.
#include "gameplay/InputSource.h"

class KeyboardPadSource : public InputSource {
 public:
  /// Polls both pads: their state is read here once per frame, after the window's events.
  void BeginFrame() override;
  void Fill(int slot, PlayerCommand& command) override;
};
