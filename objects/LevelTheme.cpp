#include "objects/LevelTheme.h"

#include "engine/Engine.h"

LevelTheme& CurrentLevelTheme() {
  if (Engine::Instance) return Engine::Instance->records.Get<LevelTheme>();
  static LevelTheme detached;
  return detached;
}
