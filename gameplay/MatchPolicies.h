#pragma once
// The game state manager's rules on window input, run around the window system's event pump
// (they must see the keys as they stand before a frame's events): Escape or Start on either pad
// asks the game state manager to toggle the pause (at most once per half-second slot, only on
// the root screen and never during the countdown; it pauses only a match), F5 flips the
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
