#pragma once
// The fixed-function outline of a rectangle, for debugging (a collision box in the editor). It
// draws what it is given: the caller decides whose box it is.

/// A rectangle by its edges, in the coordinates of the current matrices.
struct OutlineRect {
  float left = 0.0f;
  float bottom = 0.0f;
  float right = 0.0f;
  float top = 0.0f;
};

/// Draws the bottom, right, top and left edges with glColor3f and lines, with no shader program
/// bound. Does nothing when no GL context is current (tests, tools). Returns whether it drew.
bool DrawBoxOutline(const OutlineRect& rect, float red, float green, float blue);
