// One whole game frame of a match on each arena, every system included (drawing, the swap and
// the pads): both players walk back and forth, jump and throw all the time. Run it under Xvfb
// like the whole-game tests; time runs on a stepped clock, so the frame limiter does not sleep.
// Besides the benchmark's own times, the counters give per frame the processor time of the
// whole process (the driver's threads too), the main thread's share and the wall time.
#include <benchmark/benchmark.h>

#include <iostream>

#include "BenchMatch.h"
#include "platform/InputState.h"

namespace {

void BM_MatchFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  std::unique_ptr<Game> game = bench::StartGame(state);
  if (!game) return;
  Engine& engine = game->engine();
  bench::StartMatch(engine, level);

  // The players' keys are held in the key table directly: the frame's cost, not the events'.
  long frame = 0;
  std::cout.setstate(std::ios::failbit);  // the power-up generator's debug lines
  const bench::Clocks start;
  for (auto _ : state) {
    bench::HoldKeys(CurrentInput().keys, frame++);
    engine.RunFrame();
  }
  bench::ReportFrameTimes(state, start);
  std::cout.clear();
  state.SetLabel(bench::kArenas[level]);
  game->Stop();
}
BENCHMARK(BM_MatchFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
