/*
 * Gives the animal drawings their shared walk offsets, materials and eyes. A drawing passes its
 * phase to bob and step, adds the results to its own coordinates, then paints with part and patch.
 * Nothing here keeps state, and a phase outside 1 to 3 falls back to the standing pose.
 */
#include "CharacterKit.h"

namespace art::characters {

float bob(int phase, float amount) {
  switch (phase) {
    case 1:
    case 3: return amount * 0.5f;
    case 2: return -amount * 0.5f;
    default: return 0.0f;
  }
}

Step step(int phase, float stride, float lift) {
  switch (phase) {
    case 1: return {stride, -stride, 0.0f, 0.0f};
    case 2: return {0.0f, 0.0f, lift, 0.0f};
    case 3: return {-stride, stride, 0.0f, 0.0f};
    // Standing ignores the stride and sets the feet one pixel either side of the hips.
    default: return {1.0f, -1.0f, 0.0f, 0.0f};
  }
}

Material part(Rgba fill, float outline) { return solid(fill, outline); }

Material patch(Rgba fill) {
  Material m = solid(fill, 0.0f);
  m.shaded = false;
  return m;
}

void eye(Pen& pen, Vec2 c, float r, bool defeated) {
  if (defeated) {
    const float k = r * 0.8f;
    const Shape cross = sdf::unite(sdf::capsule(c + Vec2{-k, -k}, c + Vec2{k, k}, r * 0.26f),
                                   sdf::capsule(c + Vec2{-k, k}, c + Vec2{k, -k}, r * 0.22f));
    pen.draw(cross, patch(palette::ink));
    return;
  }
  // Below a radius of 4 the outline thins in proportion, so it does not swamp a small eye: radius
  // 3 gets 1.5.
  Material white = part(palette::white, kDetailOutline * std::min(1.0f, r / 4.0f));
  white.dark = hex("#dcd8e6");
  pen.draw(sdf::circle(c, r), white);
  const Vec2 pupil = c + Vec2{r * 0.32f, r * 0.06f};
  pen.draw(sdf::circle(pupil, r * 0.52f), patch(palette::ink));
  pen.draw(sdf::circle(pupil + Vec2{-r * 0.2f, -r * 0.22f}, r * 0.18f), patch(palette::white));
}

}  // namespace art::characters
