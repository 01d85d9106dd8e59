#include "objects/PlayerCount.h"

#include "engine/Engine.h"

PlayerCount& CurrentPlayerCount() {
  static PlayerCount fallback;
  if (Engine::Instance) return Engine::Instance->records.Get<PlayerCount>();
  return fallback;
}
