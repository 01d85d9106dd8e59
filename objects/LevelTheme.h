#pragma once
// The rules a level's theme switches on: set when a level is loaded, read by the collision
// rules, the bodies and the player controller (F5 flips underwater for testing). The underwater
// and winter arenas have theirs by name; any other level file may name its theme under "THEME"
// ("Plain", "Underwater" or "Winter"), as the editor's new levels do.
#include <string>

struct LevelTheme {
  bool underwater = false;
  bool winter = false;
  bool operator==(const LevelTheme& other) const {
    return underwater == other.underwater && winter == other.winter;
  }
};

/// The theme a level of that name has when its file names none.
LevelTheme ThemeOfLevelName(const std::string& name);
/// "Plain", "Underwater" or "Winter".
const char* ThemeName(const LevelTheme& theme);
/// The theme of a "THEME" value; false for a value that names none.
bool ThemeNamed(const std::string& name, LevelTheme& theme);

/// The running engine's record (a new engine starts on a plain level). With no engine, as when
/// one rule is tested alone, one record of the process stands in.
LevelTheme& CurrentLevelTheme();
