#pragma once
// The user's own folders, after the XDG base directory rules: settings under
// $XDG_CONFIG_HOME/critter-arena (default ~/.config/critter-arena), levels and scratch files
// under $XDG_DATA_HOME/critter-arena (default ~/.local/share/critter-arena). A variable that is
// empty or not an absolute path is ignored, as the rules say.
#include <string>

/// The game's settings folder (not created).
std::string UserConfigFolder();
/// The game's data folder (not created).
std::string UserDataFolder();
/// Makes the folder and any missing parents (mode 0700 for new ones); false with one line naming
/// it when that fails.
bool EnsureFolder(const std::string& folder);
