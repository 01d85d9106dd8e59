// Undo and redo of one step of the editor's history on a level grown to 500 objects: a move, a
// panel's edit (the object made again from its text), a delete (the object taken out and brought
// back) and a whole level loaded. One iteration is one undo and one redo. Run it under Xvfb like
// the whole-game benchmarks.
#include <benchmark/benchmark.h>

#include <iostream>

#include "BenchLevel.h"
#include "BenchMatch.h"
#include "editor/EditorDrag.h"
#include "editor/EditorEdits.h"
#include "editor/EditorObjects.h"
#include "editor/EditorState.h"
#include "editor/EditorWorld.h"
#include "editor/HImGui.h"
#include "editor/LevelStep.h"
#include "editor/ObjectSteps.h"
#include "engine/System.h"

namespace {

constexpr int kObjects = 500;

enum Kind { kMove, kEdit, kDelete, kLoad };
const char* const kLabels[] = {"move", "edit", "delete", "load"};

/// Records one step of the kind on the middle tile.
void RecordOne(EditorState& editor, Kind kind) {
  GameObject* tile = FindObject(LevelObjectIds()[kObjects / 2]);
  if (!tile) return;
  SelectObjectById(editor, tile->id);
  switch (kind) {
    case kMove: NudgeSelected(editor, 1, 0); break;
    case kEdit: {
      std::string before = ObjectText(*tile);
      tile->scale.x = 2.0f;
      RecordEdit(editor, ChangeStep(tile->id, std::move(before), ObjectText(*tile), "Edit"));
      break;
    }
    case kDelete: DeleteSelectedWithHistory(editor); break;
    case kLoad: {
      // The same level again: the step holds the whole of it twice.
      LevelSnapshot before = TakeLevelSnapshot("Grown");
      RecordEdit(editor, LoadStep(before, before));
      break;
    }
  }
}

void BM_UndoRedo(benchmark::State& state) {
  const auto kind = static_cast<Kind>(state.range(0));
  std::unique_ptr<Game> game = bench::StartGame(state);
  if (!game) return;
  Engine& engine = game->engine();
  for (System* system : engine.systems) {
    if (auto* overlay = dynamic_cast<HImGui*>(system)) overlay->settingsFile = nullptr;
  }
  std::cout.setstate(std::ios::failbit);
  bench::LoadMatch(engine, 0);
  GrowLevel(engine, kObjects);
  engine.RunFrame();
  EditorState& editor = engine.records.Get<EditorState>();
  RecordOne(editor, kind);
  if (!editor.history.CanUndo()) {
    std::cout.clear();
    state.SkipWithError("no step was recorded");
    game->Stop();
    return;
  }
  for (auto _ : state) {
    UndoEdit(editor);
    RedoEdit(editor);
  }
  std::cout.clear();
  state.counters["objects"] = CountObjects(engine);
  state.counters["steps"] = static_cast<double>(editor.history.UndoCount());
  state.SetLabel(kLabels[kind]);
  game->Stop();
}
BENCHMARK(BM_UndoRedo)->DenseRange(kMove, kLoad)->Unit(benchmark::kMicrosecond);

}  // namespace
