#pragma once
// The rules a level's theme switches on: set when a level is loaded, read by the collision
// rules, the bodies and the player controller (F5 flips underwater for testing).
struct LevelTheme {
  bool underwater = false;
  bool winter = false;
};

/// The running engine's record (a new engine starts on a plain level). With no engine, as when
/// one rule is tested alone, one record of the process stands in.
LevelTheme& CurrentLevelTheme();
