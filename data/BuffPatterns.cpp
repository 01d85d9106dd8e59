#include "data/BuffPatterns.h"

#include "engine/Engine.h"

BuffPatterns& CurrentBuffPatterns() {
  if (Engine::Instance) return Engine::Instance->records.Get<BuffPatterns>();
  static BuffPatterns detached;
  return detached;
}
