/*
 * Hands out and resets the engine-held record of game flags.
 */
#include "gameplay/GameFlags.h"

#include "engine/Engine.h"

GameFlags& CurrentGameFlags() {
  return CurrentRecord<GameFlags>();
}

void ResetGameFlags() { CurrentGameFlags() = GameFlags{}; }
