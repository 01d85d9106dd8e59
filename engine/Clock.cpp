#include "engine/Clock.h"

#include <SDL.h>

#include <chrono>
#include <thread>

std::uint64_t SystemClock::Counter() { return SDL_GetPerformanceCounter(); }

std::uint64_t SystemClock::Frequency() { return SDL_GetPerformanceFrequency(); }

void SystemClock::SleepNs(std::uint64_t ns) {
  std::this_thread::sleep_for(std::chrono::nanoseconds(ns));
}

namespace {
SystemClock gSystemClock;
Clock* gClock = &gSystemClock;
}  // namespace

Clock& CurrentClock() { return *gClock; }

void SetClock(Clock* clock) { gClock = clock ? clock : &gSystemClock; }

std::uint64_t NowNs() {
  const std::uint64_t c = gClock->Counter();
  const std::uint64_t f = gClock->Frequency();
  return (c / f) * 1000000000ull + ((c % f) * 1000000000ull) / f;
}
