#pragma once
// The game flow's match flags, one record of the game state manager's, so a test resets them with
// one call and a reader finds them in one place.

struct GameFlags {
  /// The four-second match countdown is running (pause requests are refused meanwhile).
  bool countdownActive = false;
  /// The countdown's digits are on screen.
  bool countdownShowing = false;
};
// Whether the match is over and the result screen's pad check belong to the object manager's
// record (objects/MatchEnd.h).

/// The flags of the running game (the engine's record; a fallback one while no engine exists).
GameFlags& CurrentGameFlags();

/// Puts every flag back to its start value.
void ResetGameFlags();
