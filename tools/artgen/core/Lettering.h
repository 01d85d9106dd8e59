// Lettering in the game's font. The glyph outlines are read once from the font file (the same
// Debian font the game draws its text with) and turned into signed-distance shapes, so labels
// are drawn, outlined and anti-aliased like every other shape.
#pragma once

#include <string>
#include <vector>

#include "Sdf.h"

namespace art {

class Lettering {
 public:
  // The game's font; on a missing or unreadable font file it prints one line and draws nothing.
  static const Lettering& game();

  // A line of text whose baseline starts at `origin`; `size` is the font's em in pixels (or
  // design units). Characters outside printable ASCII are drawn as '?'.
  Shape line(const std::string& text, Vec2 origin, float size) const;
  // The same line centred on `centre`, vertically by its capital height.
  Shape centred(const std::string& text, Vec2 centre, float size) const;
  // How wide the line is at `size`.
  float width(const std::string& text, float size) const;
  // The height of a capital letter at `size`.
  float capHeight(float size) const { return capHeight_ * size; }
  // The largest size at which `text` fits `maxWidth`, but never above `size`.
  float fit(const std::string& text, float size, float maxWidth) const;
  bool loaded() const { return loaded_; }

 private:
  Lettering();

  struct Segment {
    Vec2 a, b;
  };
  struct Glyph {
    std::vector<Segment> segments;  // closed contours, y down, in ems from the pen position
    Box bounds;
    float advance = 0.0f;
    // A grid over the bounds (grown by a margin): per cell the segments that can be nearest to
    // a point in it, per row the segments that can cross it. Without it a label costs seconds.
    Box gridBox;
    float cell = 0.0f;
    int columns = 0;
    int rows = 0;
    std::vector<std::vector<unsigned short>> nearest;
    std::vector<std::vector<unsigned short>> crossing;
    void buildGrid();
    // Distance in ems (a lower bound outside the grid) and whether the point is inside.
    float distance(Vec2 p, bool& inside) const;
  };
  const Glyph& glyph(char c) const;

  std::vector<Glyph> glyphs_;  // printable ASCII, from ' '
  float capHeight_ = 0.7f;
  bool loaded_ = false;
};

}  // namespace art
