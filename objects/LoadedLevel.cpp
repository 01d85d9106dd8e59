/*
 * Hands out the engine-held load record by reference, so changes persist.
 */
#include "objects/LoadedLevel.h"

#include "engine/Engine.h"

LoadedLevel& CurrentLoadedLevel() {
  return CurrentRecord<LoadedLevel>();
}
