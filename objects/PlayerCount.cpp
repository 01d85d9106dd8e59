/*
 * Hands out the shared player counter by reference, so increments persist.
 */
#include "objects/PlayerCount.h"

#include "engine/Engine.h"

PlayerCount& CurrentPlayerCount() {
  return CurrentRecord<PlayerCount>();
}
