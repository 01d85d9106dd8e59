#pragma once
// The rules that turn window input into match requests, ahead of the game state manager that
// will own them: Escape or Start on either pad asks the game state manager to pause (at most once
// per half-second slot, only on the match screen and never during the countdown), F5 flips the
// under-water rules, and losing the focus pauses a running match.

/// The pause request's slot: a handled request closes it until the free-running timer next
/// passes half a second.
struct PauseSlot {
  bool closed = false;
  float timer = 0.0f;
};

/// The pause slot of the running game (the engine's record; a fallback one while none exists).
PauseSlot& CurrentPauseSlot();

/// Reads the keys and pads as they stand before this frame's events: the pause request, F5,
/// then one step of the slot timer.
void RunMatchPolicies();
/// After this frame's events: a lost focus pauses the match unless it is paused already.
void ReactToWindowEvents();
