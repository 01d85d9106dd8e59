/*
 * Checks where text is placed, mostly through two free functions that need no window. GlyphQuad
 * fills 24 floats, six vertices of x, y, u and v, placing a glyph relative to the capital H, and
 * AdvancePen gives the x of the next glyph. Calling them in turn lays out a line of text. The last
 * test asks a TextRenderer for a code that has no glyph.
 */
#include "graphics/TextRenderer.h"

#include <gtest/gtest.h>

namespace {

// The advance is in 64ths of a pixel, so callers write 29 * 64 for 29 pixels. The other measures
// are whole pixels.
Character Glyph(float w, float h, float left, float top, std::uint32_t advance) {
  Character c;
  c.textureId = 1;
  c.size[0] = w;
  c.size[1] = h;
  c.bearing[0] = left;
  c.bearing[1] = top;
  c.advance = advance;
  return c;
}

// At scale 0.5 the left edge is 100 + 3 * 0.5 = 101.5 and the right edge is 24 * 0.5 = 12 further.
// The bottom stays on 200 and the top is 200 + 34 * 0.5 = 217, with v running from 0 at the top to
// 1 at the bottom.
TEST(TextLayout, TheCapitalHSitsOnTheGivenY) {
  const Character h = Glyph(24, 34, 3, 34, 29 * 64);
  float v[24];
  GlyphQuad(h, h, 100, 200, 0.5f, v);
  const float expected[24] = {101.5f, 217, 0, 0, 101.5f, 200, 0, 1, 113.5f, 200, 1, 1,
                              101.5f, 217, 0, 0, 113.5f, 200, 1, 1, 113.5f, 217, 1, 0};
  for (int i = 0; i < 24; ++i) EXPECT_FLOAT_EQ(v[i], expected[i]) << i;
}

TEST(TextLayout, GlyphsHangFromTheTopOfTheCapitalH) {
  const Character capitalH = Glyph(24, 34, 3, 34, 29 * 64);
  struct Case {
    Character glyph;
    float bottom;  // ypos at y = 0, scale 1
  };
  // The bottom is the H's top bearing less the glyph's own: 34 - 24 = 10, 34 - 40 = -6, and 34 - 0
  // = 34 for the empty glyph. The glyph's height only moves the top edge.
  const Case cases[] = {
      {Glyph(20, 24, 2, 24, 29 * 64), 10},   // a lower-case letter starts 10 pixels up
      {Glyph(20, 34, 2, 24, 29 * 64), 10},   // a descender reaches above the 'H' instead
      {Glyph(10, 10, 2, 40, 29 * 64), -6},   // a mark above the cap height
      {Character{}, 34},                     // a missing glyph: empty, at the 'H' top
  };
  for (const Case& c : cases) {
    float v[24];
    GlyphQuad(c.glyph, capitalH, 0, 0, 1.0f, v);
    EXPECT_FLOAT_EQ(v[5], c.bottom);
    EXPECT_FLOAT_EQ(v[1], c.bottom + c.glyph.size[1]);
  }
}

// An advance of 29 * 64 + 63 is cut to 29 pixels, then scaled by 0.5 to 14.5, so the pen goes from
// 100 to 114.5.
TEST(TextLayout, ThePenMovesByWholePixelsOfTheAdvance) {
  const struct {
    std::uint32_t advance;
    float scale;
    float x;
  } cases[] = {
      {29 * 64, 0.5f, 114.5f},
      {29 * 64 + 63, 0.5f, 114.5f},  // the fraction of a pixel is dropped before scaling
      {0, 1.0f, 100.0f},
      {10 * 64, 2.0f, 120.0f},
  };
  for (const auto& c : cases) {
    EXPECT_FLOAT_EQ(AdvancePen(Glyph(1, 1, 0, 0, c.advance), 100, c.scale), c.x);
  }
}

TEST(TextLayout, TwoCapitalHsAreOneScaledAdvanceApart) {
  const Character h = Glyph(24, 34, 3, 34, 29 * 64 + 20);
  float first[24];
  float second[24];
  const float x = 100;
  GlyphQuad(h, h, x, 50, 0.5f, first);
  GlyphQuad(h, h, AdvancePen(h, x, 0.5f), 50, 0.5f, second);
  // The extra 20 64ths are lost in the shift, which leaves 29 * 0.5 = 14.5 between the two quads.
  EXPECT_FLOAT_EQ(second[0] - first[0], (h.advance >> 6) * 0.5f);
}

TEST(TextRenderer, ACodeWithoutAGlyphIsEmpty) {
  TextRenderer text;
  // Where char is signed, 200 arrives as a negative value, so the lookup has to cope with that
  // too.
  const Character& c = text.Glyph(static_cast<char>(200));
  EXPECT_EQ(c.textureId, 0u);
  EXPECT_EQ(c.advance, 0u);
  EXPECT_FLOAT_EQ(c.size[0], 0.0f);
}

}  // namespace
