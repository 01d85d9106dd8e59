// Underwaterlevel, a calm deep sea: teal to navy with light shafts, far rocks and weed,
// sandstone shelves topped with coral, and a column of rising bubbles.
#include "../../Recipes.h"
#include "ArenaKit.h"

namespace art::recipes {
namespace {

using namespace art::arenas;

const std::string kArena = "Underwaterlevel";
const std::string kGroup = "Arena Underwaterlevel (deep sea)";

Material soft(Rgba c, float opacity = 1.0f) {
  Material m = solid(c, 0.0f);
  m.light = lightTone(c, 0.10f);
  m.dark = darkTone(c, 0.08f);
  m.opacity = opacity;
  return m;
}

Canvas background() {
  Canvas c(kScreenWidth, kScreenHeight);
  skyGradient(c, hex("#1f7a8c"), hex("#0b2545"), 0.9f);
  Pen pen(c, 1.0f);
  // Light shafts slanting down from the surface, fading with depth.
  Rng rng(303);
  for (int i = 0; i < 6; ++i) {
    const float x = rng.range(80.0f, 1200.0f);
    const float w = rng.range(30.0f, 80.0f);
    const float strength = rng.range(0.05f, 0.10f);
    const Shape shaft = sdf::polygon({{x - w, -10}, {x + w, -10}, {x + w * 2.2f - 260.0f, 720}, {x - w * 1.2f - 260.0f, 720}});
    paintRegion(c, shaft.bounds(), [&](Vec2 p) {
      const float inside = clamp01(-shaft(p) / 25.0f);
      return premul(hex("#bff6ff"), inside * strength * (1.0f - p.y / 760.0f));
    });
  }
  const float w = static_cast<float>(kScreenWidth);
  pen.draw(ridge(0, w, 560, randomWaves(rng, 4, 50.0f), w, 720), soft(hex("#12475e")));
  // Weed swaying up from the far rocks.
  for (int i = 0; i < 16; ++i) {
    const float x = rng.range(0.0f, w);
    const float h = rng.range(70.0f, 160.0f);
    const Vec2 base{x, 700};
    pen.draw(sdf::taperedCubic(base, base + Vec2{-18, -h * 0.35f}, base + Vec2{18, -h * 0.7f}, base + Vec2{-6, -h}, 6.0f, 2.0f),
             soft(hex("#1b5f63"), 0.9f));
  }
  pen.draw(ridge(0, w, 660, randomWaves(rng, 3, 18.0f, 2), w, 720), soft(hex("#1a5668")));
  // A few still bubbles.
  for (int i = 0; i < 24; ++i) {
    const Vec2 p{rng.range(0.0f, w), rng.range(40.0f, 640.0f)};
    const float r = rng.range(2.0f, 6.0f);
    pen.draw(sdf::shell(sdf::circle(p, r), 0.8f), flat(withAlpha(hex("#bfefff"), 0.35f)));
  }
  return c;
}

float coralEdge(float u) { return 8.5f + 1.5f * dsin(2.0f * kPi * u / 12.8f) + 0.8f * dsin(2.0f * kPi * u / 32.0f + 2.0f); }

void tile(Pen& pen, const TilePiece& t) {
  const Shape body = tileBody(t.width, t.capLeft, t.capRight, 3.0f, 33.0f, 9.0f);
  Material sand = solid(hex("#d7b184"), kTileOutline);
  sand.light = hex("#ebcda4");
  sand.dark = hex("#b38c63");
  sand.lightDepth = 4.0f;
  sand.darkDepth = 3.0f;
  pen.draw(body, sand);
  const Shape inside = sdf::offset(body, -0.01f);
  // Worn holes in the sandstone.
  Rng rng(41);
  for (int i = 0; i < 4; ++i) {
    const float x = rng.range(0.0f, kUnitX);
    const float y = rng.range(16.0f, 28.0f);
    const float r = rng.range(1.6f, 3.2f);
    forEachCopy(x - t.phase, kUnitX, t.width, r, [&](float cx) {
      pen.draw(sdf::intersect(sdf::circle({cx, y}, r), inside), flat(hex("#a9825b")));
      pen.draw(sdf::intersect(sdf::circle({cx + 0.6f, y + 0.6f}, r * 0.6f), inside), flat(hex("#8f6b48")));
    });
  }
  // Coral along the top: a pink crust with round nubs, and an orange sprig now and then.
  const float phase = t.phase;
  const Shape crust([phase](Vec2 p) { return (p.y - coralEdge(p.x + phase)) / 1.4f; }, Box{-20.0f, 0.0f, t.width + 20.0f, 12.0f});
  pen.draw(sdf::intersect(sdf::offset(crust, 1.5f), inside), flat(hex("#b8485e")));
  Material coral = solid(hex("#f07f8f"), 0.0f);
  coral.light = hex("#f9a7b2");
  coral.dark = hex("#d8667a");
  coral.lightDepth = 2.5f;
  coral.darkDepth = 1.2f;
  pen.draw(sdf::intersect(crust, inside), coral);
  Rng dots(43);
  for (int i = 0; i < 6; ++i) {
    const float x = dots.range(0.0f, kUnitX);
    forEachCopy(x - t.phase, kUnitX, t.width, 2.0f, [&](float cx) {
      pen.draw(sdf::intersect(sdf::circle({cx, 6.5f}, 0.9f), inside), flat(hex("#ffd0d6")));
    });
  }
}

// A column of bubbles rising, as a loop of 8 frames: each frame moves every bubble up an
// eighth of the column, wrapping round, so frame 8 would be frame 0 again. The game loops it
// for objects whose name starts with "J".
std::vector<Canvas> bubbleFrames() {
  constexpr float kWidth = 96.0f;    // 1.5 units
  constexpr float kHeight = 216.0f;  // 6 units
  constexpr int kFrames = 8;
  struct Bubble {
    float x, y, r, wobble;
  };
  std::vector<Bubble> bubbles;
  Rng rng(47);
  for (int i = 0; i < 14; ++i) bubbles.push_back({rng.range(22.0f, 74.0f), rng.range(0.0f, kHeight), rng.range(3.0f, 8.0f), rng.range(0.0f, 6.28f)});
  std::vector<Canvas> frames;
  for (int f = 0; f < kFrames; ++f) {
    Canvas c(static_cast<int>(kWidth) * kTileDensity, static_cast<int>(kHeight) * kTileDensity);
    Pen pen(c, static_cast<float>(kTileDensity));
    for (const Bubble& b : bubbles) {
      const float rise = kHeight * static_cast<float>(f) / kFrames;
      float y = b.y - rise;
      y -= std::floor(y / kHeight) * kHeight;
      const float x = b.x + 4.0f * dsin(b.wobble + 2.0f * kPi * static_cast<float>(f) / kFrames);
      for (float copy : {y - kHeight, y, y + kHeight}) {
        pen.draw(sdf::circle({x, copy}, b.r), flat(withAlpha(hex("#bff4ff"), 0.22f)));
        pen.draw(sdf::shell(sdf::circle({x, copy}, b.r), 0.7f), flat(withAlpha(hex("#e6fbff"), 0.85f)));
        pen.draw(sdf::circle({x - b.r * 0.35f, copy - b.r * 0.4f}, b.r * 0.25f), flat(withAlpha(palette::white, 0.9f)));
      }
    }
    frames.push_back(std::move(c));
  }
  return frames;
}

}  // namespace

void arenaDeepSea(Output& out) {
  writeBackground(out, kArena, kGroup, background(), "Background: deep sea, light shafts, far rocks (name the object \"Background\").");
  writeTiles(out, kArena, kGroup, "Sandstone shelf with coral", tile);
  std::vector<std::string> labels;
  for (int i = 0; i < 8; ++i) labels.push_back("rise" + std::to_string(i));
  AssetInfo info;
  info.group = kGroup;
  info.scaleX = 1.5f;
  info.scaleY = 6.0f;
  info.density = kTileDensity;
  info.use = "Rising bubbles, looping: name the object starting with \"J\" (e.g. \"JBubbles\"); scenery, no body.";
  out.sheet("Textures/Arenas/Underwaterlevel/Bubbles.png", bubbleFrames(), 8, "Animations/Bubbles.txt", labels, info);
}

}  // namespace art::recipes

namespace art::arenas {
Canvas deepSeaBackground() { return recipes::background(); }
}  // namespace art::arenas
