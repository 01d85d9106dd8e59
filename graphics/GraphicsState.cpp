#include "graphics/GraphicsState.h"

#include "engine/Engine.h"

GraphicsState& GraphicsRecord() {
  if (Engine::Instance) return Engine::Instance->records.Get<GraphicsState>();
  static GraphicsState lone;
  return lone;
}
