#include "gameplay/GameFlags.h"

#include "engine/Engine.h"

GameFlags& CurrentGameFlags() {
  static GameFlags fallback;
  return Engine::Instance ? Engine::Instance->records.Get<GameFlags>() : fallback;
}

void ResetGameFlags() { CurrentGameFlags() = GameFlags{}; }
