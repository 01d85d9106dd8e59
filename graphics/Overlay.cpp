/*
 * Layers live in the graphics record's map; clearing an unknown name does nothing.
 */
#include "graphics/Overlay.h"

#include "graphics/GraphicsState.h"

OverlayLayer& OverlayNamed(const std::string& name) { return GraphicsRecord().overlays[name]; }

void ClearOverlay(const std::string& name) { GraphicsRecord().overlays.erase(name); }
