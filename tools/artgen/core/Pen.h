// A Pen draws shapes given in a recipe's design units onto a canvas in pixels.
//
// Recipes describe a sprite at its on-screen size (one design unit = one screen pixel) and
// facing right; the pen scales that to the texture (2 texture pixels per screen pixel for crisp
// full-screen sprites), can mirror it for the left-facing frames and can turn a whole pose (the
// defeated animals lie down). Mirroring and turning happen to the shapes, before shading, so the
// light stays at the top left in every frame.
#pragma once

#include "Raster.h"

namespace art {

struct PenPose {
  bool mirrored = false;   // mirror about the frame's vertical centre line
  float angle = 0.0f;      // radians, turning the design about `pivot`
  Vec2 pivot;
  Vec2 offset;             // design units, applied after turning
  Vec2 stretch{1.0f, 1.0f};  // applied first, about `stretchPivot` (an idle breath)
  Vec2 stretchPivot;
};

class Pen {
 public:
  Pen(Canvas& canvas, float pixelsPerUnit, PenPose pose = {})
      : canvas_(canvas), scale_(pixelsPerUnit), pose_(pose) {}

  Canvas& canvas() { return canvas_; }
  float scale() const { return scale_; }
  const PenPose& pose() const { return pose_; }
  float designWidth() const { return static_cast<float>(canvas_.width()) / scale_; }

  // The shape as the canvas sees it.
  Shape toPixels(const Shape& design) const;
  // Draws a shape; the material's outline width and shading depths are in design units.
  void draw(const Shape& design, const Material& material);
  // Soft shadow under a character or pick-up: not turned with the pose, since it lies on the ground.
  void shadow(Vec2 centre, Vec2 radii, float opacity = 0.25f);

 private:
  Canvas& canvas_;
  float scale_;
  PenPose pose_;
};

}  // namespace art
