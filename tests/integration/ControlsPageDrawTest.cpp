// The controls page as drawn in the game's window: its cells stand where the mouse finds them,
// a click picks one, and a clash shows both cells in the warning red until it is settled.
#include <gtest/gtest.h>

#include "game/GameFlow.h"
#include "gameplay/ControlsPage.h"
#include "gameplay/ControlsPageView.h"
#include "graphics/FrameCapture.h"
#include "graphics/Graphics.h"
#include "integration/GraphicsScene.h"
#include "platform/WindowsSystem.h"

namespace {

using namespace flow;
using scene::GraphicsScene;
using scene::Rgb;

/// The palette's warning red, #e4483a, as the page paints it.
bool WarningRed(const Rgb& c) {
  // The colour is 228, 72, 58 in decimal. The bounds leave 17 to 23 levels on either side of each
  // channel.
  return c.r > 205 && c.r < 245 && c.g > 50 && c.g < 95 && c.b > 40 && c.b < 80;
}

bool Light(const Rgb& c) { return c.r > 200 && c.g > 200 && c.b > 200; }

/// The highlighted cell's lighter fill.
bool Lit(const Rgb& c) {
  return c.r > 120 && c.r < 160 && c.g > 100 && c.g < 140 && c.b > 150 && c.b < 190;
}

/// The pixels of a cell's inside that pass.
template <class Test>
int InCell(const FrameImage& image, int row, int column, Test test) {
  // Cells are laid out on a 1280 by 720 canvas, so the rectangle is scaled to the size of the
  // captured image. Four canvas units are trimmed from each side to keep the cell's edges out of
  // the count.
  const CanvasRect r = ControlsCellRect(row, column);
  const float sx = image.width / 1280.0f;
  const float sy = image.height / 720.0f;
  return GraphicsScene::Count(image, static_cast<int>((r.x + 4) * sx),
                              static_cast<int>((r.y + 4) * sy),
                              static_cast<int>((r.x + r.width - 4) * sx),
                              static_cast<int>((r.y + r.height - 4) * sy), test);
}

/// Moves the mouse onto a cell's middle and clicks it.
void Click(GameHarness& h, int row, int column) {
  const CanvasRect r = ControlsCellRect(row, column);
  const float sx = CurrentWindowState().clientWidth / 1280.0f;
  const float sy = CurrentWindowState().clientHeight / 720.0f;
  // The canvas measures y from the bottom and the mouse from the top, so y is flipped before
  // scaling. A cell centred at canvas y 500 is clicked at 220 in a window 720 high.
  h.MoveMouse(static_cast<int>((r.x + r.width / 2) * sx),
              static_cast<int>((720.0f - (r.y + r.height / 2)) * sy));
  // Frames are stepped between the move, the press and the release, so the page sees each of them
  // as a separate event.
  h.Step(2);
  h.PressMouse(SDL_BUTTON_LEFT);
  h.Step(2);
  h.ReleaseMouse(SDL_BUTTON_LEFT);
  h.Step(2);
}

TEST(ControlsPageDraw, AClickedCellWaitsAndAClashShowsInTheWarningColour) {
  GameHarness h;
  auto* graphics = dynamic_cast<Graphics*>(h.FindSystem("Graphics"));
  ASSERT_NE(graphics, nullptr);
  if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
  // The page is asked for only once the main menu's four root items exist. A negative result from
  // StepUntil fails the test here.
  ASSERT_GE(StepUntil(h, [&] { return States(h).mainRootItems.size() == 4; }), 0);
  Message show(MSG_SHOW_CONTROLS);
  h.engine().Broadcast(&show);
  h.Step(2);
  ASSERT_TRUE(ControlsPageOpen());

  Click(h, kActionJump, 0);
  EXPECT_EQ(CurrentControlsPage().row, kActionJump);
  EXPECT_EQ(CurrentControlsPage().column, 0);
  ASSERT_EQ(CurrentControlsPage().mode, ControlsMode::kWaitKey) << "the click picked the cell";
  // The up arrow is already player 2's jump, in column 2 of the same row, so giving it to player 1
  // makes the clash.
  h.TapKey(VK_UP);
  h.Step(2);
  ASSERT_EQ(CurrentControlsPage().mode, ControlsMode::kClash);

  const FrameImage clash = h.CaptureFrame();
  ASSERT_FALSE(clash.rgba.empty());
  const CanvasRect cell = ControlsCellRect(0, 0);
  // This is the same trimmed inside that InCell counts, in image pixels. Half of it is enough for
  // a filled cell, since the letters cover part of the fill.
  const int area = static_cast<int>((cell.width - 8) * (cell.height - 8) * clash.width / 1280.0f *
                                    clash.height / 720.0f);
  EXPECT_GT(InCell(clash, kActionJump, 0, WarningRed), area / 2) << "the cell being bound";
  EXPECT_GT(InCell(clash, kActionJump, 2, WarningRed), area / 2) << "player 2's jump";
  // The other two cells of the row and the cell for moving left are not part of the clash and must
  // show no red at all.
  for (int column : {1, 3}) EXPECT_EQ(InCell(clash, kActionJump, column, WarningRed), 0);
  EXPECT_EQ(InCell(clash, kActionLeft, 0, WarningRed), 0);
  EXPECT_GT(InCell(clash, kActionLeft, 0, Light), 20) << "every cell names its key";

  // Escape ends the clash. The highlight stays on the cell that was being bound, so its fill
  // changes from red to the lighter colour.
  h.TapKey(VK_ESCAPE);
  h.Step(2);
  const FrameImage kept = h.CaptureFrame();
  EXPECT_EQ(InCell(kept, kActionJump, 0, WarningRed), 0) << "the clash is settled";
  EXPECT_EQ(InCell(kept, kActionJump, 2, WarningRed), 0);
  EXPECT_GT(InCell(kept, kActionJump, 0, Lit), area / 2) << "the highlighted cell stands out";
  EXPECT_LT(InCell(kept, kActionJump, 2, Lit), 20) << "only a few of its letters' edges";

  // A click on the back row closes the page. The next capture then finds no light pixels where
  // that row's text stood.
  Click(h, kControlsBackRow, 0);
  EXPECT_FALSE(ControlsPageOpen());
  const FrameImage closed = h.CaptureFrame();
  EXPECT_EQ(InCell(closed, kControlsBackRow, 0, Light), 0) << "the page is gone";
}

}  // namespace
