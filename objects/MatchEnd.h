#pragma once
// The end of a match as the object manager runs it: the manager sets these when a player's HP
// runs out and while the result is announced; the game flow reads them (and clears matchOver
// when a new match starts). One record on the engine, so a new engine starts with a match not
// over.
struct MatchEnd {
  /// A player's HP ran out.
  bool matchOver = false;
  /// Pads are checked for the result screen while the result countdown runs.
  bool padCheckEnabled = true;
};

/// The running engine's record; with no engine, one record of the process stands in.
MatchEnd& CurrentMatchEnd();
