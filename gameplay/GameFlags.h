#pragma once
// The game flow's state that outlives every screen change, one record of the game state
// manager's, so a test resets it with one call and a reader finds it in one place. The gates and
// pressed flags survive every transition on purpose: a key held across a screen change must not
// act again on the new screen.

#include <string>

/// The sub-screens the menus navigate; one pressed flag is kept per screen.
constexpr int kMenuScreenCount = 6;

struct GameFlags {
  /// The four-second match countdown is running (pause requests are refused meanwhile).
  bool countdownActive = false;
  /// The countdown's digits are on screen.
  bool countdownShowing = false;

  /// The level chosen last: 1 ... 4, 20 while going to the level select, 0 on the character
  /// screen.
  int selectedLevel = 0;
  /// Movement gate: set by any movement input, cleared when its timer passes the period.
  bool navLatch = false;
  float navTimer = 0.0f;
  /// Confirm gate: a press is accepted at most once per period.
  bool confirmLatch = false;
  float confirmTimer = 0.0f;
  /// The match menus may accept a confirm press (no confirm input has been held since).
  bool pauseArmed = false;
  /// Music cues still to be sent.
  bool menuMusicPending = true;
  bool selectMusicPending = true;
  /// An item of that menu screen was pressed and waits for the release.
  bool pressed[kMenuScreenCount] = {};
  /// The controls page shows over the options: it reads the input, the menus under it wait.
  bool controlsPageOpen = false;
  /// A match the editor started on the level it edits: the level's name and the file it was
  /// written to. Empty for the arenas; rematches replay it, leaving for the main menu ends it.
  std::string testLevelName;
  std::string testLevelPath;
};
// Whether the match is over and the result screen's pad check belong to the object manager's
// record (objects/MatchEnd.h).

/// The flags of the running game (the engine's record; a fallback one while no engine exists).
GameFlags& CurrentGameFlags();

/// Puts every flag back to its start value.
void ResetGameFlags();
