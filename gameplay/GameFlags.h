#pragma once
// The game flow's process-wide flags, gathered in one place so tests can reset them.

/// The four-second match countdown is running (pause requests are refused meanwhile).
extern bool countdownActive;
/// The countdown's digits are on screen.
extern bool countdownShowing;
/// A player's HP ran out; set by the object manager, cleared by the game state manager.
extern bool matchOver;
/// Pads are checked for the result screen while the result countdown runs.
extern bool padCheckEnabled;

/// Puts every flag back to its start value.
void ResetGameFlags();
