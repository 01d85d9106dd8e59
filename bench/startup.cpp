// Start-up to the first drawn frame, as the program does it: the platform, the settings, every
// system initialised, the window shown and one frame drawn and presented. The time is the wall
// clock's; the counters add the processor time of all threads and of the main thread. Each
// iteration is a whole start and stop of SDL and the game. Run it under Xvfb.
#include <benchmark/benchmark.h>

#include <iostream>

#include "BenchMatch.h"

namespace {

void BM_StartToFirstFrame(benchmark::State& state) {
  double cpuAll = 0.0;
  double cpuMain = 0.0;
  for (auto _ : state) {
    const bench::Clocks start;
    std::unique_ptr<Game> game = bench::StartGame(state);
    if (!game) return;
    game->engine().RunFrame();
    const bench::Clocks end;
    state.SetIterationTime(end.wall - start.wall);
    cpuAll += end.process - start.process;
    cpuMain += end.thread - start.thread;
    game.reset();
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_all_ms"] = cpuAll * 1e3 / n;
  state.counters["cpu_main_ms"] = cpuMain * 1e3 / n;
}
BENCHMARK(BM_StartToFirstFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
