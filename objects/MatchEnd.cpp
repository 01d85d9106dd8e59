#include "objects/MatchEnd.h"

#include "engine/Engine.h"

MatchEnd& CurrentMatchEnd() {
  if (Engine::Instance) return Engine::Instance->records.Get<MatchEnd>();
  static MatchEnd detached;
  return detached;
}
