// A match to three round wins as drawn: the round pips in each player's colour at the top, the
// "Round N" banner over the countdown, and the winner's score over the match-end panel.
#include <gtest/gtest.h>

#include <cstdlib>

#include "data/Settings.h"
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/MenuItem.h"
#include "graphics/FrameCapture.h"
#include "graphics/Graphics.h"
#include "integration/GraphicsScene.h"
#include "support/GameHarness.h"

namespace {

using scene::GraphicsScene;
using scene::Rgb;

bool Near(const Rgb& c, int r, int g, int b) {
  return std::abs(c.r - r) < 16 && std::abs(c.g - g) < 16 && std::abs(c.b - b) < 16;
}
// Player 1's warm gold and player 2's cool cyan, an empty pip, and the outline colour the
// banner and the score line stand on.
bool Gold(const Rgb& c) { return Near(c, 255, 180, 58); }
bool Cyan(const Rgb& c) { return Near(c, 56, 200, 255); }
bool EmptyPip(const Rgb& c) { return Near(c, 90, 80, 100); }
bool Outline(const Rgb& c) { return Near(c, 43, 34, 51); }
bool White(const Rgb& c) { return c.r > 230 && c.g > 230 && c.b > 230; }

/// Pixels of the canvas rectangle (x0, y0) ... (x1, y1) (origin bottom left) that pass.
template <class Test>
int CountIn(const FrameImage& image, int x0, int y0, int x1, int y1, Test test) {
  return GraphicsScene::Count(image, image.width * x0 / 1280, image.height * y0 / 720,
                              image.width * x1 / 1280, image.height * y1 / 720, test);
}

// The inside of player 1's and player 2's first pip (the pips nearest the middle), and of the
// third of each.
int FirstPip(const FrameImage& image, int side, bool (*test)(const Rgb&)) {
  return side == 0 ? CountIn(image, 569, 660, 587, 675, test)
                   : CountIn(image, 693, 660, 711, 675, test);
}
int ThirdPip(const FrameImage& image, int side, bool (*test)(const Rgb&)) {
  return side == 0 ? CountIn(image, 501, 660, 519, 675, test)
                   : CountIn(image, 761, 660, 779, 675, test);
}
// The banner over the countdown's digits and the line in the winner panel.
int InBanner(const FrameImage& image, bool (*test)(const Rgb&)) {
  return CountIn(image, 500, 515, 780, 575, test);
}
int InScoreLine(const FrameImage& image, bool (*test)(const Rgb&)) {
  return CountIn(image, 620, 330, 980, 368, test);
}

TEST(RoundDisplay, PipsBannerAndTheWinnersScoreShowInAMatchOfRounds) {
  GameHarness h;
  auto* graphics = dynamic_cast<Graphics*>(h.FindSystem("Graphics"));
  ASSERT_NE(graphics, nullptr);
  if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
  auto* states = dynamic_cast<GameStateManager*>(h.FindSystem("GameStateManager"));
  ASSERT_NE(states, nullptr);
  h.Step();

  // The same moment of a single fight first: nothing of the score is drawn.
  auto start = [&](int rounds) {
    CurrentSettings().roundsToWin = rounds;
    SendInt choose(MSG_CHANGE_STATE, 1);
    h.engine().SendToSystem("GameStateManager", &choose);
    h.Step(2);
  };
  // The rest of a countdown in a few frames: its frames all show the same banner.
  auto skipCountdown = [&] {
    states->countdown = 0.02f;
    for (int i = 0; i < 10 && CurrentGameFlags().countdownActive; ++i) h.Step();
  };
  // The seventh hit on that side, as the rules send it.
  auto defeat = [&](int side) {
    LowerBar hit(MSG_LOWER_HP_BAR, false, side, 7);
    h.engine().SendToSystem("GameObjectManager", &hit);
    h.Step();
  };
  auto nextRound = [&] {
    for (int i = 0; i < 200 && !CurrentGameFlags().countdownActive; ++i) h.Step();
    h.Step();
  };

  start(1);
  const FrameImage single = h.CaptureFrame();
  EXPECT_EQ(FirstPip(single, 0, EmptyPip) + FirstPip(single, 1, EmptyPip), 0);

  start(3);
  const FrameImage opening = h.CaptureFrame();
  const int pipArea = 18 * 15 * opening.width / 1280 * opening.height / 720;
  for (int side = 0; side < 2; ++side) {
    EXPECT_GT(FirstPip(opening, side, EmptyPip), pipArea * 8 / 10) << side;
    EXPECT_GT(ThirdPip(opening, side, EmptyPip), pipArea * 8 / 10) << side;
  }
  EXPECT_GT(InBanner(opening, Outline), InBanner(single, Outline) + 5000) << "the banner";
  EXPECT_GT(InBanner(opening, White), 300) << "its letters";

  skipCountdown();
  const FrameImage fighting = h.CaptureFrame();
  EXPECT_LT(InBanner(fighting, Outline), InBanner(opening, Outline) / 4)
      << "the banner goes with the countdown";

  defeat(1);
  const FrameImage broken = h.CaptureFrame();
  EXPECT_GT(FirstPip(broken, 0, Gold), pipArea * 8 / 10) << "player 1's first round";
  EXPECT_EQ(FirstPip(broken, 1, Cyan), 0);
  nextRound();
  const FrameImage second = h.CaptureFrame();
  EXPECT_GT(InBanner(second, White), 300) << "round two's banner";
  EXPECT_GT(FirstPip(second, 0, Gold), pipArea * 8 / 10) << "the score is kept";

  skipCountdown();
  defeat(0);
  nextRound();
  const FrameImage third = h.CaptureFrame();
  EXPECT_GT(FirstPip(third, 1, Cyan), pipArea * 8 / 10) << "player 2's first round";
  for (int round = 0; round < 2; ++round) {
    skipCountdown();
    defeat(1);
    if (round == 0) nextRound();
  }
  for (int i = 0; i < 300 && states->menuScreen != MENU_MATCH_END; ++i) h.Step();
  ASSERT_EQ(states->menuScreen, MENU_MATCH_END);
  h.Step();
  const FrameImage end = h.CaptureFrame();
  const int lineArea = 360 * 38 * end.width / 1280 * end.height / 720;
  EXPECT_GT(InScoreLine(end, Outline), lineArea / 2) << "the line's ground";
  EXPECT_GT(InScoreLine(end, White), 300) << "its letters";
  EXPECT_GT(ThirdPip(end, 0, Gold), pipArea * 8 / 10) << "3 for player 1";
  EXPECT_EQ(ThirdPip(end, 1, Cyan), 0) << "1 for player 2";
}

}  // namespace
