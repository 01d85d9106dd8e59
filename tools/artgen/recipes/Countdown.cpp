// The match-start countdown: big white digits with a thick outline, a third of the screen high.
// The game shows frame n while n whole seconds are left, so frame 0 is "GO" and frames 1-3 are
// the digits 1-3.
#include <string>
#include <vector>

#include "../Recipes.h"
#include "../core/Pen.h"

namespace art::recipes {
namespace {

constexpr float kWidth = 256.0f;   // 4 world units
constexpr float kHeight = 240.0f;  // 6.667 world units: a third of the screen
constexpr float kUnit = 88.0f;     // glyph half height in pixels
constexpr float kStroke = 0.2f;    // stroke half width in glyph units
constexpr Vec2 kCentre{kWidth * 0.5f, kHeight * 0.5f};

struct Curve {
  Vec2 a, c1, c2, b;
};

Shape glyph(const std::vector<Curve>& curves, Vec2 at, float scale) {
  std::vector<Shape> strokes;
  for (const Curve& c : curves) {
    auto p = [&](Vec2 v) { return at + v * (kUnit * scale); };
    strokes.push_back(sdf::cubicBezier(p(c.a), p(c.c1), p(c.c2), p(c.b), kStroke * kUnit * scale));
  }
  return sdf::unite(strokes);
}

Curve line(Vec2 a, Vec2 b) { return {a, lerp(a, b, 1.0f / 3.0f), lerp(a, b, 2.0f / 3.0f), b}; }

// A circular arc as cubic pieces, angles in radians (image coordinates, clockwise positive).
std::vector<Curve> arc(Vec2 c, Vec2 r, float from, float to) {
  std::vector<Curve> out;
  const int pieces = 4;
  for (int i = 0; i < pieces; ++i) {
    const float a0 = from + (to - from) * static_cast<float>(i) / pieces;
    const float a1 = from + (to - from) * static_cast<float>(i + 1) / pieces;
    const float k = 4.0f / 3.0f * dsin((a1 - a0) / 4.0f) / dcos((a1 - a0) / 4.0f);
    const Vec2 p0{dcos(a0), dsin(a0)};
    const Vec2 p1{dcos(a1), dsin(a1)};
    auto at = [&](Vec2 v) { return c + Vec2{v.x * r.x, v.y * r.y}; };
    out.push_back({at(p0), at(p0 + Vec2{-p0.y, p0.x} * k), at(p1 - Vec2{-p1.y, p1.x} * k), at(p1)});
  }
  return out;
}

Shape digit(int n) {
  switch (n) {
    case 1:
      return glyph({line({-0.35f, -0.5f}, {0.08f, -0.82f}), line({0.08f, -0.82f}, {0.08f, 0.82f}), line({-0.38f, 0.82f}, {0.5f, 0.82f})},
                   kCentre, 1.0f);
    case 2:
      return glyph({{{-0.58f, -0.42f}, {-0.5f, -1.02f}, {0.62f, -1.0f}, {0.58f, -0.35f}},
                    {{0.58f, -0.35f}, {0.55f, 0.05f}, {-0.2f, 0.35f}, {-0.58f, 0.82f}},
                    line({-0.58f, 0.82f}, {0.62f, 0.82f})},
                   kCentre, 1.0f);
    default:
      return glyph({{{-0.58f, -0.58f}, {-0.4f, -1.05f}, {0.62f, -0.98f}, {0.55f, -0.45f}},
                    {{0.55f, -0.45f}, {0.5f, -0.1f}, {0.15f, -0.04f}, {-0.08f, -0.04f}},
                    {{-0.08f, -0.04f}, {0.3f, -0.04f}, {0.72f, 0.08f}, {0.64f, 0.45f}},
                    {{0.64f, 0.45f}, {0.56f, 1.0f}, {-0.5f, 1.0f}, {-0.64f, 0.58f}}},
                   kCentre, 1.0f);
  }
}

Shape go() {
  const float s = 0.72f;
  const Vec2 g = kCentre + Vec2{-56.0f, 0.0f};
  const Vec2 o = kCentre + Vec2{57.0f, 0.0f};
  std::vector<Curve> gc = arc({0, 0}, {0.6f, 0.82f}, -0.7f, -0.7f - 1.75f * kPi);
  gc.push_back(line({0.6f, 0.08f}, {0.6f, 0.45f}));
  gc.push_back(line({0.6f, 0.08f}, {0.1f, 0.08f}));
  std::vector<Curve> oc = arc({0, 0}, {0.58f, 0.82f}, 0.0f, 2.0f * kPi);
  return sdf::unite(glyph(gc, g, s), glyph(oc, o, s));
}

Canvas frame(int n) {
  Canvas c(static_cast<int>(kWidth), static_cast<int>(kHeight));
  const Shape shape = n == 0 ? go() : digit(n);
  // A soft drop shadow, then the white glyph with its thick outline.
  Material shadow = flat(withAlpha(palette::ink, 0.3f));
  draw(c, sdf::translate(sdf::offset(shape, 9.0f), {5.0f, 7.0f}), shadow);
  Material white = solid(palette::white, 9.0f);
  white.light = hex("#ffffff");
  white.dark = hex("#d6dcea");
  white.darkDepth = 6.0f;
  draw(c, shape, white);
  return c;
}

}  // namespace

void countdown(Output& out) {
  std::vector<Canvas> frames;
  for (int n = 0; n <= 3; ++n) frames.push_back(frame(n));
  AssetInfo info;
  info.group = "UI";
  info.scaleX = kWidth / 64.0f;
  info.scaleY = kHeight / 36.0f;
  info.density = 1;
  info.use = "Match countdown (object name \"Countdown\"): frame n while n seconds are left: 0 \"GO\", 1, 2, 3.";
  out.sheet("Textures/UI/Countdown.png", frames, 4, "Animations/Countdown.txt", {"go", "one", "two", "three"}, info);
}

}  // namespace art::recipes
