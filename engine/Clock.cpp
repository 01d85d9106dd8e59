#include "engine/Clock.h"

#include <chrono>
#include <thread>

// Nanoseconds of the steady clock: monotonic, and as fine as the machine's performance counter.
std::uint64_t SystemClock::Counter() {
  return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::nanoseconds>(
                                        std::chrono::steady_clock::now().time_since_epoch())
                                        .count());
}

std::uint64_t SystemClock::Frequency() { return 1000000000ull; }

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
