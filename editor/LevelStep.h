#pragma once
// The history's step for a whole level loaded in the editor: undo brings the previous level's
// objects back (under their ids), redo the loaded one's. The players stay where they are.
#include <memory>
#include <string>
#include <vector>

#include "editor/EditorHistory.h"
#include "objects/LevelTheme.h"

/// The level objects of the world as they stand, and what goes with them.
struct LevelSnapshot {
  std::string text;
  std::vector<ObjectId> ids;
  std::string levelName;
  LevelTheme theme;
};

LevelSnapshot TakeLevelSnapshot(const std::string& levelName);

std::unique_ptr<EditStep> LoadStep(LevelSnapshot before, LevelSnapshot after);
