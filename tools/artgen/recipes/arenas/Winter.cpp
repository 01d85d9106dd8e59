// Winterlevel, a crisp winter day: pale sky, mountains and pines, snow-capped ice blocks with a
// glossy top, and two layers of falling snow.
#include <cmath>

#include "../../Recipes.h"
#include "ArenaKit.h"

namespace art::recipes {
namespace {

using namespace art::arenas;

const std::string kArena = "Winterlevel";
const std::string kGroup = "Arena Winterlevel (winter)";

Material soft(Rgba c, float opacity = 1.0f) {
  Material m = solid(c, 0.0f);
  m.light = lightTone(c, 0.12f);
  m.dark = darkTone(c, 0.06f);
  m.opacity = opacity;
  return m;
}

Shape pine(Vec2 base, float h) {
  const float w = h * 0.42f;
  std::vector<Shape> tiers;
  for (int i = 0; i < 3; ++i) {
    const float top = base.y - h + static_cast<float>(i) * h * 0.25f;
    const float half = w * (0.55f + 0.22f * static_cast<float>(i));
    tiers.push_back(sdf::polygon({{base.x, top}, {base.x + half, top + h * 0.42f}, {base.x - half, top + h * 0.42f}}));
  }
  tiers.push_back(sdf::roundedBox({base.x, base.y - h * 0.08f}, {h * 0.05f, h * 0.1f}, 1.0f));
  return sdf::unite(tiers);
}

Canvas background() {
  Canvas c(kScreenWidth, kScreenHeight);
  skyGradient(c, hex("#cfe8ff"), hex("#ffffff"), 1.0f);
  Pen pen(c, 1.0f);
  Rng rng(404);
  const float w = static_cast<float>(kScreenWidth);
  // Mountains with snowy tops.
  const std::vector<Wave> peaks = randomWaves(rng, 5, 80.0f, 2);
  pen.draw(ridge(0, w, 380, peaks, w, 720), soft(hex("#c3d6ea")));
  // Snow on the peaks: deepest on the highest, thinning to nothing at the snow line.
  const Shape capLine(
      [peaks, w](Vec2 p) {
        const float line = 380.0f + waveAt(peaks, w, p.x);
        const float depth = std::min(40.0f, std::max(0.0f, (365.0f - line) * 0.9f)) + 4.0f * dsin(p.x / 9.0f);
        return (p.y - (line + depth)) / 3.0f;
      },
      Box{0, 0, w, 400});
  pen.draw(sdf::intersect(ridge(0, w, 380, peaks, w, 720), capLine), flat(hex("#eef5fc")));
  // Two rows of pines, the far row paler.
  for (int row = 0; row < 2; ++row) {
    const std::vector<Wave> hill = randomWaves(rng, 3, 20.0f, 1);
    const float base = row == 0 ? 520.0f : 600.0f;
    const Rgba tree = row == 0 ? hex("#b7cde2") : hex("#9ab8d2");
    for (int i = 0; i < 26; ++i) {
      const float x = (static_cast<float>(i) + rng.range(0.0f, 0.8f)) * w / 26.0f;
      const float h = rng.range(60.0f, 110.0f) * (row == 0 ? 0.8f : 1.0f);
      pen.draw(pine({x, base + waveAt(hill, w, x) + 8.0f}, h), soft(tree));
    }
    pen.draw(ridge(0, w, base, hill, w, 720), soft(row == 0 ? hex("#e8f1fa") : hex("#f4f8fc")));
  }
  return c;
}

float snowEdge(float u) {
  // Scallops of snow hanging over the ice, deepest every 16 px.
  const float a = u / 16.0f;
  const float f = a - std::floor(a);
  return 9.0f + 2.4f * dsin(kPi * f) + 0.8f * dsin(2.0f * kPi * u / 64.0f);
}

void tile(Pen& pen, const TilePiece& t) {
  const Shape body = tileBody(t.width, t.capLeft, t.capRight, 3.0f, 33.0f, 6.0f);
  Material ice = solid(hex("#8fcff0"), kTileOutline);
  ice.light = hex("#c8ecff");
  ice.dark = hex("#5fa9d6");
  ice.lightDepth = 4.0f;
  ice.darkDepth = 3.0f;
  pen.draw(body, ice);
  const Shape inside = sdf::offset(body, -0.01f);
  // Block seams every half unit and a glossy streak on each block.
  forEachCopy(32.0f - t.phase, 32.0f, t.width, 2.0f, [&](float cx) {
    pen.draw(sdf::intersect(sdf::capsule({cx, 10.0f}, {cx, 34.0f}, 0.9f), inside), flat(hex("#6fb5de")));
  });
  forEachCopy(8.0f - t.phase, 32.0f, t.width, 12.0f, [&](float cx) {
    pen.draw(sdf::intersect(sdf::capsule({cx, 16.0f}, {cx + 10.0f, 14.5f}, 1.1f), inside), flat(withAlpha(palette::white, 0.75f)));
    pen.draw(sdf::intersect(sdf::circle({cx + 14.0f, 14.0f}, 1.0f), inside), flat(withAlpha(palette::white, 0.75f)));
  });
  // The snow cap.
  const float phase = t.phase;
  const Shape snow([phase](Vec2 p) { return (p.y - snowEdge(p.x + phase)) / 1.6f; }, Box{-20.0f, 0.0f, t.width + 20.0f, 14.0f});
  pen.draw(sdf::intersect(sdf::offset(snow, 1.4f), inside), flat(hex("#9cc4e0")));
  Material white = solid(hex("#f7fbff"), 0.0f);
  white.light = hex("#ffffff");
  white.dark = hex("#d5e6f4");
  white.lightDepth = 2.5f;
  white.darkDepth = 1.6f;
  pen.draw(sdf::intersect(snow, inside), white);
}

// A layer of falling snow. The game moves Snow1 down 0.04 units a frame and puts it back from
// y < -30 to y = 30; Snow2 moves 0.06 and goes back to 32. Each layer is tall enough to cover
// the screen over its whole path and repeats over the length of its jump (60 or 62 units), so
// the jump does not show.
Canvas snowLayer(float heightUnits, float periodUnits, int flakes, float rMin, float rMax, float opacity, uint64_t seed) {
  const float period = periodUnits * kUnitY;
  Canvas c(kScreenWidth, static_cast<int>(heightUnits * kUnitY));
  Pen pen(c, 1.0f);
  Rng rng(seed);
  for (int i = 0; i < flakes; ++i) {
    const float x = rng.range(0.0f, static_cast<float>(kScreenWidth));
    const float y = rng.range(0.0f, period);
    const float r = rng.range(rMin, rMax);
    forEachCopy(y, period, static_cast<float>(c.height()), r + 2.0f, [&](float cy) {
      paintRegion(c, Box::around({x, cy}, r + 1.5f, r + 1.5f), [&](Vec2 p) {
        const float t = length(p - Vec2{x, cy}) / (r + 1.0f);
        return premul(hex("#ffffff"), opacity * (1.0f - smoothstep(0.55f, 1.0f, t)));
      });
      pen.draw(sdf::circle({x + r * 0.15f, cy + r * 0.2f}, r * 0.45f), flat(withAlpha(hex("#dce9f6"), opacity * 0.6f)));
    });
  }
  return c;
}

}  // namespace

void arenaWinter(Output& out) {
  writeBackground(out, kArena, kGroup, background(), "Background: winter sky, mountains, pines (name the object \"Background\").");
  writeTiles(out, kArena, kGroup, "Snow-capped ice block", tile);
  AssetInfo info;
  info.group = kGroup;
  info.density = 1;
  info.scaleX = 20.0f;
  info.scaleY = 80.0f;
  info.use = "Far snow, small flakes: name the object \"Snow1\", x 0, any y in -30 ... 30; repeats every 60 units.";
  out.texture("Textures/Arenas/Winterlevel/Snow1.png", snowLayer(80.0f, 60.0f, 420, 1.2f, 2.4f, 0.85f, 71), info);
  info.scaleY = 84.0f;
  info.use = "Near snow, big flakes: name the object \"Snow2\", x 0, any y in -30 ... 32; repeats every 62 units.";
  out.texture("Textures/Arenas/Winterlevel/Snow2.png", snowLayer(84.0f, 62.0f, 160, 2.8f, 4.6f, 0.95f, 72), info);
}

}  // namespace art::recipes

namespace art::arenas {
Canvas winterBackground() { return recipes::background(); }
}  // namespace art::arenas
