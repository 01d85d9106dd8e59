// One projectile per animal, drawn for the object's in-hand scale of 0.5 x 0.5 world units
// (32 x 18 screen pixels): each sits at its own aspect in the middle of that box, with the thin
// 2 px outline of small things. Power-ups scale the object up to 2x and down to 0.5x.
#include "../Recipes.h"
#include "../core/Pen.h"
#include "../core/Rng.h"

namespace art::recipes {
namespace {

constexpr float kWidth = 32.0f;
constexpr float kHeight = 18.0f;
constexpr int kDensity = 2;
constexpr float kOutline = 2.0f;
constexpr Vec2 kCentre{kWidth * 0.5f, kHeight * 0.5f};

Canvas egg() {
  Canvas c(static_cast<int>(kWidth) * kDensity, static_cast<int>(kHeight) * kDensity);
  Pen pen(c, kDensity);
  const Shape shell = sdf::rotate(
      sdf::smoothUnite(sdf::ellipse(kCentre + Vec2{0.0f, 1.2f}, {5.4f, 5.4f}), sdf::ellipse(kCentre + Vec2{0.0f, -1.5f}, {4.2f, 5.0f}), 3.0f),
      0.35f, kCentre);
  pen.draw(shell, solid(hex("#fbf1dc"), kOutline));
  for (const Vec2 d : {Vec2{-1.5f, -2.5f}, Vec2{2.2f, 0.5f}, Vec2{-0.5f, 3.0f}}) {
    pen.draw(sdf::circle(kCentre + d, 0.7f), flat(hex("#d9c6a0")));
  }
  return c;
}

Canvas banana() {
  Canvas c(static_cast<int>(kWidth) * kDensity, static_cast<int>(kHeight) * kDensity);
  Pen pen(c, kDensity);
  // A crescent, thick in the middle and thin at the tips.
  const Vec2 a{7.0f, 4.8f};
  const Vec2 mid{16.0f, 12.6f};
  const Vec2 b{25.0f, 4.8f};
  const Shape body = sdf::unite(sdf::taperedCubic(a, {8.0f, 9.5f}, {11.5f, 12.6f}, mid, 1.3f, 3.5f),
                                sdf::taperedCubic(mid, {20.5f, 12.6f}, {24.0f, 9.5f}, b, 3.5f, 1.3f));
  pen.draw(body, solid(hex("#f7d54a"), kOutline));
  pen.draw(sdf::circle(a, 1.4f), flat(hex("#6b4a2b")));
  pen.draw(sdf::capsule(b, b + Vec2{1.6f, -1.6f}, 1.2f), solid(hex("#7a9a3a"), kOutline * 0.75f));
  return c;
}

Canvas woolBall() {
  Canvas c(static_cast<int>(kWidth) * kDensity, static_cast<int>(kHeight) * kDensity);
  Pen pen(c, kDensity);
  std::vector<Shape> puffs{sdf::circle(kCentre, 6.0f)};
  Rng rng(3);
  for (int i = 0; i < 9; ++i) {
    const float a = 2.0f * kPi * static_cast<float>(i) / 9.0f + rng.range(-0.1f, 0.1f);
    puffs.push_back(sdf::circle(kCentre + polar(a, 5.4f), 2.2f));
  }
  Material wool = solid(hex("#f4f1ea"), kOutline);
  wool.light = hex("#ffffff");
  wool.dark = hex("#cdc8cf");
  pen.draw(sdf::unite(puffs), wool);
  const Rgba curl = hex("#b9b3bd");
  pen.draw(sdf::quadBezier(kCentre + Vec2{-3.5f, -1.0f}, kCentre + Vec2{-1.0f, -4.0f}, kCentre + Vec2{1.5f, -1.5f}, 0.55f), flat(curl));
  pen.draw(sdf::quadBezier(kCentre + Vec2{-1.0f, 2.5f}, kCentre + Vec2{2.0f, 0.0f}, kCentre + Vec2{4.0f, 2.5f}, 0.55f), flat(curl));
  return c;
}

Canvas pawStone() {
  Canvas c(static_cast<int>(kWidth) * kDensity, static_cast<int>(kHeight) * kDensity);
  Pen pen(c, kDensity);
  // A stone worn into the shape of a paw: a round pad and four toes.
  const Vec2 pad = kCentre + Vec2{0.0f, 2.4f};
  std::vector<Shape> parts{sdf::roundedBox(pad, {4.4f, 3.2f}, 3.0f)};
  const Vec2 toes[] = {{-5.6f, -2.2f}, {-2.1f, -5.0f}, {2.1f, -5.0f}, {5.6f, -2.2f}};
  for (const Vec2 t : toes) parts.push_back(sdf::circle(kCentre + t + Vec2{0.0f, 0.6f}, 1.8f));
  pen.draw(sdf::unite(parts), solid(hex("#8f8a99"), kOutline));
  pen.draw(sdf::circle(pad + Vec2{1.6f, 0.6f}, 0.7f), flat(hex("#726d7c")));
  pen.draw(sdf::circle(pad + Vec2{-2.0f, 1.2f}, 0.5f), flat(hex("#726d7c")));
  return c;
}

}  // namespace

void projectiles(Output& out) {
  const struct {
    const char* name;
    const char* animal;
    Canvas (*draw)();
  } items[] = {{"Egg", "Rooster", egg}, {"Banana", "Monkey", banana}, {"WoolBall", "Sheep", woolBall}, {"PawStone", "Tiger", pawStone}};
  for (const auto& item : items) {
    AssetInfo info;
    info.group = "Projectiles";
    info.scaleX = 0.5f;
    info.scaleY = 0.5f;
    info.density = kDensity;
    info.use = std::string(item.animal) + "'s projectile (the in-hand scale the game resets to is 0.5 x 0.5).";
    out.texture(std::string("Textures/Projectiles/") + item.name + ".png", item.draw(), info);
  }
}

}  // namespace art::recipes
