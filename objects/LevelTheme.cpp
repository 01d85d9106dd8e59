/*
 * Converts between theme flags and the words level files use, and picks a default from a level's
 * exact name; with both flags set, the word is "Underwater".
 */
#include "objects/LevelTheme.h"

#include "engine/Engine.h"

LevelTheme& CurrentLevelTheme() {
  return CurrentRecord<LevelTheme>();
}

LevelTheme ThemeOfLevelName(const std::string& name) {
  LevelTheme theme;
  theme.underwater = name == "Underwaterlevel";
  theme.winter = name == "Winterlevel";
  return theme;
}

const char* ThemeName(const LevelTheme& theme) {
  if (theme.underwater) return "Underwater";
  if (theme.winter) return "Winter";
  return "Plain";
}

bool ThemeNamed(const std::string& name, LevelTheme& theme) {
  // An unknown word leaves the caller's theme untouched.
  if (name != "Plain" && name != "Underwater" && name != "Winter") return false;
  theme = LevelTheme{};
  theme.underwater = name == "Underwater";
  theme.winter = name == "Winter";
  return true;
}
