// One whole headless match, computer against computer at Normal, on the null back end: no
// window, no display, a stepped clock. The counters give the simulated frames per second of game
// and how many times faster than real time that is (the goal: at least 100, so that a 60 s match
// takes under 0.6 s on one core). No display is needed to run it.
#include <benchmark/benchmark.h>

#include "BenchMatch.h"
#include "game/HeadlessMatch.h"
#include "graphics/ImageInfoCache.h"

namespace {

void BM_HeadlessMatch(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  MatchSetup setup;
  setup.arena = kArenaNames[level];
  setup.players[0] = {"Rooster", CpuLevel::kNormal};
  setup.players[1] = {"Tiger", CpuLevel::kNormal};
  std::uint32_t seed = 1;
  double frames = 0.0;
  // As in a --simulate run: the images are read by the first match and kept for the rest.
  ImageInfoCache images;
  const bench::Clocks start;
  for (auto _ : state) {
    setup.seed = seed++;
    const MatchResult result = PlayHeadlessMatch(setup, nullptr, nullptr, &images);
    if (!result.played) {
      state.SkipWithError("the game cannot start (no \"windows\" settings?)");
      return;
    }
    frames += result.frames;
  }
  const double seconds = bench::Seconds(CLOCK_THREAD_CPUTIME_ID) - start.thread;
  if (seconds > 0.0) {
    state.counters["frames_per_s"] = frames / seconds;
    state.counters["x_real_time"] = frames / 60.0 / seconds;
  }
  state.counters["frames_per_match"] = frames / static_cast<double>(state.iterations());
  state.SetLabel(setup.arena);
}
BENCHMARK(BM_HeadlessMatch)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
