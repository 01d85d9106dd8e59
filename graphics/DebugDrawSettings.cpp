/*
 * Fetches the debug outline switches from CurrentRecord, by reference so callers can change them.
 */
#include "graphics/DebugDrawSettings.h"

#include "engine/Engine.h"

DebugDrawSettings& CurrentDebugDrawSettings() {
  return CurrentRecord<DebugDrawSettings>();
}
