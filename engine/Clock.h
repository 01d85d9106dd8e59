#pragma once
// The clock seam: the frame loop reads time and paces frames only through the current Clock, so
// tests can swap in a stepped clock under which time moves only when the loop "sleeps".
#include <cstdint>

class Clock {
 public:
  virtual ~Clock() = default;
  /// A monotonically increasing tick count.
  virtual std::uint64_t Counter() = 0;
  /// Ticks per second.
  virtual std::uint64_t Frequency() = 0;
  /// Wait for about ns nanoseconds.
  virtual void SleepNs(std::uint64_t ns) = 0;
};

/// The performance counter of the machine.
class SystemClock : public Clock {
 public:
  std::uint64_t Counter() override;
  std::uint64_t Frequency() override;
  /// Sleeps (never spins). The scheduler wakes a sleeper late, by a fraction of a millisecond on
  /// a busy machine, which alone would hold a 60 Hz limiter near 58 frames per second; so each
  /// sleep is shortened by the lateness learnt from the sleeps before it.
  void SleepNs(std::uint64_t ns) override;

  /// The learnt lateness of a wake-up, in nanoseconds.
  std::int64_t lateNs = 0;
  /// The most lateness that is learnt: a longer stall (a suspended process) is not the norm.
  static constexpr std::int64_t kMostLateNs = 2000000;
};

/// Virtual time for whole-game tests: it never waits; a sleep advances it instead, so the frame
/// limiter turns every frame into exactly one sixtieth of a second without slowing the test down.
class SteppedClock : public Clock {
 public:
  std::uint64_t Counter() override { return ticks; }
  std::uint64_t Frequency() override { return 1000000000ull; }
  void SleepNs(std::uint64_t ns) override { ticks += ns; }
  void Advance(std::uint64_t ns) { ticks += ns; }

  std::uint64_t ticks = 1000000000ull;
};

/// The clock in use (the system clock unless a test installed another).
Clock& CurrentClock();
/// Installs a clock; null restores the system clock. The caller keeps ownership.
void SetClock(Clock* clock);

/// Nanoseconds of the current clock; whole seconds and remainder are scaled separately so the
/// product cannot overflow 64 bits.
std::uint64_t NowNs();
