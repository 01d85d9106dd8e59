// JumpingLevel, sky islands at sunset: a dusky sky over a setting sun, far islands, floating
// rock tiles with grass tufts. (Its bounce pad is the mushroom in Hazards.)
#include "../../Recipes.h"
#include "ArenaKit.h"

namespace art::recipes {
namespace {

using namespace art::arenas;

const std::string kArena = "JumpingLevel";
const std::string kGroup = "Arena JumpingLevel (sky islands at sunset)";

// No outline, and light and dark tones kept close to the fill, so background shapes stay low in
// contrast behind the tiles.
Material soft(Rgba c, float opacity = 1.0f) {
  Material m = solid(c, 0.0f);
  m.light = lightTone(c, 0.12f);
  m.dark = darkTone(c, 0.08f);
  m.opacity = opacity;
  return m;
}

// A floating island: a flat top and a rocky cone underneath.
Shape island(Vec2 top, float halfWidth, float depth, Rng& rng) {
  // The outline runs across the top, down the right side to the tip at i = 5, where the half width
  // reaches zero, and back up the left side.
  std::vector<Vec2> rock{{top.x - halfWidth, top.y}, {top.x + halfWidth, top.y}};
  const int steps = 5;
  for (int i = 1; i <= steps; ++i) {
    const float t = static_cast<float>(i) / steps;
    // The 0.85 floor keeps each ledge below the one before: step 5 lies at 4.25 fifths of the
    // depth or lower, and step 4 at 4 fifths or higher. With seven or more steps neighbours could
    // swap heights and fold the outline.
    rock.push_back({top.x + halfWidth * (1.0f - t) * rng.range(0.8f, 1.0f), top.y + depth * t * rng.range(0.85f, 1.0f)});
  }
  for (int i = steps - 1; i >= 1; --i) {
    const float t = static_cast<float>(i) / steps;
    rock.push_back({top.x - halfWidth * (1.0f - t) * rng.range(0.8f, 1.0f), top.y + depth * t * rng.range(0.85f, 1.0f)});
  }
  return sdf::offset(sdf::polygon(rock), halfWidth * 0.06f);
}

Canvas background() {
  Canvas c(kScreenWidth, kScreenHeight);
  skyGradient(c, hex("#6a5acd"), hex("#ff9e7a"), 1.2f);
  Pen pen(c, 1.0f);
  const Vec2 sun{930, 560};
  paintRegion(c, Box::around(sun, 330, 330), [sun](Vec2 p) {
    const float t = length(p - sun) / 330.0f;
    // The glow starts at half opacity in the centre and reaches zero at 330, the half size of the
    // painted box, so the box leaves no visible edge.
    return premul(hex("#ffd9a0"), 0.5f * (1.0f - smoothstep(0.0f, 1.0f, t)));
  });
  pen.draw(sdf::circle(sun, 95), flat(hex("#ffd39a")));
  // One fixed seed feeds the clouds first and the islands after them, so one more draw in the
  // cloud loop would move every island.
  Rng rng(202);
  // Long, thin sunset clouds.
  for (int i = 0; i < 9; ++i) {
    const float y = rng.range(90.0f, 520.0f);
    const float x = rng.range(0.0f, 1280.0f);
    const float len = rng.range(140.0f, 320.0f);
    pen.draw(sdf::capsule({x - len * 0.5f, y}, {x + len * 0.5f, y}, rng.range(7.0f, 13.0f)),
             soft(mix(hex("#ffb59a"), hex("#d98fb7"), y / 720.0f), 0.7f));
  }
  // Far islands in dusky purple, lower contrast the further they are.
  for (int i = 0; i < 7; ++i) {
    const float x = 90.0f + static_cast<float>(i) * 180.0f + rng.range(-40.0f, 40.0f);
    const float y = rng.range(330.0f, 600.0f);
    const float w = rng.range(40.0f, 80.0f);
    const Rgba rock = mix(hex("#7a5f9e"), hex("#b48aa8"), (y - 330.0f) / 270.0f);
    pen.draw(island({x, y}, w, w * 1.3f, rng), soft(rock, 0.85f));
    pen.draw(sdf::roundedBox({x, y + 2.0f}, {w * 1.02f, 4.0f}, 4.0f), soft(hex("#8fb07a"), 0.85f));
  }
  return c;
}

// 21.333 is a third of 64, so both waves repeat together every 64 pixels. The edge stays between
// 6.1 and 9.9.
float grassEdge(float u) { return 8.0f + 1.2f * dsin(2.0f * kPi * u / 21.333f) + 0.7f * dsin(2.0f * kPi * u / 64.0f); }

void tile(Pen& pen, const TilePiece& t) {
  // Stand-alone platforms narrow into a rocky keel; open run pieces keep a wavy underside.
  Shape body;
  if (t.capLeft && t.capRight) {
    const float w = t.width;
    const Shape slab = tileBody(w, true, true, 3.0f, 20.0f, 7.0f);
    // The keel starts at 14, inside the slab that ends at 20, so the two overlap and the smooth
    // union has no gap to bridge.
    const Shape keel = sdf::offset(sdf::polygon({{8.0f, 14.0f}, {w - 8.0f, 14.0f}, {w * 0.62f, 31.0f}, {w * 0.4f, 31.5f}}), 2.0f);
    body = sdf::smoothUnite(slab, keel, 6.0f);
  } else {
    const float phase = t.phase;
    const Shape base = tileBody(t.width, t.capLeft, t.capRight, 3.0f, 33.0f, 7.0f);
    // The underside waves between 26 and 30, above the base's own bottom at 33, so the wave
    // decides the shape. Dividing by 1.4 keeps the value from exceeding the true distance where
    // the wave slopes.
    const Shape under([phase](Vec2 p) { return (p.y - (28.0f + 2.0f * dsin(2.0f * kPi * (p.x + phase) / 32.0f))) / 1.4f; },
                      base.bounds());
    body = sdf::intersect(base, under);
  }
  Material rock = solid(hex("#8e7c9e"), kTileOutline);
  rock.light = hex("#a898b6");
  rock.dark = hex("#6f5f80");
  rock.lightDepth = 4.0f;
  rock.darkDepth = 3.0f;
  pen.draw(body, rock);
  const Shape inside = sdf::offset(body, -0.01f);
  // Strata and chips, one unit's worth repeated.
  Rng rng(31);
  for (int i = 0; i < 3; ++i) {
    const float x = rng.range(0.0f, kUnitX);
    const float y = rng.range(15.0f, 26.0f);
    const float len = rng.range(8.0f, 16.0f);
    // Subtracting the phase turns a place in the pattern into a place in this piece: with phase
    // 20, a chip at 50 starts at 30.
    forEachCopy(x - t.phase, kUnitX, t.width, len, [&](float cx) {
      pen.draw(sdf::intersect(sdf::capsule({cx, y}, {cx + len, y + 0.8f}, 0.8f), inside), flat(hex("#7a6a8c")));
    });
  }
  const float phase = t.phase;
  const Shape grass([phase](Vec2 p) { return (p.y - grassEdge(p.x + phase)) / 1.2f; }, Box{-20.0f, 0.0f, t.width + 20.0f, 12.0f});
  // The dark rim goes first and the green covers all but its lower edge. Because the field is
  // divided by 1.2, an offset of 1.5 shows as 1.8 pixels, reaching 11.7 at most.
  pen.draw(sdf::intersect(sdf::offset(grass, 1.5f), inside), flat(hex("#4f8f43")));
  Material green = solid(hex("#79c25a"), 0.0f);
  green.light = hex("#9ad874");
  green.dark = hex("#64a84a");
  green.lightDepth = 2.5f;
  green.darkDepth = 1.2f;
  pen.draw(sdf::intersect(grass, inside), green);
  // Tufts hanging over the edge.
  Rng tufts(37);
  for (int i = 0; i < 3; ++i) {
    const float x = tufts.range(0.0f, kUnitX);
    forEachCopy(x - t.phase, kUnitX, t.width, 4.0f, [&](float cx) {
      const Shape tuft = sdf::unite(sdf::capsule({cx, 8.0f}, {cx - 1.5f, 13.0f}, 1.0f), sdf::capsule({cx + 2.0f, 8.0f}, {cx + 2.5f, 12.0f}, 1.0f));
      pen.draw(sdf::intersect(tuft, inside), flat(hex("#64a84a")));
    });
  }
}

}  // namespace

void arenaSkyIslands(Output& out) {
  writeBackground(out, kArena, kGroup, background(), "Background: sunset sky, far islands (name the object \"Background\").");
  writeTiles(out, kArena, kGroup, "Floating rock with grass", tile);
}

}  // namespace art::recipes

namespace art::arenas {
// The drawing function has internal linkage, so code elsewhere needs this wrapper. Each call
// paints the picture again, with the same result because the seed is fixed.
Canvas skyIslandsBackground() { return recipes::background(); }
}  // namespace art::arenas
