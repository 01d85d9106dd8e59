#pragma once
// The game flow's process-wide flags, gathered in one place so tests can reset them.

/// The four-second match countdown is running (pause requests are refused meanwhile).
extern bool countdownActive;
/// The countdown's digits are on screen.
extern bool countdownShowing;
// Whether the match is over and the result screen's pad check belong to the object manager's
// record (objects/MatchEnd.h).

/// Puts every flag back to its start value.
void ResetGameFlags();
