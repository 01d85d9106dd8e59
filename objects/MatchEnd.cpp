/*
 * Hands out the shared match record by reference, for changing in place.
 */
#include "objects/MatchEnd.h"

#include "engine/Engine.h"

MatchEnd& CurrentMatchEnd() {
  return CurrentRecord<MatchEnd>();
}
