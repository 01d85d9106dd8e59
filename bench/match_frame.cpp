// One whole game frame of a match on each arena, every system included (drawing, the swap and
// the pads): both players walk back and forth, jump and throw all the time. Run it under Xvfb
// like the whole-game tests; time runs on a stepped clock, so the frame limiter does not sleep.
#include <benchmark/benchmark.h>

#include <iostream>
#include <vector>

#include "data/JsonSerializer.h"
#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/EntryPoint.h"
#include "engine/Messages.h"
#include "gameplay/GameFlags.h"
#include "platform/InputState.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/VirtualKeys.h"

namespace {

const char* const kArenas[] = {"NewLevel1", "JumpingLevel", "Underwaterlevel", "Winterlevel"};

std::vector<Vec3> SpawnPoints(int level) {
  JsonSerializer file;
  std::vector<Vec3> points{{-5, 0, 0}, {5, 0, 0}};
  if (!file.Open("SpawnPos") || !file.Parse()) return points;
  for (const auto& e : file.document["OBJECTS"].GetArray()) {
    if (e["Level"].GetInt() != level) continue;
    points = {JsonSerializer::ReadVec3(e["P1SpawnPos"]), JsonSerializer::ReadVec3(e["P2SpawnPos"])};
  }
  file.Close();
  return points;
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
  gMessageBoxesEnabled = false;
  SteppedClock clock;
  SetClock(&clock);
  JsonSerializer settings;
  if (!settings.Open("windows") || !settings.Parse() || !StartPlatform()) {
    SetClock(nullptr);
    state.SkipWithError("no \"windows\" settings or no display");
    return;
  }
  {
    Engine engine;
    InputState* input = new InputState();
    RegisterGameSystems(engine, settings);
    engine.InitializeAllSystems();
    ShowGameWindow(engine);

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
      HoldKeys(input->keys, frame++);
      engine.RunFrame();
    }
    std::cout.clear();
    state.SetLabel(kArenas[level]);
    engine.running = false;
    ShutdownGame(engine);
    delete input;
  }
  StopPlatform();
  SetClock(nullptr);
}
BENCHMARK(BM_MatchFrame)->DenseRange(0, 3)->Unit(benchmark::kMillisecond)->Iterations(600);

}  // namespace
