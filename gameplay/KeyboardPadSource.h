#pragma once
// The keyboard and the two pads as an input source: player 1 reads the first control row and pad
// 1, player 2 the second row and pad 2 (see gameplay/PlayerInput).
#include "gameplay/InputSource.h"

class KeyboardPadSource : public InputSource {
 public:
  /// Polls both pads: their state is read here once per frame, after the window's events.
  void BeginFrame() override;
  void Fill(int slot, PlayerCommand& command) override;
};
