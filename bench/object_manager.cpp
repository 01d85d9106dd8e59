// One object-manager frame over 500 objects of three components each, running and paused:
// the cost of the walk itself (the components do nothing).
#include <benchmark/benchmark.h>

#include "objects/ObjectsTestWorld.h"

namespace {
using objects_test::RecordingComponent;
using objects_test::World;

void Populate(World& w, int count) {
  const char* factories[] = {"BGFactory", "TilesFactory", "MenuFactory", "OptionFactory",
                             "PauseMenuFactory"};
  for (int i = 0; i < count; ++i) {
    GameObject* object = w.Make(factories[i % 5], "Object" + std::to_string(i), 3);
    for (std::int32_t type : {2, 3, i % 5 == 3 ? 10 : (i % 5 == 4 ? 8 : 9)}) {
      auto* component = new RecordingComponent();
      component->owner = object;
      object->AddComponent(type, component);
    }
  }
}

void BM_ManagerFrame500(benchmark::State& state) {
  World w;
  Populate(w, 500);
  w.manager->paused = static_cast<std::int32_t>(state.range(0));
  for (auto _ : state) w.manager->Update(1.0f / 60.0f);
  state.SetLabel(state.range(0) ? "paused" : "running");
}
BENCHMARK(BM_ManagerFrame500)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);
}  // namespace
