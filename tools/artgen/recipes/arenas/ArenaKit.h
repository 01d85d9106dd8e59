// What the four arena recipes share: sky gradients, ridge lines for hills, periodic patterns
// for tiles that butt together without a seam, and the writer of a whole tile set.
//
// Backgrounds are drawn at 1 texture pixel per screen pixel (1280 x 720 for the 20 x 20 world
// units the camera sees). Tiles are drawn at 2 texture pixels per screen pixel, 1.0 world unit
// (36 screen pixels) tall; every pattern on them repeats each world unit (64 screen pixels),
// so tiles of any whole width join seamlessly.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "../../core/Output.h"
#include "../../core/Pen.h"
#include "../../core/Rng.h"

namespace art::arenas {

constexpr int kScreenWidth = 1280;
constexpr int kScreenHeight = 720;
constexpr float kUnitX = 64.0f;  // screen pixels per world unit across
constexpr float kUnitY = 36.0f;  // and up
constexpr int kTileDensity = 2;
constexpr float kTileHeight = 36.0f;  // one world unit
constexpr float kTileOutline = 3.0f;

// Fills the canvas with a vertical gradient (top to bottom), dithered so that gentle gradients
// do not band.
void skyGradient(Canvas& canvas, Rgba top, Rgba bottom, float curve = 1.0f);

// A sum of sines, periodic over `period` when every term's cycles are whole numbers.
struct Wave {
  float amplitude;
  float cycles;  // whole cycles per period
  float phase;   // radians
};
float waveAt(const std::vector<Wave>& waves, float period, float x);
// Random terms for a wave of a given roughness.
std::vector<Wave> randomWaves(Rng& rng, int terms, float amplitude, int firstCycle = 1);

// The region below a wavy line y = base + wave(x), down to `bottom`, across [x0, x1].
Shape ridge(float x0, float x1, float base, const std::vector<Wave>& waves, float period, float bottom);

// Calls `draw(x)` for every copy of a feature at x (mod `period`) that can touch [0, width].
void forEachCopy(float x, float period, float width, float reach, const std::function<void(float)>& draw);

// The body of a tile: a rounded box from y top to y bottom, closed with round ends where capped
// and running off the canvas where open.
Shape tileBody(float width, bool capLeft, bool capRight, float top, float bottom, float radius);

// One tile as the tile writer asks for it: `width` in screen pixels; `phase` is the pattern
// position (screen pixels) of the tile's left edge.
struct TilePiece {
  float width;
  bool capLeft;
  bool capRight;
  float phase;
};
using TileDrawer = std::function<void(Pen&, const TilePiece&)>;

// Writes the arena's tile set under Textures/Arenas/<arena>/: Platform1/2/3/4/6/8 (closed ends,
// stand-alone), Tile1/2/4/8 (open ends, for runs) and TileLeft/TileRight (half-unit end caps).
void writeTiles(Output& out, const std::string& arena, const std::string& group, const std::string& look,
                const TileDrawer& draw);

// Writes a background, 1280 x 720, scale 20 x 20.
void writeBackground(Output& out, const std::string& arena, const std::string& group, const Canvas& canvas,
                     const std::string& use);

// The four backgrounds, for the level-select thumbnails.
Canvas meadowBackground();
Canvas skyIslandsBackground();
Canvas deepSeaBackground();
Canvas winterBackground();

}  // namespace art::arenas
