/*
 * Cuts a picture into irregular pieces and renders them flying apart over a number of frames.
 * Random points on solid pixels act as seeds, every visible pixel goes to its nearest seed, and
 * each group gets its own heading and spin. All random numbers are drawn before the first frame,
 * so a frame depends only on its time t and the unchanged idle picture. Within a frame the flash
 * is painted first and the pieces are blended over it.
 */
#include "Shatter.h"

#include <cmath>

#include "../core/Raster.h"
#include "../core/Rng.h"

namespace art::recipes {
namespace {

struct Shard {
  Vec2 seed;
  Vec2 centre;
  // Not a unit vector: the direction is scaled by 0.7 to 1.2, so pieces travel unequal distances.
  Vec2 heading;
  float spin = 0.0f;
  int pixels = 0;
};

// Pixel centres lie at half coordinates, so p = (3.5, 3.5) returns pixel (3, 3) unmixed.
// Neighbours outside the canvas add nothing and the weights are not rescaled, so colour fades out
// at the border.
Premul sample(const Canvas& c, Vec2 p) {
  // Bilinear in premultiplied space.
  const float fx = p.x - 0.5f;
  const float fy = p.y - 0.5f;
  const int x0 = static_cast<int>(std::floor(fx));
  const int y0 = static_cast<int>(std::floor(fy));
  const float tx = fx - static_cast<float>(x0);
  const float ty = fy - static_cast<float>(y0);
  Premul acc;
  for (int j = 0; j < 2; ++j) {
    for (int i = 0; i < 2; ++i) {
      const int x = x0 + i;
      const int y = y0 + j;
      if (x < 0 || y < 0 || x >= c.width() || y >= c.height()) continue;
      const float w = (i ? tx : 1.0f - tx) * (j ? ty : 1.0f - ty);
      const Premul s = c.at(x, y);
      acc = {acc.r + s.r * w, acc.g + s.g * w, acc.b + s.b * w, acc.a + s.a * w};
    }
  }
  return acc;
}

}  // namespace

std::vector<Canvas> burstFrames(const Canvas& idle, const BurstStyle& style, int count, int density) {
  const int w = idle.width();
  const int h = idle.height();
  const Vec2 middle{static_cast<float>(w) * 0.5f, static_cast<float>(h) * 0.5f};
  Rng rng(style.seed);

  // Shard seeds on visible pixels.
  std::vector<Shard> shards;
  // Points that miss solid pixels are thrown away. The cap on tries ends the loop on a nearly
  // empty picture, which may leave fewer shards than the style asks for.
  for (int tries = 0; tries < 10000 && static_cast<int>(shards.size()) < style.shards; ++tries) {
    const Vec2 p{rng.range(0.0f, static_cast<float>(w)), rng.range(0.0f, static_cast<float>(h))};
    if (idle.at(static_cast<int>(p.x), static_cast<int>(p.y)).a > 0.5f) shards.push_back(Shard{p, {}, {}, 0.0f, 0});
  }
  if (shards.empty()) return std::vector<Canvas>(static_cast<size_t>(count), Canvas(w, h));

  // Each pixel belongs to its nearest seed.
  std::vector<int> owner(static_cast<size_t>(w) * static_cast<size_t>(h), -1);
  std::vector<Vec2> sums(shards.size());
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      // Clear pixels keep owner -1, which matches no shard. Faint edge pixels could not hold a
      // seed but still get an owner, so soft outlines travel with their piece.
      if (idle.at(x, y).a <= 0.0f) continue;
      const Vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      int best = 0;
      float bestD = 1e30f;
      for (size_t i = 0; i < shards.size(); ++i) {
        const Vec2 d = p - shards[i].seed;
        const float dd = dot(d, d);
        if (dd < bestD) {
          bestD = dd;
          best = static_cast<int>(i);
        }
      }
      owner[static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)] = best;
      sums[static_cast<size_t>(best)] = sums[static_cast<size_t>(best)] + p;
      ++shards[static_cast<size_t>(best)].pixels;
    }
  }
  for (size_t i = 0; i < shards.size(); ++i) {
    Shard& s = shards[i];
    // A shard that won no pixels falls back to its seed, which avoids dividing by zero.
    s.centre = s.pixels > 0 ? sums[i] / static_cast<float>(s.pixels) : s.seed;
    const Vec2 out = normalize(s.centre - middle + Vec2{rng.range(-4.0f, 4.0f), rng.range(-4.0f, 4.0f)});
    s.heading = out * rng.range(0.7f, 1.2f);
    s.spin = rng.range(-2.2f, 2.2f);
  }

  std::vector<Canvas> frames;
  for (int f = 1; f <= count; ++f) {
    const float t = static_cast<float>(f) / static_cast<float>(count);
    Canvas c(w, h);
    // The flash: a warning-coloured star, largest early, gone by the end.
    const float flash = t <= 0.5f ? 1.0f - (t - 0.25f) * 0.6f : 0.0f;
    // With four frames t is 0.25, 0.5, 0.75 and 1, giving a flash of 1, 0.85, 0 and 0: only the
    // first two show the star.
    if (flash > 0.0f) {
      const float r = static_cast<float>(h) * (0.35f + 0.25f * t);
      const Shape burst = sdf::star(middle, 9, r, r * 0.55f, -kPi / 2 + t);
      Material m = solid(palette::warningOrange, static_cast<float>(density) * 2.0f);
      m.opacity = flash;
      draw(c, burst, m);
      Material core = flat(hex("#ffe27a"));
      core.opacity = flash;
      draw(c, sdf::star(middle, 9, r * 0.6f, r * 0.35f, -kPi / 2 + t), core);
    }
    // The shards.
    const float reach = dpow(t, 0.8f) * style.spread * static_cast<float>(w) * 0.5f;
    // Full until halfway, then down to 0.25 in the last frame.
    const float opacity = 1.0f - smoothstep(0.5f, 1.0f, t) * 0.75f;
    for (size_t i = 0; i < shards.size(); ++i) {
      const Shard& s = shards[i];
      // The drop grows with t squared, as under gravity: at t = 0.5 a quarter of it is done.
      const Vec2 move = s.heading * reach + Vec2{0.0f, style.fall * static_cast<float>(h) * t * t};
      const float angle = s.spin * t;
      const float cs = dcos(-angle);
      const float sn = dsin(-angle);
      // Works backwards from each target pixel to its source, undoing the move and then the turn,
      // so a rotated piece has no holes.
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          const Vec2 q = Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f} - s.centre - move;
          const Vec2 src = s.centre + Vec2{cs * q.x - sn * q.y, sn * q.x + cs * q.y};
          const int sx = static_cast<int>(std::floor(src.x));
          const int sy = static_cast<int>(std::floor(src.y));
          if (sx < 0 || sy < 0 || sx >= w || sy >= h) continue;
          if (owner[static_cast<size_t>(sy) * static_cast<size_t>(w) + static_cast<size_t>(sx)] != static_cast<int>(i)) continue;
          const Premul p = sample(idle, src);
          c.blend(x, y, {p.r * opacity, p.g * opacity, p.b * opacity, p.a * opacity});
        }
      }
    }
    frames.push_back(std::move(c));
  }
  return frames;
}

}  // namespace art::recipes
