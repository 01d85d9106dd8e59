#pragma once
// Which level file the world was last loaded from, so the editor knows what it is editing when
// the game flow (a menu, a match, a rematch) replaced the world under it.
#include <string>

struct LoadedLevel {
  /// The level's name (screens count: they are levels too); empty before any load.
  std::string name;
  /// Counts every level load, read or not: a change tells a reader the world was replaced.
  int loads = 0;
};

/// The running engine's record (a detached one while no engine exists).
LoadedLevel& CurrentLoadedLevel();
