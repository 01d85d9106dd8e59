/*
 * Paints distance shapes by giving pixels a tone. draw grows the shape by its outline, lets
 * resolve fix the colours and shading offsets once, then walks the clipped box: pixels out of
 * reach are skipped, those uniformPixel accepts take one centre sample, and the rest average 16.
 * Both ways classify points with toneAt and colour them with colourOf. drawShadow and paintRegion
 * bypass shapes and tones and blend one colour per pixel centre.
 */
#include "Raster.h"

#include <cmath>

namespace art {
namespace {

constexpr int kSamples = 4;  // per axis
// The shapes are 1-Lipschitz, so a centre value further than this from a threshold means the
// whole pixel (half diagonal 0.71) lies on one side of it.
constexpr float kPixelReach = 0.75f;

struct Resolved {
  Material m;
  Rgba light;
  Rgba dark;
  Vec2 toLight;  // offset that leaves the fill near its top-left edge
  Vec2 toDark;   // offset that leaves the fill near its bottom-right edge
};

// Expects the shape already grown by its outline, so automatic depths come from the full size.
// Bounds of 40 by 20 give a light depth of 20 * 0.30 = 6 and a dark depth of 20 * 0.11 = 2.2.
Resolved resolve(const Shape& shape, const Material& m) {
  Resolved r{m, m.light, m.dark, {}, {}};
  if (r.light.r < 0.0f) r.light = lightTone(m.fill);
  if (r.dark.r < 0.0f) r.dark = darkTone(m.fill);
  const float size = std::min(shape.bounds().width(), shape.bounds().height());
  const float lightDepth = m.lightDepth >= 0.0f ? m.lightDepth : std::max(1.5f, size * 0.30f);
  const float darkDepth = m.darkDepth >= 0.0f ? m.darkDepth : std::max(1.0f, size * 0.11f);
  r.toLight = kToLight * lightDepth;
  r.toDark = kToLight * -darkDepth;
  return r;
}

enum class Tone { Outline, Dark, Light, Base, None };

// Which tone a point takes, with its shape value d already known.
Tone toneAt(const Shape& s, const Resolved& r, Vec2 p, float d) {
  if (d >= 0.0f) return Tone::None;
  const float edge = -r.m.outline;
  if (r.m.outline > 0.0f && d > edge) return Tone::Outline;
  if (r.m.shaded) {
    // Dark is tested first, so it wins in thin shapes where both shifted points leave the fill.
    if (s(p + r.toDark) > edge) return Tone::Dark;
    if (s(p + r.toLight) > edge) return Tone::Light;
  }
  return Tone::Base;
}

// With paint set, the tones come from the painted colour and the material's own light and dark are
// ignored.
Rgba colourOf(Tone t, const Resolved& r, Vec2 p) {
  switch (t) {
    case Tone::Outline: return r.m.outlineColour;
    case Tone::Dark: return r.m.paint ? darkTone(r.m.paint(p)) : r.dark;
    case Tone::Light: return r.m.paint ? lightTone(r.m.paint(p)) : r.light;
    case Tone::Base: return r.m.paint ? r.m.paint(p) : r.m.fill;
    case Tone::None: break;
  }
  return {0.0f, 0.0f, 0.0f, 0.0f};
}

// True when every point of the pixel around c takes the same tone as c.
bool uniformPixel(const Shape& s, const Resolved& r, Vec2 c, float d) {
  const float edge = -r.m.outline;
  if (std::fabs(d) <= kPixelReach) return false;
  if (r.m.outline > 0.0f && std::fabs(d - edge) <= kPixelReach) return false;
  if (d >= 0.0f || !r.m.shaded) return true;
  if (d > edge) return true;  // inside the outline band, shading is not consulted
  // These mirror the tests in toneAt. A threshold added there needs its twin here, or pixels that
  // straddle it lose their antialiasing.
  if (std::fabs(s(c + r.toDark) - edge) <= kPixelReach) return false;
  if (std::fabs(s(c + r.toLight) - edge) <= kPixelReach) return false;
  return true;
}

}  // namespace

Material solid(Rgba fill, float outline) {
  Material m;
  m.fill = fill;
  m.outline = outline;
  return m;
}

Material flat(Rgba fill) {
  Material m;
  m.fill = fill;
  m.shaded = false;
  return m;
}

void draw(Canvas& canvas, const Shape& fillShape, const Material& material) {
  if (!fillShape.valid()) return;
  // The outline is a band around the shape, so the shape's own size is what its fill shows.
  const Shape shape = material.outline > 0.0f ? sdf::offset(fillShape, material.outline) : fillShape;
  const Resolved r = resolve(shape, material);
  const Box area = shape.bounds().grown(1.0f).intersected(Box{0.0f, 0.0f, static_cast<float>(canvas.width()),
                                                               static_cast<float>(canvas.height())});
  if (area.empty()) return;
  const int x0 = static_cast<int>(std::floor(area.x0));
  const int y0 = static_cast<int>(std::floor(area.y0));
  const int x1 = static_cast<int>(std::ceil(area.x1));
  const int y1 = static_cast<int>(std::ceil(area.y1));
  const float opacity = material.opacity;
  constexpr float kStep = 1.0f / static_cast<float>(kSamples);
  constexpr float kWeight = 1.0f / static_cast<float>(kSamples * kSamples);
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Vec2 c{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      const float d = shape(c);
      if (d > kPixelReach) continue;
      // Only the tone is known to be uniform; a paint function that changes within the pixel is
      // still sampled once, at the centre.
      if (uniformPixel(shape, r, c, d)) {
        const Tone t = toneAt(shape, r, c, d);
        if (t != Tone::None) canvas.blend(x, y, premul(colourOf(t, r, c), opacity));
        continue;
      }
      Premul acc;
      for (int sy = 0; sy < kSamples; ++sy) {
        for (int sx = 0; sx < kSamples; ++sx) {
          const Vec2 p{static_cast<float>(x) + (static_cast<float>(sx) + 0.5f) * kStep,
                       static_cast<float>(y) + (static_cast<float>(sy) + 0.5f) * kStep};
          const Tone t = toneAt(shape, r, p, shape(p));
          if (t == Tone::None) continue;
          // Summing premultiplied samples mixes outline and fill by coverage in a single blend.
          // Eight of 16 opaque samples give alpha 0.5.
          const Premul s = premul(colourOf(t, r, p), kWeight);
          acc = {acc.r + s.r, acc.g + s.g, acc.b + s.b, acc.a + s.a};
        }
      }
      if (acc.a > 0.0f) canvas.blend(x, y, {acc.r * opacity, acc.g * opacity, acc.b * opacity, acc.a * opacity});
    }
  }
}

void drawShadow(Canvas& canvas, Vec2 centre, Vec2 radii, float opacity) {
  const Box region = Box::around(centre, radii.x, radii.y);
  paintRegion(canvas, region, [&](Vec2 p) {
    // Dividing by the radii puts the ellipse's rim at t = 1. Opacity is full up to 0.45 and
    // reaches zero at the rim, so the box corners add nothing.
    const Vec2 q{(p.x - centre.x) / radii.x, (p.y - centre.y) / radii.y};
    const float t = length(q);
    const float a = opacity * (1.0f - smoothstep(0.45f, 1.0f, t));
    return premul(palette::ink, a);
  });
}

// Pixels the region only partly covers are painted whole: x from 2.3 to 5.1 visits columns 2 to 5.
// There is no supersampling, so colourAt must fade out itself where a soft edge is wanted.
void paintRegion(Canvas& canvas, Box region, const std::function<Premul(Vec2)>& colourAt) {
  const Box area = region.intersected(Box{0.0f, 0.0f, static_cast<float>(canvas.width()), static_cast<float>(canvas.height())});
  if (area.empty()) return;
  const int x0 = static_cast<int>(std::floor(area.x0));
  const int y0 = static_cast<int>(std::floor(area.y0));
  const int x1 = static_cast<int>(std::ceil(area.x1));
  const int y1 = static_cast<int>(std::ceil(area.y1));
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) {
      const Premul c = colourAt(Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
      if (c.a > 0.0f) canvas.blend(x, y, c);
    }
  }
}

}  // namespace art
