// Overlay layers as drawn over a running screen: a box fills its rectangle in its colour, a
// higher layer covers a lower one, a centred line sits around its x, and a cleared layer leaves
// nothing behind.
#include <gtest/gtest.h>

#include "graphics/FrameCapture.h"
#include "graphics/Graphics.h"
#include "graphics/Overlay.h"
#include "integration/GraphicsScene.h"
#include "support/GameHarness.h"

namespace {

using scene::GraphicsScene;
using scene::Rgb;

bool Red(const Rgb& c) { return c.r > 200 && c.g < 60 && c.b < 60; }
bool Green(const Rgb& c) { return c.g > 200 && c.r < 60 && c.b < 60; }

/// Pixels of the canvas rectangle (x0, y0) ... (x1, y1) (origin bottom left) that pass.
template <class Test>
int CountIn(const FrameImage& image, int x0, int y0, int x1, int y1, Test test) {
  return GraphicsScene::Count(image, image.width * x0 / 1280, image.height * y0 / 720,
                              image.width * x1 / 1280, image.height * y1 / 720, test);
}

void SetColour(float rgba[4], float r, float g, float b) {
  rgba[0] = r;
  rgba[1] = g;
  rgba[2] = b;
  rgba[3] = 1.0f;
}

TEST(Overlay, LayersDrawInOrderAndGoWhenCleared) {
  GameHarness h;
  auto* graphics = dynamic_cast<Graphics*>(h.FindSystem("Graphics"));
  ASSERT_NE(graphics, nullptr);
  if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
  h.Step();

  OverlayLayer& low = OverlayNamed("low");
  OverlayBox red;
  red.x = 100.0f;
  red.y = 100.0f;
  red.width = 200.0f;
  red.height = 100.0f;
  SetColour(red.rgba, 1.0f, 0.0f, 0.0f);
  low.boxes.push_back(red);
  OverlayLayer& high = OverlayNamed("a high one");
  high.order = 5;
  OverlayBox green = red;
  green.x = 200.0f;
  SetColour(green.rgba, 0.0f, 1.0f, 0.0f);
  high.boxes.push_back(green);
  OverlayText line;
  line.text = "MMMM";
  line.x = 640.0f;
  line.y = 500.0f;
  line.scale = 1.0f;
  line.centred = true;
  SetColour(line.rgba, 1.0f, 0.0f, 0.0f);
  high.texts.push_back(line);
  h.Step();

  const FrameImage both = h.CaptureFrame();
  const int redArea = CountIn(both, 110, 110, 190, 190, Red);
  EXPECT_GT(redArea, 0.9 * (80 * 80) * both.width / 1280 * both.height / 720);
  EXPECT_EQ(CountIn(both, 210, 110, 290, 190, Red), 0) << "the higher layer covers the lower";
  EXPECT_GT(CountIn(both, 210, 110, 290, 190, Green), 0);
  const int leftInk = CountIn(both, 540, 440, 640, 510, Red);
  const int rightInk = CountIn(both, 640, 440, 740, 510, Red);
  EXPECT_GT(leftInk, 100);
  EXPECT_GT(rightInk, 100);
  EXPECT_LT(leftInk, 2 * rightInk) << "the line sits around its x";
  EXPECT_LT(rightInk, 2 * leftInk);

  ClearOverlay("low");
  ClearOverlay("a high one");
  h.Step();
  const FrameImage none = h.CaptureFrame();
  EXPECT_EQ(CountIn(none, 100, 100, 400, 200, Green), 0);
  EXPECT_LT(CountIn(none, 540, 440, 740, 510, Red), 20);
}

}  // namespace
