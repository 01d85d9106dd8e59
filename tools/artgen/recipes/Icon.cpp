// The desktop icon: the rooster's head on a sunny rounded badge, at the sizes launchers ask for.
// The game never reads it; installing puts it where desktops look for application icons.
#include <string>

#include "../Recipes.h"
#include "characters/Animals.h"

namespace art::recipes {
namespace {

using namespace art::characters;

// Largest first: the small ones are drawn afresh, not scaled down, so their outlines stay crisp.
constexpr int kIconSizes[] = {256, 128, 64, 48, 32};

// Design units: the icon is 64 x 64.
constexpr float kIconUnits = 64.0f;
// Rooster design units per icon unit; its head (comb to wattle, about 30 units) fills the badge.
constexpr float kHeadZoom = 1.55f;
// Where the rooster's head centre lands on the badge, in icon units.
constexpr Vec2 kHeadOnIcon{30.0f, 31.0f};
// The rooster's head centre in its own frame.
constexpr Vec2 kHeadInFrame{47.0f, 20.0f};

Shape badge() { return sdf::roundedBox({32.0f, 32.0f}, {29.0f, 29.0f}, 12.0f); }

Canvas icon(int size) {
  const float px = static_cast<float>(size) / kIconUnits;
  Canvas c(size, size);

  // A meadow sky, as the first arena's, darker at the top.
  Material sky = solid(hex("#7cc6f2"), 0.0f);
  const Rgba top = hex("#5fb3ea");
  const Rgba bottom = hex("#d8f1ff");
  const float height = static_cast<float>(size);
  sky.paint = [top, bottom, height](Vec2 p) {
    const float t = clamp01(p.y / height);
    return Rgba{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                top.b + (bottom.b - top.b) * t, 1.0f};
  };
  sky.shaded = false;
  Pen pen(c, px);
  pen.draw(badge(), sky);

  // The rooster in its own frame, then only what falls inside the badge.
  const float scale = px * kHeadZoom;
  Canvas frame(static_cast<int>(kFrameWidth * scale) + 1, static_cast<int>(kFrameHeight * scale) + 1);
  Pen roosterPen(frame, scale);
  drawRooster(roosterPen, Pose{});
  Canvas mask(size, size);
  Pen maskPen(mask, px);
  maskPen.draw(sdf::offset(badge(), -0.5f), flat(palette::white));
  const int dx = static_cast<int>(kHeadOnIcon.x * px - kHeadInFrame.x * scale);
  const int dy = static_cast<int>(kHeadOnIcon.y * px - kHeadInFrame.y * scale);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      const int fx = x - dx;
      const int fy = y - dy;
      if (fx < 0 || fy < 0 || fx >= frame.width() || fy >= frame.height()) continue;
      const float inside = mask.at(x, y).a;
      Premul s = frame.at(fx, fy);
      s = {s.r * inside, s.g * inside, s.b * inside, s.a * inside};
      if (s.a > 0.0f) c.blend(x, y, s);
    }
  }

  // The badge's rim over the cut-off neck.
  Material rim = solid(Rgba{0.0f, 0.0f, 0.0f, 0.0f}, 2.5f);
  rim.shaded = false;
  pen.draw(badge(), rim);
  return c;
}

}  // namespace

void desktopIcon(Output& out) {
  AssetInfo info;
  info.group = "Desktop icon";
  info.use = "The application icon launchers show (installed under share/icons/hicolor); the game does not read it.";
  for (int size : kIconSizes) {
    out.texture("Icons/icon-" + std::to_string(size) + ".png", icon(size), info);
  }
}

}  // namespace art::recipes
