// Text drawn into a real context with the game font: the glyph table, the pen advance between
// two capitals, the 'H' placement and the editor's name requests.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "GraphicsScene.h"
#include "graphics/FrameReadback.h"
#include "graphics/GLContext.h"

namespace {

using namespace scene;

class GraphicsTextTest : public GraphicsScene {
 protected:
  /// A white window with whatever draw does on top, read before any swap.
  FrameImage DrawOnWhite(const std::function<void()>& draw) {
    harness->Step(1);
    glClearColor(1, 1, 1, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    draw();
    FrameImage image;
    ReadWindowPixels(1280, 720, image);
    return image;
  }

  /// Columns in which some pixel of rows [y0, y1) is dark, as runs [first, last].
  static std::vector<std::pair<int, int>> InkColumns(const FrameImage& image, int y0, int y1) {
    std::vector<std::pair<int, int>> runs;
    for (int x = 0; x < image.width; ++x) {
      bool ink = false;
      for (int y = y0; y < y1 && !ink; ++y) ink = PixelAt(image, x, y).r < 128;
      if (!ink) continue;
      if (!runs.empty() && runs.back().second == x - 1) {
        runs.back().second = x;
      } else {
        runs.emplace_back(x, x);
      }
    }
    return runs;
  }
  /// Rows in which some pixel is dark, as [lowest, highest].
  static std::pair<int, int> InkRows(const FrameImage& image, int x0, int x1) {
    std::pair<int, int> rows{image.height, -1};
    for (int y = 0; y < image.height; ++y) {
      for (int x = x0; x < x1; ++x) {
        if (PixelAt(image, x, y).r < 128) {
          rows.first = std::min(rows.first, y);
          rows.second = std::max(rows.second, y);
        }
      }
    }
    return rows;
  }
};

TEST_F(GraphicsTextTest, TheFontGivesAGlyphForEveryAsciiCode) {
  const TextRenderer& text = graphics->textRenderer;
  EXPECT_EQ(text.characters.size(), 128u);
  const Character& h = text.Glyph('H');
  EXPECT_GT(h.size[1], 20.0f);
  EXPECT_GT(h.advance >> 6, 20u);
  EXPECT_NE(text.program, 0u);
}

TEST_F(GraphicsTextTest, TwoCapitalHsAreOneScaledAdvanceApart) {
  const FrameImage image = DrawOnWhite([&] {
    graphics->textRenderer.RenderText("HH", 100, 100, 0.5f, Vec3{0, 0, 0});
  });
  const Character& h = graphics->textRenderer.Glyph('H');
  const std::vector<std::pair<int, int>> columns = InkColumns(image, 90, 140);
  // The crossbar joins each 'H' into one run of columns.
  ASSERT_EQ(columns.size(), 2u);
  const float advance = static_cast<float>(h.advance >> 6) * 0.5f;
  EXPECT_NEAR(columns[1].first - columns[0].first, advance, 1.0f);
  EXPECT_NEAR(columns[0].first, 100 + h.bearing[0] * 0.5f, 1.0f);
  // The capital sits on y: its bottom row is y and its top y + its height.
  const std::pair<int, int> rows = InkRows(image, 90, 160);
  EXPECT_NEAR(rows.first, 100, 1);
  EXPECT_NEAR(rows.second, 100 + h.size[1] * 0.5f, 1.5f);
}

TEST_F(GraphicsTextTest, LowerCaseHangsFromTheTopOfTheCapitals) {
  const FrameImage image = DrawOnWhite([&] {
    graphics->textRenderer.RenderText("H", 100, 100, 1.0f, Vec3{0, 0, 0});
    graphics->textRenderer.RenderText("o", 300, 100, 1.0f, Vec3{0, 0, 0});
  });
  const std::pair<int, int> capital = InkRows(image, 90, 200);
  const std::pair<int, int> lower = InkRows(image, 290, 400);
  EXPECT_NEAR(lower.second, capital.second, 2) << "tops line up";
  EXPECT_GT(lower.first, capital.first + 5) << "the bottom of 'o' is above the baseline";
}

TEST_F(GraphicsTextTest, CodesWithoutAGlyphDrawNothingAndDoNotMoveThePen) {
  const FrameImage plain = DrawOnWhite([&] {
    graphics->textRenderer.RenderText("HH", 100, 100, 0.5f, Vec3{0, 0, 0});
  });
  const FrameImage odd = DrawOnWhite([&] {
    graphics->textRenderer.RenderText("H\xc8\xffH", 100, 100, 0.5f, Vec3{0, 0, 0});
  });
  EXPECT_EQ(InkColumns(plain, 90, 140), InkColumns(odd, 90, 140));
  const FrameImage empty = DrawOnWhite([&] {
    graphics->textRenderer.RenderText("", 100, 100, 0.5f, Vec3{0, 0, 0});
  });
  EXPECT_TRUE(InkColumns(empty, 0, 720).empty());
}

TEST_F(GraphicsTextTest, AnEditorNameRequestIsDrawnAtOnceInItsColour) {
  const FrameImage image = DrawOnWhite([&] {
    RenderName name("Platform7", 400, 500, 0.5f, Vec3{1, 0, 0});
    harness->engine().SendToSystem("Graphics", &name);
  });
  const int red = Count(image, 390, 490, 700, 540,
                        [](const Rgb& c) { return c.r > 200 && c.g < 80 && c.b < 80; });
  EXPECT_GT(red, 100);
}

}  // namespace
