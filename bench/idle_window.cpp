// The game's window with nothing in it, on the real clock: what the game costs while it waits.
// Each iteration is one frame as the player sees it, the frame limiter's wait included, so the
// counters say how much processor time a frame takes (all threads, and the main thread's share)
// and "cores" how many processors the idle game keeps busy. Run it under Xvfb.
#include <benchmark/benchmark.h>

#include "BenchMatch.h"

namespace {

void BM_IdleWindow(benchmark::State& state) {
  std::unique_ptr<Game> game = bench::StartGame(state, /*steppedClock=*/false);
  if (!game) return;
  Engine& engine = game->engine();
  for (int i = 0; i < 30; ++i) engine.RunFrame();  // past the first frames' set-up
  const bench::Clocks start;
  for (auto _ : state) engine.RunFrame();
  bench::ReportFrameTimes(state, start);
  const bench::Clocks end;
  state.counters["cores"] = (end.process - start.process) / (end.wall - start.wall);
  state.counters["fps"] = static_cast<double>(state.iterations()) / (end.wall - start.wall);
  game->Stop();
}
BENCHMARK(BM_IdleWindow)->Unit(benchmark::kMillisecond)->Iterations(180);

}  // namespace
