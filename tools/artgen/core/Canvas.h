// A picture being drawn: premultiplied RGBA floats, row 0 at the top (the order PNG files and
// the game's texture upload use).
#pragma once

#include <cstdint>
#include <vector>

#include "Colour.h"

namespace art {

class Canvas {
 public:
  Canvas() = default;
  Canvas(int width, int height);

  int width() const { return width_; }
  int height() const { return height_; }

  const Premul& at(int x, int y) const { return pixels_[index(x, y)]; }
  Premul& at(int x, int y) { return pixels_[index(x, y)]; }
  // Composites a premultiplied colour over one pixel; out-of-range pixels are ignored.
  void blend(int x, int y, Premul src);
  // Replaces every pixel.
  void fill(Rgba colour);
  // Composites `src` over this canvas with its top-left corner at (dx, dy).
  void drawCanvas(const Canvas& src, int dx, int dy, float opacity = 1.0f);
  // Copies `src` unchanged into this canvas at (dx, dy) (frames into a sheet).
  void place(const Canvas& src, int dx, int dy);
  // Multiplies every pixel's coverage, for fading a finished layer.
  void fade(float opacity);

  // Straight-alpha 8-bit RGBA, top row first. Fully transparent pixels take the colour of their
  // nearest visible neighbours (a few pixels deep), so that the game's linear texture filter does
  // not pull a dark fringe into the edges of outline-free shapes such as snow and glows.
  std::vector<uint8_t> toRgba8() const;

 private:
  size_t index(int x, int y) const { return static_cast<size_t>(y) * static_cast<size_t>(width_) + static_cast<size_t>(x); }

  int width_ = 0;
  int height_ = 0;
  std::vector<Premul> pixels_;
};

}  // namespace art
