// Drawing shapes onto a canvas: 4 x 4 supersampled coverage, premultiplied "over" compositing,
// the dark outline band and the two-tone light from the top left.
#pragma once

#include <functional>

#include "Canvas.h"
#include "Sdf.h"

namespace art {

// How a shape is filled. Tones default to the base colour's light and dark tones.
struct Material {
  Rgba fill = palette::white;
  float outline = 0.0f;  // width of the outline band around the shape, pixels; 0 draws none
  Rgba outlineColour = palette::ink;
  bool shaded = true;    // light crescent at the top left, dark crescent at the bottom right
  Rgba light{-1.0f, 0.0f, 0.0f, 0.0f};  // r < 0: derive from fill
  Rgba dark{-1.0f, 0.0f, 0.0f, 0.0f};
  float lightDepth = -1.0f;  // how far the lit crescent reaches in, pixels; < 0: from the shape's size
  float darkDepth = -1.0f;
  float opacity = 1.0f;
  // Optional base colour per point (gradients, patterns); replaces `fill` where set.
  std::function<Rgba(Vec2)> paint;
};

Material solid(Rgba fill, float outline = 0.0f);
Material flat(Rgba fill);  // no outline, no shading

// Draws `shape` with `material`.
void draw(Canvas& canvas, const Shape& shape, const Material& material);

// A soft elliptic shadow (ink colour) centred at `centre`.
void drawShadow(Canvas& canvas, Vec2 centre, Vec2 radii, float opacity = 0.25f);

// Paints every pixel of `region` with a premultiplied colour computed at its centre; for glows,
// gradients and other shapeless fills.
void paintRegion(Canvas& canvas, Box region, const std::function<Premul(Vec2)>& colourAt);

// The light direction as an offset: a lit point moved this way (scaled) leaves the shape near its
// top-left edge. Image coordinates, y down.
constexpr Vec2 kToLight{-0.70710678f, -0.70710678f};

}  // namespace art
