#pragma once
// Where a player's commands come from. The input stage asks each player's source once per frame;
// the keyboard and pads are the first source, and a computer player, a replay or the network
// plug in as others without the rules noticing.
#include "objects/PlayerCommand.h"

class InputSource {
 public:
  virtual ~InputSource() = default;
  /// Called once per frame before any Fill (a source that polls devices polls here).
  virtual void BeginFrame() {}
  /// Writes what the player in slot (0 for player 1, 1 for player 2) holds this frame. The stage
  /// counts jumpPresses itself.
  virtual void Fill(int slot, PlayerCommand& command) = 0;
};
