/*
 * Reads the printable ASCII glyphs of one font and turns lines of text into signed-distance
 * shapes. The constructor lets FreeType walk each outline through the callbacks into a Collector,
 * converts the result to segments in ems, and builds a lookup grid per glyph. After that the glyph
 * table stays fixed: line() places glyphs side by side and returns a shape that asks each nearby
 * glyph for its distance. Those shapes keep pointers into the table, so the Lettering object must
 * outlive them.
 */
#include "Lettering.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <limits>
#include <memory>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#ifndef ART_FONT_FILE
#define ART_FONT_FILE "/usr/share/fonts/truetype/ocr-a/OCRA.ttf"
#endif

namespace art {
namespace {

constexpr char kFirst = ' ';
constexpr char kLast = '~';
// Straight pieces per curve: one per 1/25 em of the control polygon, so short TrueType curves
// stay cheap and long ones smooth at the sizes the menus use.
int curvePieces(float length) { return std::clamp(static_cast<int>(length / 40.0f) + 1, 1, 8); }
constexpr float kGridMargin = 0.3f;  // ems: beyond it a lower bound of the distance is enough
constexpr int kGridCells = 24;       // cells along the glyph's longer side
// Glyph boxes do not quite grow left to right (bearings differ); the outward search allows this
// much overlap, in ems, before it stops.
constexpr float kBearingSlack = 0.5f;

// Collects a glyph outline as straight segments, in font units with y up.
struct Collector {
  std::vector<Vec2> points;  // current contour
  std::vector<std::vector<Vec2>> contours;
  Vec2 at;
  float emScale = 1.0f;  // font units per thousandth of an em

  // FreeType reports no end of a contour, so moveTo closes the previous one and the constructor
  // closes the last. Fewer than three points enclose no area and are dropped.
  void close() {
    if (points.size() > 2) contours.push_back(points);
    points.clear();
  }
};

Vec2 toVec(const FT_Vector* v) { return {static_cast<float>(v->x), static_cast<float>(v->y)}; }

// In all four callbacks, returning 0 tells FreeType to go on; another value would stop the walk.
int moveTo(const FT_Vector* to, void* user) {
  auto* c = static_cast<Collector*>(user);
  c->close();
  c->at = toVec(to);
  c->points.push_back(c->at);
  return 0;
}

int lineTo(const FT_Vector* to, void* user) {
  auto* c = static_cast<Collector*>(user);
  c->at = toVec(to);
  c->points.push_back(c->at);
  return 0;
}

int conicTo(const FT_Vector* control, const FT_Vector* to, void* user) {
  auto* c = static_cast<Collector*>(user);
  const Vec2 a = c->at;
  const Vec2 k = toVec(control);
  const Vec2 b = toVec(to);
  // Dividing by emScale makes the piece count independent of the font's units: a control polygon
  // of 100 thousandths of an em gives 100 / 40 + 1 = 3 pieces.
  const int pieces = curvePieces((length(k - a) + length(b - k)) / c->emScale);
  // Starts at 1 because the curve's start is already the last point collected.
  for (int i = 1; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pieces);
    const float u = 1.0f - t;
    c->points.push_back(a * (u * u) + k * (2.0f * u * t) + b * (t * t));
  }
  c->at = b;
  return 0;
}

int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
  auto* c = static_cast<Collector*>(user);
  const Vec2 a = c->at;
  const Vec2 k1 = toVec(c1);
  const Vec2 k2 = toVec(c2);
  const Vec2 b = toVec(to);
  const int pieces = curvePieces((length(k1 - a) + length(k2 - k1) + length(b - k2)) / c->emScale);
  for (int i = 1; i <= pieces; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(pieces);
    const float u = 1.0f - t;
    c->points.push_back(a * (u * u * u) + k1 * (3.0f * u * u * t) + k2 * (3.0f * u * t * t) + b * (t * t * t));
  }
  c->at = b;
  return 0;
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = dot(ab, ab);
  // A segment of zero length, as when a contour repeats its first point at the end, counts as the
  // point a instead of dividing by zero.
  const float t = len2 > 0.0f ? clamp01(dot(p - a, ab) / len2) : 0.0f;
  return length(p - (a + ab * t));
}

float boxDistance(Vec2 p, const Box& b) {
  const float dx = std::max({b.x0 - p.x, 0.0f, p.x - b.x1});
  const float dy = std::max({b.y0 - p.y, 0.0f, p.y - b.y1});
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

// Any point of a cell lies within half a diagonal of its centre, so its distance to a segment
// differs from the centre's by at most that much. With a half diagonal of 0.035 and the nearest
// segment at 0.10, upper is 0.135, and segments up to 0.17 from the centre must be kept.
void Lettering::Glyph::buildGrid() {
  if (segments.empty()) return;
  gridBox = bounds.grown(kGridMargin);
  // The margin keeps both sides above zero, even for a flat glyph. A glyph of 0.6 by 0.7 ems gets
  // a box of 1.2 by 1.3, cells of about 0.054 and 23 columns.
  cell = std::max(gridBox.width(), gridBox.height()) / kGridCells;
  columns = static_cast<int>(std::ceil(gridBox.width() / cell));
  rows = static_cast<int>(std::ceil(gridBox.height() / cell));
  const float halfDiagonal = cell * 0.7072f;
  nearest.assign(static_cast<size_t>(columns * rows), {});
  std::vector<float> d(segments.size());
  for (int y = 0; y < rows; ++y) {
    for (int x = 0; x < columns; ++x) {
      const Vec2 c{gridBox.x0 + (static_cast<float>(x) + 0.5f) * cell, gridBox.y0 + (static_cast<float>(y) + 0.5f) * cell};
      float upper = std::numeric_limits<float>::max();
      for (size_t i = 0; i < segments.size(); ++i) {
        d[i] = segmentDistance(c, segments[i].a, segments[i].b);
        upper = std::min(upper, d[i] + halfDiagonal);
      }
      auto& list = nearest[static_cast<size_t>(y * columns + x)];
      for (size_t i = 0; i < segments.size(); ++i) {
        // Indices are stored as unsigned short, so a glyph may have at most 65536 segments.
        if (d[i] - halfDiagonal <= upper) list.push_back(static_cast<unsigned short>(i));
      }
    }
  }
  crossing.assign(static_cast<size_t>(rows), {});
  for (int y = 0; y < rows; ++y) {
    const float y0 = gridBox.y0 + static_cast<float>(y) * cell;
    const float y1 = y0 + cell;
    for (size_t i = 0; i < segments.size(); ++i) {
      const Segment& s = segments[i];
      // Both ends are inclusive, so a segment touching a row border is listed in both rows;
      // distance() makes the exact test.
      if (std::max(s.a.y, s.b.y) >= y0 && std::min(s.a.y, s.b.y) <= y1) crossing[static_cast<size_t>(y)].push_back(static_cast<unsigned short>(i));
    }
  }
}

float Lettering::Glyph::distance(Vec2 p, bool& inside) const {
  inside = false;
  if (p.x < gridBox.x0 || p.y < gridBox.y0 || p.x >= gridBox.x1 || p.y >= gridBox.y1) return boxDistance(p, bounds);
  // The point is inside the box here, so the quotient is not negative; min catches rounding at the
  // far edge.
  const int x = std::min(columns - 1, static_cast<int>((p.x - gridBox.x0) / cell));
  const int y = std::min(rows - 1, static_cast<int>((p.y - gridBox.y0) / cell));
  float best = std::numeric_limits<float>::max();
  for (unsigned short i : nearest[static_cast<size_t>(y * columns + x)]) best = std::min(best, segmentDistance(p, segments[i].a, segments[i].b));
  // Non-zero winding (the font's contours may overlap) of a ray towards +x.
  int winding = 0;
  for (unsigned short i : crossing[static_cast<size_t>(y)]) {
    const Segment& s = segments[i];
    // An end on the ray's height counts only as the lower end of a segment, so a shared corner is
    // not counted twice. At p.y = 0.5, a segment from 0.2 to 0.5 is skipped and the next, from 0.5
    // to 0.8, is tested.
    if (s.a.y <= p.y) {
      if (s.b.y > p.y && cross(s.b - s.a, p - s.a) > 0.0f) ++winding;
    } else if (s.b.y <= p.y && cross(s.b - s.a, p - s.a) < 0.0f) {
      --winding;
    }
  }
  inside = winding != 0;
  return best;
}

const Lettering& Lettering::game() {
  static const Lettering font;
  return font;
}

Lettering::Lettering() {
  // Sized before anything can fail, so glyph() can index the table even without a font; the glyphs
  // are then empty and have no advance.
  glyphs_.resize(static_cast<size_t>(kLast - kFirst + 1));
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library) != 0) {
    std::cout << "artgen: FreeType does not start; labels are left out\n";
    return;
  }
  FT_Face face = nullptr;
  if (FT_New_Face(library, ART_FONT_FILE, 0, &face) != 0) {
    std::cout << "artgen: cannot read the font " << ART_FONT_FILE << "; labels are left out\n";
    FT_Done_FreeType(library);
    return;
  }
  const float em = static_cast<float>(face->units_per_EM);
  FT_Outline_Funcs funcs{};
  funcs.move_to = moveTo;
  funcs.line_to = lineTo;
  funcs.conic_to = conicTo;
  funcs.cubic_to = cubicTo;
  // kLast must stay below 127: where char is signed, ch could not step past 127 to end the loop.
  for (char ch = kFirst; ch <= kLast; ++ch) {
    Glyph& g = glyphs_[static_cast<size_t>(ch - kFirst)];
    const FT_UInt index = FT_Get_Char_Index(face, static_cast<FT_ULong>(static_cast<unsigned char>(ch)));
    // Without scaling FreeType reports font units, so no pixel size has to be set and dividing by
    // em gives ems.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) continue;
    // Set before the format check, so a glyph without an outline still moves the pen.
    g.advance = static_cast<float>(face->glyph->advance.x) / em;
    if (face->glyph->format != FT_GLYPH_FORMAT_OUTLINE) continue;
    Collector c;
    c.emScale = em / 1000.0f;
    FT_Outline_Decompose(&face->glyph->outline, &funcs, &c);
    c.close();
    for (const auto& contour : c.contours) {
      for (size_t i = 0; i < contour.size(); ++i) {
        const Vec2 a = contour[i];
        // The modulo joins the last point to the first and so closes the contour.
        const Vec2 b = contour[(i + 1) % contour.size()];
        // Negating y turns the font's y up into the image's y down: a point 700 units up in an em
        // of 1000 becomes -0.7.
        const Segment s{{a.x / em, -a.y / em}, {b.x / em, -b.y / em}};
        g.segments.push_back(s);
        g.bounds = g.bounds.including(s.a).including(s.b);
      }
    }
    g.buildGrid();
  }
  const Glyph& h = glyphs_[static_cast<size_t>('H' - kFirst)];
  // The baseline is at y = 0 and y points down, so the top of the H is the negated y0.
  if (!h.bounds.empty()) capHeight_ = -h.bounds.y0;
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  loaded_ = true;
}

const Lettering::Glyph& Lettering::glyph(char c) const {
  // Works per byte: a UTF-8 character of two bytes becomes two question marks.
  if (c < kFirst || c > kLast) c = '?';
  return glyphs_[static_cast<size_t>(c - kFirst)];
}

float Lettering::width(const std::string& text, float size) const {
  float w = 0.0f;
  for (char c : text) w += glyph(c).advance;
  return w * size;
}

// Width grows in proportion to size, so one division is enough: size 20, width 150 and limit 100
// give 13.3. Text without width keeps its size.
float Lettering::fit(const std::string& text, float size, float maxWidth) const {
  const float w = width(text, size);
  return w > maxWidth && w > 0.0f ? size * maxWidth / w : size;
}

Shape Lettering::line(const std::string& text, Vec2 origin, float size) const {
  struct Placed {
    const Glyph* glyph;
    float x;  // pen position in ems
  };
  // Shared, so copies of the distance function use one list instead of copying it.
  auto placed = std::make_shared<std::vector<Placed>>();
  Box bounds;
  float x = 0.0f;
  for (char c : text) {
    const Glyph& g = glyph(c);
    if (!g.segments.empty()) {
      placed->push_back({&g, x});
      const Box b = g.bounds;
      bounds = bounds.united(Box{origin.x + (b.x0 + x) * size, origin.y + b.y0 * size, origin.x + (b.x1 + x) * size,
                                 origin.y + b.y1 * size});
    }
    x += g.advance;
  }
  // Reached for empty text, text of spaces only, or a font that did not load.
  if (placed->empty()) return sdf::circle(origin, -1.0f);
  // The nearest glyph decides. The glyphs lie left to right, so the search starts at the glyph
  // under the point and walks outwards until the horizontal gap alone exceeds the best distance.
  auto fn = [placed, origin, size](Vec2 p) {
    // The search runs in ems relative to the origin and the result is scaled back at the end, so
    // size must not be zero.
    const Vec2 q = (p - origin) / size;
    const std::vector<Placed>& glyphs = *placed;
    // Ends at the last glyph whose pen position is not right of the point: with glyphs at 0, 0.7
    // and 1.4, q.x = 1.0 gives 1. Left of the text it stays 0.
    size_t start = 0;
    while (start + 1 < glyphs.size() && glyphs[start + 1].x <= q.x) ++start;
    float best = std::numeric_limits<float>::max();
    bool inside = false;
    auto visit = [&](const Placed& pl) {
      const Vec2 local{q.x - pl.x, q.y};
      // The box is never farther away than the outline in it, so a glyph skipped here could not
      // have lowered best.
      if (boxDistance(local, pl.glyph->bounds) >= best) return;
      bool in = false;
      best = std::min(best, pl.glyph->distance(local, in));
      inside = inside || in;
    };
    for (size_t i = start; i < glyphs.size(); ++i) {
      if (glyphs[i].x + glyphs[i].glyph->bounds.x0 - q.x >= best + kBearingSlack) break;
      visit(glyphs[i]);
    }
    // The test comes before the decrement, so the walk begins left of start and ends after index 0
    // without wrapping.
    for (size_t i = start; i-- > 0;) {
      if (q.x - (glyphs[i].x + glyphs[i].glyph->bounds.x1) >= best + kBearingSlack) break;
      visit(glyphs[i]);
    }
    return (inside ? -best : best) * size;
  };
  return Shape(fn, bounds);
}

Shape Lettering::centred(const std::string& text, Vec2 centre, float size) const {
  const float w = width(text, size);
  // With y down, the baseline lies half a capital below the centre: a capital height of 14 around
  // y = 100 puts it at 107.
  return line(text, {centre.x - w * 0.5f, centre.y + capHeight(size) * 0.5f}, size);
}

}  // namespace art
