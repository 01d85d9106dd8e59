/*
 * Stores a picture as premultiplied floats, layers colours and other canvases onto it, and
 * converts the result to straight 8-bit RGBA. Drawing methods clip at the edges, so a source may
 * hang over any side. The conversion divides the alpha back out, then spreads colour from visible
 * pixels into the transparent ones beside them.
 */
#include "Canvas.h"

#include <cmath>

namespace art {
namespace {

uint8_t toByte(float v) {
  // Adding 0.5 before the cut to int rounds to the nearest byte: 0.5 becomes 127.5 + 0.5 = 128.
  const float c = clamp01(v) * 255.0f + 0.5f;
  return static_cast<uint8_t>(c >= 255.0f ? 255 : static_cast<int>(c));
}

}  // namespace

Canvas::Canvas(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<size_t>(width) * static_cast<size_t>(height)) {}

void Canvas::blend(int x, int y, Premul src) {
  if (x < 0 || y < 0 || x >= width_ || y >= height_) return;
  Premul& d = pixels_[index(x, y)];
  d = over(src, d);
}

void Canvas::fill(Rgba colour) {
  const Premul p = premul(colour);
  for (Premul& d : pixels_) d = p;
}

void Canvas::drawCanvas(const Canvas& src, int dx, int dy, float opacity) {
  for (int y = 0; y < src.height(); ++y) {
    for (int x = 0; x < src.width(); ++x) {
      Premul s = src.at(x, y);
      // Premultiplied colour has to shrink together with its alpha, or the layer would grow too
      // bright as it fades.
      s = {s.r * opacity, s.g * opacity, s.b * opacity, s.a * opacity};
      if (s.a > 0.0f) blend(x + dx, y + dy, s);
    }
  }
}

void Canvas::place(const Canvas& src, int dx, int dy) {
  for (int y = 0; y < src.height(); ++y) {
    for (int x = 0; x < src.width(); ++x) {
      const int tx = x + dx;
      const int ty = y + dy;
      // Overwrites instead of compositing, so transparent source pixels also erase what was here.
      if (tx >= 0 && ty >= 0 && tx < width_ && ty < height_) pixels_[index(tx, ty)] = src.at(x, y);
    }
  }
}

void Canvas::fade(float opacity) {
  for (Premul& d : pixels_) d = {d.r * opacity, d.g * opacity, d.b * opacity, d.a * opacity};
}

std::vector<uint8_t> Canvas::toRgba8() const {
  const size_t n = pixels_.size();
  std::vector<uint8_t> out(n * 4);
  // Straight colour of every pixel that shows; the rest wait for the bleed passes.
  std::vector<float> colour(n * 3, 0.0f);
  std::vector<uint8_t> known(n, 0);
  for (size_t i = 0; i < n; ++i) {
    const Premul& p = pixels_[i];
    const uint8_t alpha = toByte(p.a);
    out[i * 4 + 3] = alpha;
    // Testing the rounded byte also keeps the division away from zero alpha. A pixel too faint to
    // reach 1 of 255 counts as transparent and gets its colour from the bleed.
    if (alpha > 0) {
      colour[i * 3 + 0] = p.r / p.a;
      colour[i * 3 + 1] = p.g / p.a;
      colour[i * 3 + 2] = p.b / p.a;
      known[i] = 1;
    }
  }
  // Bleed: each pass gives unknown pixels the average colour of their known 8-neighbours.
  constexpr int kBleedPasses = 4;
  // New pixels are marked in a copy, so a pass reads only colours known before it began. Marking
  // them in place would let one pass smear colour right across the picture in scan order.
  std::vector<uint8_t> next = known;
  for (int pass = 0; pass < kBleedPasses; ++pass) {
    bool changed = false;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const size_t i = index(x, y);
        if (known[i]) continue;
        float sum[3] = {0.0f, 0.0f, 0.0f};
        int count = 0;
        for (int oy = -1; oy <= 1; ++oy) {
          for (int ox = -1; ox <= 1; ++ox) {
            const int nx = x + ox;
            const int ny = y + oy;
            if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
            const size_t j = index(nx, ny);
            if (!known[j]) continue;
            for (int c = 0; c < 3; ++c) sum[c] += colour[j * 3 + static_cast<size_t>(c)];
            ++count;
          }
        }
        if (count > 0) {
          for (int c = 0; c < 3; ++c) colour[i * 3 + static_cast<size_t>(c)] = sum[c] / static_cast<float>(count);
          next[i] = 1;
          changed = true;
        }
      }
    }
    known = next;
    // Nothing was filled, so further passes would find nothing either.
    if (!changed) break;
  }
  for (size_t i = 0; i < n; ++i) {
    // Alpha was written earlier and stays as it was, so bled pixels remain invisible. Those the
    // passes did not reach stay black.
    for (size_t c = 0; c < 3; ++c) out[i * 4 + c] = toByte(colour[i * 3 + c]);
  }
  return out;
}

}  // namespace art
