#pragma once
// What one player asks for in one frame, as plain data. The input stage fills it once per frame
// from that player's input source (keyboard and pads today; a computer player or a replay later),
// and everything that reacts to a player's controls reads it instead of keys or pads, so the rules
// never know where a command came from.
#include <cstdint>

struct PlayerCommand {
  bool left = false;
  bool right = false;
  bool up = false;
  bool down = false;
  bool jump = false;
  /// How many times jump has gone down so far: a reader that remembers the count it acted on
  /// acts once per press, however often it reads.
  std::uint32_t jumpPresses = 0;
  /// A held jump asks again whenever it may (a pad button does; a key counts once per press).
  bool jumpRepeats = false;
  bool chargedThrow = false;
  bool spreadThrow = false;
  // Menu navigation.
  bool confirm = false;
  bool back = false;
  bool pause = false;
};

/// The commands of this frame, reached through the engine's records. Index 0 is player 1.
struct PlayerCommands {
  PlayerCommand players[2];

  /// Either player holds jump (the bounce pads do not ask whose character stands on them).
  bool AnyJumpHeld() const { return players[0].jump || players[1].jump; }
};
