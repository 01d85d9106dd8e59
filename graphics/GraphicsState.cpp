/*
 * Finds the graphics record afresh on each call, by its type.
 */
#include "graphics/GraphicsState.h"

#include "engine/Engine.h"

GraphicsState& GraphicsRecord() {
  return CurrentRecord<GraphicsState>();
}
