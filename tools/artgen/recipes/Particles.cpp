// The two projectile-trail glows. The renderer adds them to the frame (additive blending) and
// tints them grey-to-bright while their green fades, so each texture carries its player's hue:
// a warm gold for player 1 and a cool cyan for player 2.
#include "../Recipes.h"
#include "../core/Raster.h"

namespace art::recipes {
namespace {

constexpr int kSize = 64;

Canvas glow(Rgba core, Rgba rim) {
  Canvas c(kSize, kSize);
  const Vec2 centre{kSize * 0.5f, kSize * 0.5f};
  const float radius = kSize * 0.5f - 1.0f;
  paintRegion(c, Box{0, 0, kSize, kSize}, [&](Vec2 p) {
    const float t = length(p - centre) / radius;  // 0 at the centre, 1 at the rim
    if (t >= 1.0f) return Premul{};
    // A bright core inside a soft halo that reaches zero exactly at the rim.
    const float halo = dexp(-t * t * 3.2f) * (1.0f - smoothstep(0.7f, 1.0f, t));
    const Rgba colour = mix(core, rim, smoothstep(0.0f, 0.55f, t));
    return premul(colour, clamp01(halo));
  });
  return c;
}

}  // namespace

void particles(Output& out) {
  AssetInfo info;
  info.group = "Particles";
  info.use = "Trail glow in pixel space; the particle shader chooses its on-screen size.";
  out.texture("particles/particle.png", glow(hex("#fff6d8"), hex("#ffb43a")), info);
  out.texture("particles/particle2.png", glow(hex("#e8fbff"), hex("#38c8ff")), info);
}

}  // namespace art::recipes
