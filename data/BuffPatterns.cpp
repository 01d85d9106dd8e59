/*
 * Hands the lookup to the CurrentRecord template, instantiated for this struct.
 */
#include "data/BuffPatterns.h"

#include "engine/Engine.h"

BuffPatterns& CurrentBuffPatterns() {
  return CurrentRecord<BuffPatterns>();
}
