#include "engine/Clock.h"

#include <algorithm>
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
  const std::int64_t asked = static_cast<std::int64_t>(ns);
  const std::int64_t planned = asked - lateNs;
  const std::uint64_t start = Counter();
  if (planned > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(planned));
  const std::int64_t slept = static_cast<std::int64_t>(Counter() - start);
  // A slow average (an eighth of each error) so one odd wake-up does not swing the next sleep.
  lateNs = std::clamp(lateNs + (slept - asked) / 8, std::int64_t{0}, kMostLateNs);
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
