#pragma once
// The fixed-function outline of a collision box, for debugging. Kept apart so that the shapes
// themselves need no GL.
#include "physics/Shape.h"

/// Draws the bottom, right, top and left edges of the box in world units with glColor3f and
/// lines, with no shader program bound. Does nothing when no GL context is current (tests, tools).
/// Returns whether it drew.
bool DrawBoxOutline(const Bounds& bounds, float red, float green, float blue);
