/*
 * Captures the level objects with their ids, name and theme, and wraps two such captures in a
 * history step that swaps the whole level either way.
 */
#include "editor/LevelStep.h"

#include <utility>

#include "editor/EditorState.h"
#include "editor/EditorWorld.h"
#include "objects/LevelWriter.h"

LevelSnapshot TakeLevelSnapshot(const std::string& levelName) {
  return LevelSnapshot{LevelText(), LevelObjectIds(), levelName, CurrentLevelTheme()};
}

namespace {

class Load : public EditStep {
 public:
  Load(LevelSnapshot before_, LevelSnapshot after_)
      : before(std::move(before_)), after(std::move(after_)) {}
  std::string Label() const override {
    return "Load " + (after.levelName.empty() ? std::string("Level") : after.levelName);
  }
  bool Undo() override { return Become(before); }
  bool Redo() override { return Become(after); }

 private:
  // The theme and name change only once the objects are in. If the text cannot be read they keep
  // their values, though the old level objects are already gone.
  static bool Become(const LevelSnapshot& level) {
    if (!ReplaceLevelObjects(level.text, level.ids)) return false;
    CurrentLevelTheme() = level.theme;
    CurrentEditorState().levelName = level.levelName;
    return true;
  }

  LevelSnapshot before;
  LevelSnapshot after;
};

}  // namespace

std::unique_ptr<EditStep> LoadStep(LevelSnapshot before, LevelSnapshot after) {
  return std::make_unique<Load>(std::move(before), std::move(after));
}
