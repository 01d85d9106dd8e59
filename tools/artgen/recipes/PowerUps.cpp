// The three power-ups, one colour and one symbol each, as a gentle pulse loop of six frames:
//   object type 8, speed       -> cyan badge, lightning bolt   (Speed)
//   object type 9, scale up    -> yellow badge, up chevron     (ScaleUp)
//   object type 10, scale down -> magenta badge, star          (ScaleDown)
// The game loops a sheet only for objects named "Buff0", "Buff1" or starting with "J", and it
// shows frame 0 twice per cycle, so frame 0 is the resting size.
#include <string>
#include <vector>

#include "../Recipes.h"
#include "../core/Pen.h"

namespace art::recipes {
namespace {

constexpr float kWidth = 48.0f;   // 0.75 world units
constexpr float kHeight = 45.0f;  // 1.25 world units
constexpr int kDensity = 2;
constexpr int kFrames = 6;
constexpr Vec2 kCentre{kWidth * 0.5f, kHeight * 0.5f};

Shape bolt(Vec2 c, float k) {
  k *= 1.12f;
  return sdf::polygon({c + Vec2{2.0f, -9.5f} * k, c + Vec2{-5.5f, 1.2f} * k, c + Vec2{-0.6f, 1.2f} * k, c + Vec2{-2.5f, 9.5f} * k,
                       c + Vec2{5.5f, -1.6f} * k, c + Vec2{0.6f, -1.6f} * k});
}

Shape chevron(Vec2 c, float k) {
  const Shape one = sdf::polyline({c + Vec2{-6.5f, 2.5f} * k, c + Vec2{0.0f, -4.0f} * k, c + Vec2{6.5f, 2.5f} * k}, 2.3f * k);
  return sdf::unite(sdf::translate(one, Vec2{0.0f, -2.8f} * k), sdf::translate(one, Vec2{0.0f, 4.2f} * k));
}

Shape starSymbol(Vec2 c, float k) { return sdf::offset(sdf::star(c + Vec2{0.0f, 0.6f} * k, 5, 8.6f * k, 3.9f * k, -kPi / 2), 0.6f * k); }

Canvas frame(Rgba colour, Shape (*symbol)(Vec2, float), int i) {
  Canvas c(static_cast<int>(kWidth) * kDensity, static_cast<int>(kHeight) * kDensity);
  Pen pen(c, kDensity);
  const float pulse = (1.0f - dcos(2.0f * kPi * static_cast<float>(i) / kFrames)) * 0.5f;  // 0 ... 1 ... 0
  const float k = 1.0f + 0.07f * pulse;
  // A soft halo in the badge colour, brighter at the top of the pulse.
  const float haloRadius = 21.5f * k;
  paintRegion(c, Box::around(kCentre * kDensity, haloRadius * kDensity, haloRadius * kDensity), [&](Vec2 p) {
    const float t = length(p / static_cast<float>(kDensity) - kCentre) / haloRadius;
    if (t >= 1.0f) return Premul{};
    return premul(lightTone(colour, 0.3f), (0.22f + 0.18f * pulse) * (1.0f - smoothstep(0.55f, 1.0f, t)));
  });
  pen.draw(sdf::circle(kCentre, 15.0f * k), solid(colour, 3.0f));
  pen.draw(sdf::circle(kCentre, 11.5f * k), flat(withAlpha(lightTone(colour, 0.25f), 0.55f)));
  Material sym = solid(palette::white, 2.0f);
  sym.dark = hex("#dfe6f0");
  pen.draw(symbol(kCentre, k), sym);  // white with a thin outline, readable at 40 px
  return c;
}

}  // namespace

void powerUps(Output& out) {
  const struct {
    const char* name;
    Rgba colour;
    Shape (*symbol)(Vec2, float);
    const char* use;
  } kinds[] = {
      {"Speed", hex("#2fc7e6"), bolt, "Power-up type 8, speed (projectile speed x1.2 per pass)."},
      {"ScaleUp", hex("#ffcc29"), chevron, "Power-up type 9, scale up (projectile size x2)."},
      {"ScaleDown", hex("#e048c8"), starSymbol, "Power-up type 10, scale down (projectile size x0.5)."},
  };
  for (const auto& kind : kinds) {
    std::vector<Canvas> frames;
    std::vector<std::string> labels;
    for (int i = 0; i < kFrames; ++i) {
      frames.push_back(frame(kind.colour, kind.symbol, i));
      labels.push_back("pulse" + std::to_string(i));
    }
    AssetInfo info;
    info.group = "Power-ups";
    info.scaleX = kWidth / 64.0f;
    info.scaleY = kHeight / 36.0f;
    info.density = kDensity;
    info.use = std::string(kind.use) + " Pulse loop: name the object \"Buff0\" or \"Buff1\".";
    out.sheet(std::string("Textures/Buffs/") + kind.name + ".png", frames, kFrames,
              std::string("Animations/") + kind.name + ".txt", labels, info);
  }
}

}  // namespace art::recipes
