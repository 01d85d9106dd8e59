// NewLevel1, a sunny meadow: blue sky, soft hills, grass-topped earth tiles and a drifting
// layer of clouds.
#include "../../Recipes.h"
#include "ArenaKit.h"

namespace art::recipes {
namespace {

using namespace art::arenas;

// The cloud layer's path below spells this folder out again, so a rename has to change both.
const std::string kArena = "NewLevel1";
const std::string kGroup = "Arena NewLevel1 (sunny meadow)";

Material softFill(Rgba c) {
  // Background layers: no outline, and only a whisper of the two tones.
  Material m = solid(c, 0.0f);
  m.light = lightTone(c, 0.10f);
  m.dark = darkTone(c, 0.06f);
  return m;
}

Shape roundTree(Vec2 base, float size) {
  return sdf::unite({sdf::circle(base + Vec2{0, -size * 1.1f}, size), sdf::circle(base + Vec2{-size * 0.7f, -size * 0.6f}, size * 0.7f),
                     sdf::circle(base + Vec2{size * 0.7f, -size * 0.6f}, size * 0.75f)});
}

// Painted from far to near, each layer covering the last. One rng serves them all in sequence, so
// an added or removed draw changes every later layer.
Canvas background() {
  Canvas c(kScreenWidth, kScreenHeight);
  skyGradient(c, hex("#7cc6f2"), hex("#d8f1ff"), 0.9f);
  Pen pen(c, 1.0f);
  // The sun sits at the top left, where the light comes from.
  paintRegion(c, Box::around({150, 110}, 170, 170), [](Vec2 p) {
    // The glow falls from 0.45 at the centre to nothing at 170 pixels, the edge of the painted
    // box, so no square shows.
    const float t = length(p - Vec2{150, 110}) / 170.0f;
    return premul(hex("#fff6c8"), 0.45f * (1.0f - smoothstep(0.0f, 1.0f, t)));
  });
  pen.draw(sdf::circle({150, 110}, 52), flat(hex("#fff3b8")));

  Rng rng(101);
  const float w = static_cast<float>(kScreenWidth);
  pen.draw(ridge(0, w, 455, randomWaves(rng, 4, 38.0f), w, 720), softFill(hex("#b4dcd0")));
  // Kept in a variable because the trees must follow the same line as the hill that is drawn after
  // them.
  const std::vector<Wave> midWaves = randomWaves(rng, 4, 28.0f);
  for (int i = 0; i < 9; ++i) {
    const float x = 60.0f + static_cast<float>(i) * 140.0f + rng.range(-30.0f, 30.0f);
    // The base is 5 pixels above the hill line at 535, and the trunk's round end has radius 5, so
    // the foot just reaches the hill.
    const Vec2 base{x, 530.0f + waveAt(midWaves, w, x)};
    pen.draw(sdf::capsule(base, base + Vec2{0, -30}, 5), flat(hex("#a98f72")));
    pen.draw(roundTree(base + Vec2{0, -18}, rng.range(18.0f, 26.0f)), softFill(hex("#8fc784")));
  }
  pen.draw(ridge(0, w, 535, midWaves, w, 720), softFill(hex("#a5d68f")));
  const std::vector<Wave> nearWaves = randomWaves(rng, 3, 14.0f, 2);
  pen.draw(ridge(0, w, 630, nearWaves, w, 720), softFill(hex("#98cf7c")));
  for (int i = 0; i < 70; ++i) {
    const float x = rng.range(0.0f, w);
    // Follows the near hill's line at 630, starting 20 pixels below it, so flowers stay on the
    // grass and off the sky.
    const float y = 650.0f + waveAt(nearWaves, w, x) + rng.range(0.0f, 60.0f);
    const Rgba petal = i % 3 == 0 ? hex("#fff4f0") : i % 3 == 1 ? hex("#fde6a2") : hex("#f6d2e6");
    pen.draw(sdf::circle({x, y}, rng.range(2.0f, 3.2f)), flat(petal));
  }
  return c;
}

// The grass band's lower edge, periodic over one world unit.
float grassEdge(float u) { return 10.5f + 1.6f * dsin(2.0f * kPi * u / 16.0f) + 0.8f * dsin(2.0f * kPi * u / 32.0f + 1.0f); }

// Layers go down in order: earth, pebbles, grass lip, grass, blades. Positions in the repeating
// pattern become tile positions by subtracting the phase, and the grass edge does the reverse by
// adding it.
void tile(Pen& pen, const TilePiece& t) {
  const Shape body = tileBody(t.width, t.capLeft, t.capRight, 3.0f, 33.0f, 8.0f);
  Material earth = solid(hex("#a26c43"), kTileOutline);
  earth.lightDepth = 4.0f;
  earth.darkDepth = 3.0f;
  pen.draw(body, earth);
  // Everything after the earth is clipped to this, so details cannot spill past the rounded ends.
  const Shape inside = sdf::offset(body, -0.01f);
  // Pebbles, the same in every unit so neighbours continue each other.
  Rng rng(7);
  for (int i = 0; i < 6; ++i) {
    const float x = rng.range(0.0f, kUnitX);
    const float y = rng.range(16.0f, 30.0f);
    const Vec2 r{rng.range(1.6f, 3.0f), rng.range(1.2f, 2.0f)};
    const Rgba colour = i % 2 ? hex("#8a5a37") : hex("#b98457");
    // On the left cap, phase 32 and width 32, a pebble at x = 40 lands at 8, while one at x = 10
    // gets no copy because it belongs to the other half of the unit. The reach of 4 must stay
    // above the largest radius, 3.
    forEachCopy(x - t.phase, kUnitX, t.width, 4.0f, [&](float cx) {
      pen.draw(sdf::intersect(sdf::ellipse({cx, y}, r), inside), flat(colour));
    });
  }
  // Grass on top, with a darker lip along its lower edge.
  const float phase = t.phase;
  // The edge's slope is at most about 0.79, so the gradient is at most about 1.27; dividing by 1.3
  // keeps the value from overstating the distance.
  const Shape grass(
      [phase](Vec2 p) { return (p.y - grassEdge(p.x + phase)) / 1.3f; },
      Box{-20.0f, 0.0f, t.width + 20.0f, 14.0f});
  // Drawn before the grass and slightly larger, so only a thin dark rim remains visible below it.
  pen.draw(sdf::intersect(sdf::offset(grass, 1.6f), inside), flat(hex("#4f9a38")));
  Material green = solid(hex("#6cc04a"), 0.0f);
  green.light = hex("#92d86a");
  green.dark = hex("#5aa83e");
  green.lightDepth = 3.0f;
  green.darkDepth = 1.5f;
  pen.draw(sdf::intersect(grass, inside), green);
  // A separate generator, so changing the pebbles does not move the blades.
  Rng blades(9);
  for (int i = 0; i < 5; ++i) {
    const float x = blades.range(0.0f, kUnitX);
    forEachCopy(x - t.phase, kUnitX, t.width, 3.0f, [&](float cx) {
      pen.draw(sdf::intersect(sdf::capsule({cx, 6.0f}, {cx + 1.5f, 9.0f}, 0.7f), inside), flat(hex("#a6e27d")));
    });
  }
}

// Puffs shrink towards the ends: with four, t is -0.375, -0.125, 0.125 and 0.375, and the base
// radius is 0.36 of size outside and 0.49 inside. The box beneath joins them into a flat base.
Shape cloud(Vec2 c, float size, Rng& rng) {
  std::vector<Shape> puffs;
  const int n = 4 + rng.below(3);
  for (int i = 0; i < n; ++i) {
    const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(n) - 0.5f;
    const float r = size * (0.55f - std::fabs(t) * 0.5f) * rng.range(0.85f, 1.1f);
    puffs.push_back(sdf::circle(c + Vec2{t * size * 1.7f, -r * 0.6f}, r));
  }
  puffs.push_back(sdf::roundedBox(c + Vec2{0, size * 0.05f}, {size * 0.95f, size * 0.2f}, size * 0.2f));
  return sdf::intersect(sdf::unite(puffs), sdf::roundedBox(c + Vec2{0, -size}, {size * 2.0f, size * 1.25f}, 0));
}

// A wide layer of clouds that the game drifts right by 0.01 units a frame and moves back by 30
// units when its x passes 5: it is 70 units wide and repeats every 30, so the jump is invisible.
Canvas clouds() {
  // Must equal the distance the game jumps back, or the jump would show.
  constexpr float kPeriod = 30.0f * kUnitX;
  Canvas c(static_cast<int>(70.0f * kUnitX), static_cast<int>(8.0f * kUnitY));
  Pen pen(c, 1.0f);
  Rng rng(55);
  for (int i = 0; i < 7; ++i) {
    // One cloud per seventh of the period, about 274 pixels. Staying within 0.1 to 0.9 of its slot
    // keeps neighbouring centres at least 55 pixels apart.
    const float x = (static_cast<float>(i) + rng.range(0.1f, 0.9f)) * kPeriod / 7.0f;
    const float size = rng.range(45.0f, 85.0f);
    // Puffs rise at most 0.97 of size above y and the base hangs 0.25 below it, so no cloud is cut
    // off by the canvas.
    const float y = rng.range(size * 1.0f, 288.0f - size * 0.35f);
    // Drawn once per cloud. Every copy restarts from this seed and so has the same shape; sharing
    // rng would make the copies differ and reveal the repeat.
    const uint64_t seed = rng.next();
    forEachCopy(x, kPeriod, static_cast<float>(c.width()), size * 2.0f, [&](float cx) {
      Rng shape(seed);
      Material m = solid(hex("#ffffff"), 0.0f);
      m.light = hex("#ffffff");
      m.dark = hex("#dbe8f4");
      m.darkDepth = size * 0.18f;
      m.opacity = 0.92f;
      pen.draw(cloud({cx, y}, size, shape), m);
    });
  }
  return c;
}

}  // namespace

void arenaMeadow(Output& out) {
  writeBackground(out, kArena, kGroup, background(), "Background: sky, sun, hills (name the object \"Background\").");
  writeTiles(out, kArena, kGroup, "Grass-topped earth", tile);
  AssetInfo info;
  info.group = kGroup;
  info.scaleX = 70.0f;
  info.scaleY = 8.0f;
  info.density = 1;
  info.use = "Drifting cloud layer: name the object \"Cloud\"; any x in -25 ... 5, y about 6; repeats every 30 units.";
  out.texture("Textures/Arenas/NewLevel1/Cloud.png", clouds(), info);
}

}  // namespace art::recipes

namespace art::arenas {
// Redraws the picture on each call; the fixed seed makes it match the background written for the
// arena.
Canvas meadowBackground() { return recipes::background(); }
}  // namespace art::arenas
