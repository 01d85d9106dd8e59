// The level-select buttons: each shows its arena as a thumbnail of the arena's own background,
// with its name, in the three button looks (0 normal, 1 highlighted, 2 pressed).
#include <string>
#include <vector>

#include "../Recipes.h"
#include "arenas/ArenaKit.h"
#include "menus/MenuKit.h"

namespace art::recipes {
namespace {

using namespace art::menus;

constexpr float kScaleX = 6.0f;
constexpr float kScaleY = 7.5f;
constexpr int kDensity = 2;

// `src` scaled to w x h pixels by averaging the source pixels under each target pixel (the
// factor is well below one, so a box filter keeps it smooth).
Canvas shrink(const Canvas& src, int w, int h) {
  Canvas out(w, h);
  const float fx = static_cast<float>(src.width()) / static_cast<float>(w);
  const float fy = static_cast<float>(src.height()) / static_cast<float>(h);
  for (int y = 0; y < h; ++y) {
    const int y0 = static_cast<int>(static_cast<float>(y) * fy);
    const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<float>(y + 1) * fy));
    for (int x = 0; x < w; ++x) {
      const int x0 = static_cast<int>(static_cast<float>(x) * fx);
      const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<float>(x + 1) * fx));
      Premul sum;
      int n = 0;
      for (int sy = y0; sy < y1 && sy < src.height(); ++sy) {
        for (int sx = x0; sx < x1 && sx < src.width(); ++sx) {
          const Premul& q = src.at(sx, sy);
          sum.r += q.r;
          sum.g += q.g;
          sum.b += q.b;
          sum.a += q.a;
          ++n;
        }
      }
      const float k = n > 0 ? 1.0f / static_cast<float>(n) : 0.0f;
      out.at(x, y) = {sum.r * k, sum.g * k, sum.b * k, sum.a * k};
    }
  }
  return out;
}

struct Arena {
  const char* level;
  const char* title;
  Canvas (*background)();
  Rgba colour;  // the name bar, from the arena's palette
};

Canvas frame(const Arena& a, const Canvas& thumb, Look look) {
  Canvas c = canvasFor(kScaleX, kScaleY, kDensity);
  Pen pen(c, static_cast<float>(kDensity));
  const float w = kScaleX * kUnitX;
  const float h = kScaleY * kUnitY;
  const float drop = look == Look::Pressed ? 2.0f : 0.0f;
  const Box card{4.0f, 4.0f + drop, w - 4.0f, h - 6.0f + drop};
  const Vec2 centre = card.centre();
  const Vec2 half{card.width() * 0.5f, card.height() * 0.5f};
  if (look != Look::Pressed) pen.draw(sdf::roundedBox(centre + Vec2{0.0f, 2.0f}, half, 14.0f), flat(darkTone(a.colour, 0.45f)));
  Rgba fill = a.colour;
  if (look == Look::Highlighted) fill = lightTone(a.colour, 0.3f);
  if (look == Look::Pressed) fill = darkTone(a.colour, 0.22f);
  Material m = solid(fill, kOutline);
  m.lightDepth = 20.0f;
  m.darkDepth = 4.0f;
  pen.draw(sdf::roundedBox(centre, half, 14.0f), m);
  // The thumbnail, framed in ink, in the upper part of the card.
  const int tx = (c.width() - thumb.width()) / 2;
  const int ty = static_cast<int>((card.y0 + 12.0f) * kDensity);
  pen.draw(sdf::roundedBox({centre.x, card.y0 + 12.0f + thumb.height() / (2.0f * kDensity)},
                           {thumb.width() / (2.0f * kDensity) + 3.0f, thumb.height() / (2.0f * kDensity) + 3.0f}, 4.0f),
           flat(palette::ink));
  c.drawCanvas(thumb, tx, ty, look == Look::Pressed ? 0.8f : 1.0f);
  if (look == Look::Highlighted) {
    pen.draw(sdf::shell(sdf::roundedBox(centre, half - Vec2{kOutline + 1.5f, kOutline + 1.5f}, 11.0f), 1.5f), flat(hex("#fffbea")));
  }
  const float barY = card.y0 + 12.0f + thumb.height() / static_cast<float>(kDensity) + (card.y1 - (card.y0 + 12.0f + thumb.height() / static_cast<float>(kDensity))) * 0.5f;
  label(pen, a.title, {centre.x, barY}, 26.0f, w - 40.0f);
  return c;
}

}  // namespace

void levelButtons(Output& out) {
  const Arena arenas[] = {
      {"NewLevel1", "SUNNY MEADOW", arenas::meadowBackground, hex("#5aa95a")},
      {"JumpingLevel", "SKY ISLANDS", arenas::skyIslandsBackground, hex("#c9627a")},
      {"Underwaterlevel", "DEEP SEA", arenas::deepSeaBackground, hex("#2a7f95")},
      {"Winterlevel", "WINTER PEAKS", arenas::winterBackground, hex("#5b8fc9")},
  };
  const int number[] = {1, 2, 3, 4};
  for (int i = 0; i < 4; ++i) {
    const Arena& a = arenas[i];
    // 16:9 like the arena, filling the card's width inside its margins.
    const int thumbW = static_cast<int>((kScaleX * kUnitX - 48.0f) * kDensity);
    const int thumbH = thumbW * 9 / 16;
    const Canvas thumb = shrink(a.background(), thumbW, thumbH);
    std::vector<Canvas> frames;
    for (Look look : {Look::Normal, Look::Highlighted, Look::Pressed}) frames.push_back(frame(a, thumb, look));
    write(out,
          {std::string("Level") + a.level, kScaleX, kScaleY, kDensity,
           "Level select: arena " + std::to_string(number[i]) + ", " + a.level + " (MenuComponent " + std::to_string(18 + number[i]) + ")."},
          frames, buttonLabels());
  }
}

}  // namespace art::recipes
