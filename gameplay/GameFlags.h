#pragma once
// The game flow's match flags, one record of the game state manager's, so a test resets them with
// one call and a reader finds them in one place.

struct GameFlags {
  /// The four-second match countdown is running (pause requests are refused meanwhile).
  bool countdownActive = false;
  /// The countdown's digits are on screen.
  bool countdownShowing = false;
  /// A player's HP ran out; set by the object manager, cleared by the game state manager.
  bool matchOver = false;
  /// Pads are checked for the result screen while the result countdown runs.
  bool padCheckEnabled = true;
};

/// The flags of the running game (the engine's record; a fallback one while no engine exists).
GameFlags& CurrentGameFlags();

/// Puts every flag back to its start value.
void ResetGameFlags();
