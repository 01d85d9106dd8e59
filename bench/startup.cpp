// Start-up to the first drawn frame of the opening picture, as the program does it: the
// platform, the settings, every system initialised (the game state manager asks for the opening
// screen there), the window shown and one frame drawn and presented with the picture on it. The
// time is the wall clock's; the counters add the processor time of all threads and of the main
// thread. Each iteration is a whole start and stop of SDL and the game. Run it under Xvfb.
#include <benchmark/benchmark.h>

#include "BenchMatch.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/GameObject.h"

namespace {

/// The opening picture's sprite as it stands on the screen, or null when the opening screen
/// brought none.
const Model* OpeningPicture(Engine& engine) {
  GetObjectMap request;
  engine.SendToSystem("GameObjectManager", &request);
  if (!request.objectMap) return nullptr;
  auto group = request.objectMap->find("BGFactory");
  if (group == request.objectMap->end() || !group->second) return nullptr;
  for (GameObject* object : *group->second) {
    const Model* model = object->name == "MenuBG" ? ObjectModel(object) : nullptr;
    if (model && model->visible) return model;
  }
  return nullptr;
}

void BM_StartToOpeningPicture(benchmark::State& state) {
  double cpuAll = 0.0;
  double cpuMain = 0.0;
  for (auto _ : state) {
    const bench::Clocks start;
    std::unique_ptr<Game> game = bench::StartGame(state);
    if (!game) return;
    game->engine().RunFrame();
    const bench::Clocks end;
    if (!OpeningPicture(game->engine())) {
      state.SkipWithError("the opening screen drew no \"MenuBG\" picture");
      return;
    }
    state.SetIterationTime(end.wall - start.wall);
    cpuAll += end.process - start.process;
    cpuMain += end.thread - start.thread;
    game.reset();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_all_ms"] = cpuAll * 1e3 / n;
  state.counters["cpu_main_ms"] = cpuMain * 1e3 / n;
}
BENCHMARK(BM_StartToOpeningPicture)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
