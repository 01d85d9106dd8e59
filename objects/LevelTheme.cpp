#include "objects/LevelTheme.h"

#include "engine/Engine.h"

LevelTheme& CurrentLevelTheme() {
  return CurrentRecord<LevelTheme>();
}
