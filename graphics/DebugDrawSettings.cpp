#include "graphics/DebugDrawSettings.h"

#include "engine/Engine.h"

DebugDrawSettings& CurrentDebugDrawSettings() {
  static DebugDrawSettings fallback;
  return Engine::Instance ? Engine::Instance->records.Get<DebugDrawSettings>() : fallback;
}
