#pragma once
// What the whole-game benchmarks share: the game started the way the program starts it (with a
// stepped clock unless asked otherwise), a match started the way the game state manager starts
// one, the players' keys, and the process's clocks and resident memory.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>

#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "data/JsonSerializer.h"
#include "data/SpawnPositions.h"
#include "engine/Engine.h"
#include "engine/GameRandom.h"
#include "engine/Messages.h"
#include "game/Game.h"
#include "gameplay/GameFlags.h"
#include "platform/VirtualKeys.h"

namespace bench {

inline const char* const kArenas[] = {"NewLevel1", "JumpingLevel", "Underwaterlevel",
                                      "Winterlevel"};

/// The game with its window shown, or null (with the benchmark skipped) when it cannot start.
inline std::unique_ptr<Game> StartGame(benchmark::State& state, bool steppedClock = true) {
  GameOptions options;
  options.steppedClock = steppedClock;
  options.messageBoxes = false;
  options.audio = false;
  options.seed = GameRandom::kDefaultSeed;
  auto game = std::make_unique<Game>(options);
  if (game->Start() != StartResult::kStarted) {
    state.SkipWithError("no \"windows\" settings or no display");
    return nullptr;
  }
  game->ShowWindow();
  return game;
}

inline std::vector<Vec3> SpawnPoints(int level) {
  JsonSerializer file;
  SpawnTable table;
  if (!ReadSpawnFile(file, "SpawnPos", table) || level >= static_cast<int>(table.size()) ||
      table[level].size() < 2) {
    return {{-5, 0, 0}, {5, 0, 0}};
  }
  return {table[level][0], table[level][1]};
}

/// The level and both characters at their spawn points, the components bound (a rematch does
/// just this).
inline void LoadMatch(Engine& engine, int level) {
  const std::vector<Vec3> spawn = SpawnPoints(level);
  LoadLevel load(kArenas[level]);
  engine.SendToSystem("Factory", &load);
  LoadCharacter one("Rooster", spawn[0]);
  engine.SendToSystem("Factory", &one);
  LoadCharacter two("Sheep", spawn[1]);
  engine.SendToSystem("Factory", &two);
  Message init(MSG_INIT_COMPONENTS);
  engine.SendToSystem("Factory", &init);
}

/// The match screen, the match loaded, then the countdown.
inline void StartMatch(Engine& engine, int level) {
  SendInt toMatch(MSG_CHANGE_STATE, level + 1);
  engine.SendToSystem("GameStateManager", &toMatch);
  LoadMatch(engine, level);
  for (int i = 0; i < 300 && CurrentGameFlags().countdownActive; ++i) engine.RunFrame();
}

/// The keys both players hold in frame n: walking one way and then the other, jumping now and
/// then, charging throws and letting go of them.
inline void HoldKeys(std::uint8_t* keys, long n) {
  const bool right = (n / 90) % 2 == 0;
  keys[std::uint8_t{'D'}] = right;
  keys[std::uint8_t{'A'}] = !right;
  keys[VK_LEFT] = right;
  keys[VK_RIGHT] = !right;
  keys[std::uint8_t{'W'}] = keys[VK_UP] = n % 45 < 5;
  keys[std::uint8_t{'Y'}] = keys[std::uint8_t{'K'}] = n % 40 < 25;
  keys[std::uint8_t{'T'}] = keys[std::uint8_t{'J'}] = n % 150 > 140;
}

inline double Seconds(clockid_t clock) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
}

/// The process's processor time (every thread, the driver's too), the calling thread's, and
/// the wall clock, in seconds.
struct Clocks {
  double process = Seconds(CLOCK_PROCESS_CPUTIME_ID);
  double thread = Seconds(CLOCK_THREAD_CPUTIME_ID);
  double wall = Seconds(CLOCK_MONOTONIC);
};

/// Per-iteration counters in milliseconds: "cpu_all_ms" (all threads), "cpu_main_ms" (this
/// thread) and "wall_ms", from the clocks taken before the timed loop to now.
inline void ReportFrameTimes(benchmark::State& state, const Clocks& start) {
  const Clocks end;
  const double n = static_cast<double>(state.iterations());
  if (n <= 0) return;
  state.counters["cpu_all_ms"] = (end.process - start.process) * 1e3 / n;
  state.counters["cpu_main_ms"] = (end.thread - start.thread) * 1e3 / n;
  state.counters["wall_ms"] = (end.wall - start.wall) * 1e3 / n;
}

/// A "VmRSS" or "VmHWM" line of /proc/self/status, in megabytes (0 when it cannot be read).
inline double StatusMegabytes(const std::string& key) {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.compare(0, key.size() + 1, key + ":") == 0) {
      return std::stod(line.substr(key.size() + 1)) / 1024.0;
    }
  }
  return 0.0;
}

inline double ResidentMegabytes() { return StatusMegabytes("VmRSS"); }
inline double PeakResidentMegabytes() { return StatusMegabytes("VmHWM"); }

/// Starts the peak over from the present resident size, so that one benchmark's peak is not an
/// earlier one's (Linux: "5" written to clear_refs resets VmHWM).
inline void ResetPeakResident() {
  std::ofstream clear("/proc/self/clear_refs");
  clear << "5" << std::endl;
}

}  // namespace bench
