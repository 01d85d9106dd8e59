// Resident memory of the game (the driver's too), read from /proc/self/status. Run each one in a
// process of its own (--benchmark_filter) for a clean peak: memory that an earlier benchmark
// freed may still be counted as resident.
//   MatchMemory  - a match of 600 frames on each arena: "peak_mb" is the highest resident size
//                  from before the game starts to the end of the match;
//   Rematches    - one iteration is one rematch (the level and both characters loaded again and
//                  five frames played); "growth_mb" is what 200 of them add to the resident size
//                  after the first match. Under Xvfb.
#include <benchmark/benchmark.h>

#include <iostream>

#include "BenchMatch.h"
#include "platform/InputState.h"

namespace {

void BM_MatchMemory(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  bench::ResetPeakResident();
  const double before = bench::ResidentMegabytes();
  std::unique_ptr<Game> game = bench::StartGame(state);
  if (!game) return;
  Engine& engine = game->engine();
  bench::StartMatch(engine, level);
  long frame = 0;
  std::cout.setstate(std::ios::failbit);  // the power-up generator's debug lines
  for (auto _ : state) {
    bench::HoldKeys(CurrentInput().keys, frame++);
    engine.RunFrame();
  }
  std::cout.clear();
  state.counters["before_mb"] = before;
  state.counters["rss_mb"] = bench::ResidentMegabytes();
  state.counters["peak_mb"] = bench::PeakResidentMegabytes();
  state.SetLabel(bench::kArenas[level]);
  game->Stop();
}
BENCHMARK(BM_MatchMemory)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_Rematches(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  bench::ResetPeakResident();
  std::unique_ptr<Game> game = bench::StartGame(state);
  if (!game) return;
  Engine& engine = game->engine();
  bench::StartMatch(engine, level);
  std::cout.setstate(std::ios::failbit);
  long frame = 0;
  for (int i = 0; i < 60; ++i) {
    bench::HoldKeys(CurrentInput().keys, frame++);
    engine.RunFrame();
  }
  const double first = bench::ResidentMegabytes();
  for (auto _ : state) {
    bench::LoadMatch(engine, level);
    for (int i = 0; i < 5; ++i) {
      bench::HoldKeys(CurrentInput().keys, frame++);
      engine.RunFrame();
    }
  }
  std::cout.clear();
  const double after = bench::ResidentMegabytes();
  state.counters["first_mb"] = first;
  state.counters["after_mb"] = after;
  state.counters["growth_mb"] = after - first;
  state.counters["peak_mb"] = bench::PeakResidentMegabytes();
  state.SetLabel(bench::kArenas[level]);
  game->Stop();
}
BENCHMARK(BM_Rematches)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(200);

}  // namespace
