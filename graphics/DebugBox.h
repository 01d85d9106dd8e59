#pragma once
// A sprite's debug outline: four lines around a centre, in clip coordinates.
#include <vector>

#include "graphics/DebugLine.h"

class DebugBox {
 public:
  DebugBox();

  void Setup();
  /// Places the four lines around centre (cx, cy) with size (w, h).
  void Update(float cx, float cy, float w, float h);
  /// Draws the four lines in colour (r, g, b).
  void Draw(float r, float g, float b) const;

  float halfWidth = 0.5f;
  float halfHeight = 0.5f;
  /// Bottom, right, top, left.
  std::vector<DebugLine> lines;
};
