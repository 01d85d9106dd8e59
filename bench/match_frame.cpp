// One whole game frame of a match on each arena, every system included (drawing, the swap and
// the pads): both players walk back and forth, jump and throw all the time. Run it under Xvfb
// like the whole-game tests; time runs on a stepped clock, so the frame limiter does not sleep.
#include <benchmark/benchmark.h>

#include <iostream>
#include <vector>

#include "data/JsonSerializer.h"
#include "data/SpawnPositions.h"
#include "engine/Engine.h"
#include "engine/GameRandom.h"
#include "engine/Messages.h"
#include "game/Game.h"
#include "gameplay/GameFlags.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {

const char* const kArenas[] = {"NewLevel1", "JumpingLevel", "Underwaterlevel", "Winterlevel"};

std::vector<Vec3> SpawnPoints(int level) {
  JsonSerializer file;
  SpawnTable table;
  if (!ReadSpawnFile(file, "SpawnPos", table) || level >= static_cast<int>(table.size()) ||
      table[level].size() < 2) {
    return {{-5, 0, 0}, {5, 0, 0}};
  }
  return {table[level][0], table[level][1]};
}

/// The keys both players hold in frame n: walking one way and then the other, jumping now and
/// then, charging throws and letting go of them.
void HoldKeys(std::uint8_t* keys, long n) {
  const bool right = (n / 90) % 2 == 0;
  keys[std::uint8_t{'D'}] = right;
  keys[std::uint8_t{'A'}] = !right;
  keys[VK_LEFT] = right;
  keys[VK_RIGHT] = !right;
  keys[std::uint8_t{'W'}] = keys[VK_UP] = n % 45 < 5;
  keys[std::uint8_t{'Y'}] = keys[std::uint8_t{'K'}] = n % 40 < 25;
  keys[std::uint8_t{'T'}] = keys[std::uint8_t{'J'}] = n % 150 > 140;
}

void BM_MatchFrame(benchmark::State& state) {
  const int level = static_cast<int>(state.range(0));
  GameOptions options;
  options.steppedClock = true;
  options.messageBoxes = false;
  options.audio = false;
  options.seed = GameRandom::kDefaultSeed;
  Game game(options);
  if (game.Start() != StartResult::kStarted) {
    state.SkipWithError("no \"windows\" settings or no display");
    return;
  }
  game.ShowWindow();
  Engine& engine = game.engine();

  // The match start: level, both characters at their spawn points, components bound.
  SendInt toMatch(MSG_CHANGE_STATE, level + 1);
  engine.SendToSystem("GameStateManager", &toMatch);
  const std::vector<Vec3> spawn = SpawnPoints(level);
  LoadLevel load(kArenas[level]);
  engine.SendToSystem("Factory", &load);
  LoadCharacter one("Rooster", spawn[0]);
  engine.SendToSystem("Factory", &one);
  LoadCharacter two("Sheep", spawn[1]);
  engine.SendToSystem("Factory", &two);
  Message init(MSG_INIT_COMPONENTS);
  engine.SendToSystem("Factory", &init);
  for (int i = 0; i < 300 && CurrentGameFlags().countdownActive; ++i) engine.RunFrame();

  // The players' keys are held in the key table directly: the frame's cost, not the events'.
  long frame = 0;
  std::cout.setstate(std::ios::failbit);  // the power-up generator's debug lines
  for (auto _ : state) {
    HoldKeys(CurrentInput().keys, frame++);
    engine.RunFrame();
  }
  std::cout.clear();
  state.SetLabel(kArenas[level]);
  game.Stop();
}
BENCHMARK(BM_MatchFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
