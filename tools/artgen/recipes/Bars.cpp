// The HP bar and the projectile bar that ride above each character.
//
// The game places the HP bar 1.0 and the projectile bar 1.1 world units above the character's
// centre, nearly on top of each other, so each texture keeps its picture in its own band: the
// HP bar in the lower half of its box, the pips in the upper part of theirs. With the scales
// below they stack with a small gap, the pips above the hearts.
//
// HP bar frame n is the hit count n: 0 full (seven segments lit) ... 7 empty (defeated).
// Projectile bar frame n is the number of projectiles in flight: 0 all three in hand ... 3 none.
#include <string>
#include <vector>

#include "../Recipes.h"
#include "../core/Pen.h"

namespace art::recipes {
namespace {

constexpr int kDensity = 2;
constexpr float kOutline = 2.0f;
constexpr Rgba kTrack = hex("#3b2f45");

constexpr float kHpWidth = 80.0f;   // 1.25 world units
constexpr float kHpHeight = 18.0f;  // 0.5 world units
constexpr int kHits = 7;

constexpr float kPipWidth = 80.0f;   // 1.25 world units
constexpr float kPipHeight = 27.0f;  // 0.75 world units

Rgba segmentColour(int lit) {
  // Green while healthy, yellow at half, red for the last two.
  if (lit <= 2) return palette::warningRed;
  if (lit <= 4) return hex("#f2c532");
  return palette::pickupGreen;
}

Canvas hpFrame(int hits) {
  Canvas c(static_cast<int>(kHpWidth) * kDensity, static_cast<int>(kHpHeight) * kDensity);
  Pen pen(c, kDensity);
  const float top = 8.0f;
  const float bottom = 14.0f;
  const float cy = (top + bottom) * 0.5f;
  // Heart at the left, then a track of seven segments.
  const Vec2 heart{9.0f, cy - 0.3f};
  const float k = 0.85f;
  const Shape heartShape =
      sdf::unite({sdf::circle(heart + Vec2{-2.1f, -1.3f} * k, 2.4f * k), sdf::circle(heart + Vec2{2.1f, -1.3f} * k, 2.4f * k),
                  sdf::offset(sdf::polygon({heart + Vec2{-4.2f, -0.6f} * k, heart + Vec2{4.2f, -0.6f} * k, heart + Vec2{0.0f, 4.0f} * k}),
                              0.3f * k)});
  const int lit = kHits - hits;
  pen.draw(heartShape, solid(lit > 0 ? palette::warningRed : hex("#6b5f73"), kOutline));
  const float x0 = 16.0f;
  const float x1 = kHpWidth - 4.0f;
  pen.draw(sdf::roundedBox({(x0 + x1) * 0.5f, cy}, {(x1 - x0) * 0.5f, (bottom - top) * 0.5f}, 3.0f), solid(kTrack, kOutline));
  const float gap = 1.2f;
  const float segment = (x1 - x0 - 2.0f - gap * (kHits - 1)) / kHits;
  for (int i = 0; i < kHits; ++i) {
    const float sx = x0 + 1.0f + static_cast<float>(i) * (segment + gap);
    const Shape seg = sdf::roundedBox({sx + segment * 0.5f, cy}, {segment * 0.5f, (bottom - top) * 0.5f - 1.0f}, 1.0f);
    if (i < lit) {
      Material m = solid(segmentColour(lit), 0.0f);
      m.lightDepth = 1.4f;
      m.darkDepth = 0.8f;
      pen.draw(seg, m);
    } else {
      pen.draw(seg, flat(hex("#2a2131")));
    }
  }
  return c;
}

Canvas pipFrame(int inFlight) {
  Canvas c(static_cast<int>(kPipWidth) * kDensity, static_cast<int>(kPipHeight) * kDensity);
  Pen pen(c, kDensity);
  const float cy = 7.0f;  // with the outline, world 1.13 ... 1.43 above the character's centre
  const float spacing = 12.0f;
  for (int i = 0; i < 3; ++i) {
    const Vec2 centre{kPipWidth * 0.5f + (static_cast<float>(i) - 1.0f) * spacing, cy};
    if (i < 3 - inFlight) {
      pen.draw(sdf::circle(centre, 3.4f), solid(palette::warningOrange, kOutline));
      pen.draw(sdf::circle(centre + Vec2{-1.1f, -1.1f}, 0.9f), flat(hex("#fff3d6")));
    } else {
      pen.draw(sdf::circle(centre, 3.4f), solid(kTrack, kOutline));
    }
  }
  return c;
}

}  // namespace

void bars(Output& out) {
  {
    std::vector<Canvas> frames;
    std::vector<std::string> labels;
    for (int hits = 0; hits <= kHits; ++hits) {
      frames.push_back(hpFrame(hits));
      labels.push_back("hits" + std::to_string(hits));
    }
    AssetInfo info;
    info.group = "Bars";
    info.scaleX = kHpWidth / 64.0f;
    info.scaleY = kHpHeight / 36.0f;
    info.density = kDensity;
    info.use = "HP bar (object name \"HP\"; the game keeps it 1.0 above its player). Frame n = n hits taken: 0 full, "
               "7 empty. The picture fills the lower half of the box.";
    out.sheet("Textures/Bars/HPBar.png", frames, static_cast<int>(frames.size()), "Animations/HPBar.txt", labels, info);
  }
  {
    std::vector<Canvas> frames;
    std::vector<std::string> labels;
    for (int n = 0; n <= 3; ++n) {
      frames.push_back(pipFrame(n));
      labels.push_back("inFlight" + std::to_string(n));
    }
    AssetInfo info;
    info.group = "Bars";
    info.scaleX = kPipWidth / 64.0f;
    info.scaleY = kPipHeight / 36.0f;
    info.density = kDensity;
    info.use = "Projectile bar (object name \"ProBar\"; kept 1.1 above its player). Frame n = n projectiles in flight: "
               "0 three pips lit, 3 none. The pips sit in the upper part of the box, above the HP bar.";
    out.sheet("Textures/Bars/ProjectileBar.png", frames, static_cast<int>(frames.size()), "Animations/ProjectileBar.txt", labels,
              info);
  }
}

}  // namespace art::recipes
