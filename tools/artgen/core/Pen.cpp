/*
 * Draws shapes given in design units onto a pixel canvas, applying the pose first and the scale
 * last.
 */
#include "Pen.h"

namespace art {

Shape Pen::toPixels(const Shape& design) const {
  Shape s = design;
  if (pose_.stretch.x != 1.0f || pose_.stretch.y != 1.0f) s = sdf::stretch(s, pose_.stretch, pose_.stretchPivot);
  if (pose_.angle != 0.0f) s = sdf::rotate(s, pose_.angle, pose_.pivot);
  if (pose_.offset.x != 0.0f || pose_.offset.y != 0.0f) s = sdf::translate(s, pose_.offset);
  // Mirrors about the middle of the design width, so it must come before scaling to pixels.
  if (pose_.mirrored) s = sdf::mirrorX(s, designWidth() * 0.5f);
  if (scale_ != 1.0f) s = sdf::scale(s, scale_, Vec2{0.0f, 0.0f});
  return s;
}

void Pen::draw(const Shape& design, const Material& material) {
  Material m = material;
  m.outline *= scale_;
  // Negative depths pass through unscaled.
  if (m.lightDepth >= 0.0f) m.lightDepth *= scale_;
  if (m.darkDepth >= 0.0f) m.darkDepth *= scale_;
  art::draw(canvas_, toPixels(design), m);
}

void Pen::shadow(Vec2 centre, Vec2 radii, float opacity) {
  Vec2 c = centre;
  // Of the pose, a shadow follows only the mirroring.
  if (pose_.mirrored) c.x = designWidth() - c.x;
  drawShadow(canvas_, c * scale_, radii * scale_, opacity);
}

}  // namespace art
