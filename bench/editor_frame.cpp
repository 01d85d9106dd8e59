// One whole game frame with the editor overlay open on a level grown to 500 objects: the entity
// list (every object, rebuilt twice a frame) is the panel that grows with the level. The frame
// with the overlay hidden is measured beside it. Run it under Xvfb like the whole-game tests.
#include <benchmark/benchmark.h>

#include <iostream>

#include "BenchLevel.h"
#include "BenchMatch.h"
#include "editor/HImGui.h"
#include "engine/System.h"
#include "objects/EditorVisibility.h"

namespace {

constexpr int kObjects = 500;

void BM_EditorFrame(benchmark::State& state) {
  const bool shown = state.range(0) != 0;
  std::unique_ptr<Game> game = bench::StartGame(state);
  if (!game) return;
  Engine& engine = game->engine();
  // The user's window layout is neither read nor written.
  for (System* system : engine.systems) {
    if (auto* overlay = dynamic_cast<HImGui*>(system)) overlay->settingsFile = nullptr;
  }
  std::cout.setstate(std::ios::failbit);
  // Into the match as the menus go there: a level loaded under the opening screen would be
  // replaced by the main menu when the opening's four seconds run out, half way through.
  bench::StartMatch(engine, 0);
  GrowLevel(engine, kObjects);
  engine.records.Get<EditorVisibility>().visible = shown;
  // The overlay's windows settle their sizes over the first frames.
  for (int i = 0; i < 5; ++i) engine.RunFrame();
  const bench::Clocks start;
  for (auto _ : state) engine.RunFrame();
  bench::ReportFrameTimes(state, start);
  std::cout.clear();
  state.counters["objects"] = CountObjects(engine);
  state.SetLabel(shown ? "overlay open" : "overlay hidden");
  game->Stop();
}
BENCHMARK(BM_EditorFrame)->Arg(1)->Arg(0)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
