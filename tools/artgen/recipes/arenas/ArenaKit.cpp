/*
 * Holds the drawing and writing steps that the arenas have in common. Wavy outlines are sums of
 * sines that feed the ridge shapes, and repeated tile details are placed by stepping through
 * copies one period apart. The tile writer builds a list of pieces, hands each to the arena's own
 * drawing callback with its width, caps and pattern phase, and then writes the canvas out. Seams
 * stay hidden only if that callback honours the phase and repeats every kUnitX.
 */
#include "ArenaKit.h"

#include <cmath>

namespace art::arenas {

void skyGradient(Canvas& canvas, Rgba top, Rgba bottom, float curve) {
  // 4 x 4 ordered dither of half an 8-bit step.
  static const float kBayer[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
  const float h = static_cast<float>(canvas.height());
  for (int y = 0; y < canvas.height(); ++y) {
    // A curve below 1 moves towards the bottom colour sooner: at mid-height, 0.9 gives t of about
    // 0.54.
    const float t = dpow((static_cast<float>(y) + 0.5f) / h, curve);
    const Rgba c = mix(top, bottom, t);
    for (int x = 0; x < canvas.width(); ++x) {
      // Runs from -0.47 to about +0.47 of an 8-bit step, so the average colour is kept.
      const float d = (kBayer[y & 3][x & 3] / 16.0f - 0.47f) / 255.0f;
      canvas.at(x, y) = Premul{c.r + d, c.g + d, c.b + d, 1.0f};
    }
  }
}

float waveAt(const std::vector<Wave>& waves, float period, float x) {
  float v = 0.0f;
  for (const Wave& w : waves) v += w.amplitude * dsin(2.0f * kPi * w.cycles * x / period + w.phase);
  return v;
}

// Cycles spread out as terms are added: from firstCycle 1 they are 1, 3, 6 and 10, while the
// amplitude limit falls to a half, a third and a quarter. Each term takes two numbers from rng, so
// changing the term count shifts everything the caller draws afterwards.
std::vector<Wave> randomWaves(Rng& rng, int terms, float amplitude, int firstCycle) {
  std::vector<Wave> waves;
  for (int i = 0; i < terms; ++i) {
    const float cycles = static_cast<float>(firstCycle + i * (i + 1) / 2 + i);
    waves.push_back({amplitude * rng.range(0.5f, 1.0f) / static_cast<float>(i + 1), cycles, rng.range(0.0f, 2.0f * kPi)});
  }
  return waves;
}

Shape ridge(float x0, float x1, float base, const std::vector<Wave>& waves, float period, float bottom) {
  // y - line(x) changes with x as fast as the line's steepest slope; dividing by the bound on
  // that keeps the shape 1-Lipschitz.
  float slope = 0.0f;
  float amplitude = 0.0f;
  for (const Wave& w : waves) {
    slope += std::fabs(w.amplitude) * 2.0f * kPi * w.cycles / period;
    amplitude += std::fabs(w.amplitude);
  }
  const float k = std::sqrt(1.0f + slope * slope);
  return Shape(
      [waves, period, base, bottom, k](Vec2 p) {
        const float line = base + waveAt(waves, period, p.x);
        // Negative means inside. y grows downwards, so the first part is negative below the line
        // and the second above the bottom. x0 and x1 limit only the bounding box.
        return std::max((line - p.y) / k, p.y - bottom);
      },
      Box{x0, base - amplitude, x1, bottom});
}

void forEachCopy(float x, float period, float width, float reach, const std::function<void(float)>& draw) {
  // The first copy is the leftmost one at or right of -reach. For x = 60, period 64, reach 4 and
  // width 128 the copies are at -4, 60 and 124.
  const float first = x - std::floor((x + reach) / period) * period;
  for (float cx = first; cx - reach <= width; cx += period) draw(cx);
}

Shape tileBody(float width, bool capLeft, bool capRight, float top, float bottom, float radius) {
  // A capped end is inset to leave room for the outline. An open end lies four radii past the
  // edge, so its rounded corners fall outside the canvas: radius 8 starts at x = -32.
  const float x0 = capLeft ? kTileOutline : -4.0f * radius;
  const float x1 = capRight ? width - kTileOutline : width + 4.0f * radius;
  return sdf::roundedBox({(x0 + x1) * 0.5f, (top + bottom) * 0.5f}, {(x1 - x0) * 0.5f, (bottom - top) * 0.5f}, radius);
}

void writeTiles(Output& out, const std::string& arena, const std::string& group, const std::string& look,
                const TileDrawer& draw) {
  struct Kind {
    std::string name;
    float units;
    bool capLeft;
    bool capRight;
    float phase;
    std::string use;
  };
  std::vector<Kind> kinds;
  for (int w : {1, 2, 3, 4, 6, 8}) {
    kinds.push_back({"Platform" + std::to_string(w), static_cast<float>(w), true, true, 0.0f,
                     "Stand-alone platform (type 3), " + std::to_string(w) + " unit" + (w > 1 ? "s" : "") + " wide, closed ends."});
  }
  for (int w : {1, 2, 4, 8}) {
    kinds.push_back({"Tile" + std::to_string(w), static_cast<float>(w), false, false, 0.0f,
                     "Run piece, open ends: butt pieces edge to edge (centres a whole number of units apart)."});
  }
  // The left cap shows the second half of the pattern, positions 32 to 64, so its right edge meets
  // a tile that starts at 0.
  kinds.push_back({"TileLeft", 0.5f, true, false, kUnitX * 0.5f, "Left end cap of a run, half a unit wide."});
  kinds.push_back({"TileRight", 0.5f, false, true, 0.0f, "Right end cap of a run, half a unit wide."});
  for (const Kind& k : kinds) {
    const float width = k.units * kUnitX;
    Canvas canvas(static_cast<int>(width) * kTileDensity, static_cast<int>(kTileHeight) * kTileDensity);
    Pen pen(canvas, static_cast<float>(kTileDensity));
    draw(pen, TilePiece{width, k.capLeft, k.capRight, k.phase});
    AssetInfo info;
    info.group = group;
    info.scaleX = k.units;
    info.scaleY = 1.0f;
    info.density = kTileDensity;
    info.use = look + ". " + k.use;
    out.texture("Textures/Arenas/" + arena + "/" + k.name + ".png", canvas, info);
  }
}

void writeBackground(Output& out, const std::string& arena, const std::string& group, const Canvas& canvas,
                     const std::string& use) {
  AssetInfo info;
  info.group = group;
  info.scaleX = 20.0f;
  info.scaleY = 20.0f;
  info.density = 1;
  info.use = use;
  out.texture("Textures/Arenas/" + arena + "/Background.png", canvas, info);
}

}  // namespace art::arenas
