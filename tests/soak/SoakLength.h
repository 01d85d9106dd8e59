#pragma once
// How long the soak plays: CRITTER_SOAK_FRAMES frames headless and CRITTER_SOAK_DRAWN_FRAMES
// drawn in a window (100000 and 10000 for the full run by hand). Without them the soak runs a
// bounded length that keeps the program within about a minute in an optimised build. The warm-up
// before the memory counts runs at least 10000 frames headless (half the run when it is shorter)
// and a fifth of the drawn run, and in both until every arena and every animal has played; a run
// goes on past its length to the next visit of the main menu when none has followed the warm-up.
struct SoakLength {
  long headless = 0;
  long headlessWarmUp = 0;
  long drawn = 0;
  long drawnWarmUp = 0;
  /// Whether the headless run is at least its default length, long enough to have played every
  /// arena, every animal and every way on from the match-end panel.
  bool full = false;
};

constexpr long kDefaultHeadlessFrames = 30000;
constexpr long kDefaultDrawnFrames = 6000;

/// The length, read from the environment once and printed the first time.
const SoakLength& TheSoakLength();
