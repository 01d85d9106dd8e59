// The menu screens as a player sees them, reached with the keyboard from the opening picture to
// a paused match: each captured frame shows the screen's art where its level file puts it. Set
// CRITTER_FRAME_DIR to keep the frames as PNGs for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "gameplay/GameFlags.h"
#include "graphics/FrameCapture.h"
#include "graphics/Graphics.h"
#include "integration/GraphicsScene.h"
#include "integration/MatchSetup.h"
#include "platform/VirtualKeys.h"
#include "support/GameHarness.h"

namespace {

using scene::GraphicsScene;
using scene::Rgb;

// Every sprite but the backdrop is drawn with the breathing grey tint, so the checks compare
// hues and neighbouring items of one frame rather than exact colours.
bool Golden(const Rgb& c) { return c.r > 120 && c.r > c.b + 70 && c.g > c.b + 30; }
bool Cyan(const Rgb& c) { return c.b > 110 && c.b > c.r + 60 && c.g > c.r + 40; }
bool Green(const Rgb& c) { return c.g > 80 && c.g > c.r + 25 && c.g > c.b + 15; }
bool Orange(const Rgb& c) { return c.r > 130 && c.r > c.g + 30 && c.g > c.b + 40; }
bool Paper(const Rgb& c) { return c.r > 120 && c.g > 110 && c.b > 80 && c.r >= c.b; }
float Brightness(const Rgb& c) { return static_cast<float>(c.r + c.g + c.b); }

/// Pixels of the world rectangle around (x, y), half sizes hx, hy, for which test holds.
template <typename Test>
int CountAround(const FrameImage& image, float x, float y, float hx, float hy, Test test) {
  return GraphicsScene::Count(image, static_cast<int>((x - hx + 10.0f) * 64.0f), static_cast<int>((y - hy + 10.0f) * 36.0f),
                              static_cast<int>((x + hx + 10.0f) * 64.0f), static_cast<int>((y + hy + 10.0f) * 36.0f), test);
}

class MenuScreensTest : public testing::Test {
 protected:
  void SetUp() override {
    auto* graphics = dynamic_cast<Graphics*>(h.FindSystem("Graphics"));
    ASSERT_NE(graphics, nullptr);
    if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
  }

  FrameImage Capture(const std::string& name) {
    FrameImage image = h.CaptureFrame();
    if (const char* dir = std::getenv("CRITTER_FRAME_DIR")) SaveFramePng(image, std::string(dir) + "/" + name + ".png");
    return image;
  }

  /// Holds a key long enough for the menus' gates, then lets it go long enough to act.
  void Choose(int vk) {
    h.PressKey(vk);
    h.Step(20);
    h.ReleaseKey(vk);
    h.Step(40);
  }

  GameHarness h;
};

TEST_F(MenuScreensTest, FromTheOpeningPictureToAPausedMatch) {
  h.Step(3);
  FrameImage image = Capture("opening");
  // The title's orange letters across the top, the animals on the hill below.
  EXPECT_GT(CountAround(image, 0.0f, 6.7f, 8.0f, 1.5f, Orange), 3000);

  h.Step(4 * 60 + 30);
  image = Capture("main_menu");
  EXPECT_GT(CountAround(image, 0.0f, 6.5f, 6.5f, 1.5f, Orange), 3000) << "the title";
  // Play (highlighted) over options (normal): each body away from its label.
  const Rgb play = GraphicsScene::WorldPixel(image, -2.4f, 2.3f);
  const Rgb options = GraphicsScene::WorldPixel(image, -2.4f, -0.45f);
  EXPECT_TRUE(Green(play)) << play;
  EXPECT_GT(options.b, options.r + 40) << options;
  h.PressKey(VK_DOWN);
  h.Step(10);
  h.ReleaseKey(VK_DOWN);
  h.Step(30);
  image = Capture("main_menu_options_highlighted");
  const Rgb play2 = GraphicsScene::WorldPixel(image, -2.4f, 2.3f);
  const Rgb options2 = GraphicsScene::WorldPixel(image, -2.4f, -0.45f);
  EXPECT_GT(Brightness(play) / Brightness(options), 1.1f * Brightness(play2) / Brightness(options2))
      << "the highlight moved from play " << play << " / " << play2 << " to options " << options << " / " << options2;

  // The options screen: the paper panel covers the root list; back returns.
  Choose(VK_RETURN);
  image = Capture("main_menu_options");
  EXPECT_GT(CountAround(image, -6.0f, 1.5f, 1.5f, 0.5f, Paper), 3000) << "the options panel";
  EXPECT_EQ(CountAround(image, -2.4f, -6.0f, 0.2f, 0.2f, [](const Rgb& c) { return c.r > c.g + 60; }), 0) << "quit is covered";
  Choose(VK_UP);  // from the sound switch to back (the column wraps)
  Choose(VK_RETURN);

  // How to play: the page over the whole menu, its back button below it.
  Choose(VK_DOWN);
  Choose(VK_RETURN);
  image = Capture("main_menu_how_to_play");
  EXPECT_GT(CountAround(image, -7.0f, 8.0f, 0.5f, 0.3f, Paper), 500) << "the page";
  const Rgb back = GraphicsScene::WorldPixel(image, -1.6f, -8.6f);
  EXPECT_GT(back.b, back.r + 40) << "back " << back;
  Choose(VK_RETURN);
  Choose(VK_UP);
  Choose(VK_UP);

  // Play: the character screen with both portraits in their players' colours.
  Choose(VK_RETURN);
  image = Capture("character_select");
  EXPECT_GT(CountAround(image, -7.6f, 5.4f, 0.3f, 0.3f, Golden), 300) << "player 1's band";
  EXPECT_GT(CountAround(image, 2.4f, 5.4f, 0.3f, 0.3f, Cyan), 300) << "player 2's band";
  EXPECT_LT(CountAround(image, -5.0f, -4.65f, 2.5f, 0.4f, Green), 50) << "not locked yet";
  h.Step(60);  // the confirm gate of this screen outlasts the Enter that opened it
  h.TapKey(VK_SPACE);
  h.Step(60);
  h.TapKey(VK_SHIFT);
  h.Step(60);
  image = Capture("character_select_locked");
  EXPECT_GT(CountAround(image, -5.0f, -4.65f, 2.5f, 0.4f, Green), 3000) << "player 1 locked in";
  EXPECT_GT(CountAround(image, 5.0f, -4.65f, 2.5f, 0.4f, Green), 3000) << "player 2 locked in";

  // Start: the arenas as thumbnails, the meadow's sky brighter than the deep sea's. A short tap,
  // since the level select opens in the same frame and would take a held Enter as its own.
  h.TapKey(VK_RETURN);
  h.Step(40);
  image = Capture("level_select");
  const Rgb meadow = GraphicsScene::WorldPixel(image, -4.0f, 5.5f);
  const Rgb sea = GraphicsScene::WorldPixel(image, -4.0f, -2.8f);
  EXPECT_GT(meadow.b, meadow.r + 40) << meadow;
  EXPECT_GT(Brightness(meadow), Brightness(sea) * 1.4f) << meadow << " " << sea;

  // The meadow arena, and after the countdown the pause menu over it.
  Choose(VK_RETURN);
  for (int i = 0; i < 400 && CurrentGameFlags().countdownActive; ++i) h.Step();
  h.Step(10);
  const Rgb sky = GraphicsScene::WorldPixel(image = Capture("match"), -9.0f, 9.0f);
  h.TapKey(VK_ESCAPE);
  h.Step(10);
  image = Capture("paused");
  const Rgb shaded = GraphicsScene::WorldPixel(image, -9.0f, 9.0f);
  EXPECT_LT(Brightness(shaded), Brightness(sky) * 0.75f) << "the shade over the arena " << sky << " " << shaded;
  EXPECT_TRUE(Green(GraphicsScene::WorldPixel(image, -2.4f, 3.8f))) << "resume, highlighted";
  EXPECT_GT(CountAround(image, 0.0f, 7.0f, 3.0f, 0.8f, [](const Rgb& c) { return c.r > 120 && c.g > 110 && c.b < c.g - 20; }), 1000)
      << "the yellow title";

  // The options from the pause menu: the same panel and rows over the shaded arena.
  Choose(VK_DOWN);
  Choose(VK_RETURN);
  image = Capture("paused_options");
  EXPECT_GT(CountAround(image, -7.5f, 1.5f, 1.0f, 0.5f, Paper), 3000) << "the options panel";
  EXPECT_GT(CountAround(image, -4.0f, 1.2f, 1.2f, 0.3f, [](const Rgb& c) { return c.g > c.r + 40 && c.b > c.r + 30; }), 500)
      << "the music row";
  EXPECT_GT(CountAround(image, 3.1f, 2.9f, 0.6f, 0.2f, Green), 300) << "sound on";
}

TEST_F(MenuScreensTest, TheOptionsPanelShowsEveryRowWithItsValue) {
  h.Step(4 * 60 + 30);
  Choose(VK_DOWN);
  Choose(VK_RETURN);
  FrameImage image = Capture("options");
  // The rows from the top: sound, music, effects, full screen, rounds, controls, back.
  const float row[] = {2.9f, 1.2f, -0.5f, -2.2f, -3.9f, -5.6f, -7.3f};
  auto teal = [](const Rgb& c) { return c.g > c.r + 40 && c.b > c.r + 30; };
  for (int i = 0; i < 5; ++i) EXPECT_GT(CountAround(image, -4.0f, row[i], 1.2f, 0.3f, teal), 500) << "row " << i;
  // Sound on and windowed: a green pill on the first row, a grey one on the fourth.
  EXPECT_GT(CountAround(image, 3.1f, row[0], 0.6f, 0.2f, Green), 300) << "sound on";
  EXPECT_EQ(CountAround(image, 3.1f, row[3], 0.6f, 0.2f, Green), 0) << "windowed";
  // Both volumes at 10: the gold track runs from the first step to the last.
  const float trackLeft = -5.5f + 0.44f * 11.0f;
  const float trackRight = -5.5f + 0.86f * 11.0f;
  EXPECT_GT(CountAround(image, trackLeft + 0.8f, row[1], 0.5f, 0.1f, Golden), 40) << "music's track, left";
  EXPECT_GT(CountAround(image, trackRight - 0.8f, row[1], 0.5f, 0.1f, Golden), 40) << "music's track, right";
  // First to 1: the first of the three choices in gold.
  const float choice = 11.0f * 0.19f;
  const float firstChoice = -5.5f + 11.0f * 0.40f + 0.45f * choice;
  EXPECT_GT(CountAround(image, firstChoice, row[4], 0.3f, 0.15f, Golden), 100) << "first to 1";
  EXPECT_EQ(CountAround(image, firstChoice + 2.0f * choice, row[4], 0.3f, 0.15f, Golden), 0);
  EXPECT_GT(CountAround(image, -2.0f, row[5], 1.0f, 0.3f, [](const Rgb& c) { return c.b > c.g + 40 && c.r > c.g + 20; }), 500)
      << "the purple controls button";

  // Music down to 4 with the arrows, and first to 5 with two steps right.
  Choose(VK_DOWN);
  for (int i = 0; i < 6; ++i) Choose(VK_LEFT);
  for (int i = 0; i < 3; ++i) Choose(VK_DOWN);
  Choose(VK_RIGHT);
  Choose(VK_RIGHT);
  image = Capture("options_changed");
  EXPECT_GT(CountAround(image, trackLeft + 0.8f, row[1], 0.5f, 0.1f, Golden), 40) << "music's track up to 4";
  EXPECT_EQ(CountAround(image, trackRight - 0.8f, row[1], 0.5f, 0.1f, Golden), 0) << "and no further";
  EXPECT_GT(CountAround(image, trackRight - 0.8f, row[2], 0.5f, 0.1f, Golden), 40) << "effects still at 10";
  EXPECT_GT(CountAround(image, firstChoice + 2.0f * choice, row[4], 0.3f, 0.15f, Golden), 100) << "first to 5";
  EXPECT_EQ(CountAround(image, firstChoice, row[4], 0.3f, 0.15f, Golden), 0);
}

TEST_F(MenuScreensTest, TheMatchEndShowsTheWinnersPictureAndTheChoices) {
  match::StartMatch(h, 0, "Rooster", "Tiger");
  match::WaitForCountdown(h);
  h.Step(5);
  // Player 1's last heart goes: player 2 (the tiger) wins.
  LowerBar lastHit(MSG_LOWER_HP_BAR, true, 0, 7);
  h.engine().SendToSystem("GameObjectManager", &lastHit);
  h.Step(4 * 60);
  const FrameImage image = Capture("match_end");
  EXPECT_GT(CountAround(image, 2.5f, 4.86f, 2.0f, 0.5f, Cyan), 500) << "\"PLAYER 2\" in player 2's colour";
  EXPECT_EQ(CountAround(image, 2.5f, 4.86f, 2.0f, 0.5f, Golden), 0) << "no picture of player 1 winning";
  EXPECT_GT(CountAround(image, -4.0f, 3.0f, 0.6f, 1.0f, Orange), 200) << "the tiger";
  EXPECT_TRUE(Green(GraphicsScene::WorldPixel(image, -7.6f, -3.7f))) << "rematch";
  const Rgb next = GraphicsScene::WorldPixel(image, -2.2f, -4.6f);
  EXPECT_GT(next.b, next.r + 40) << "next arena " << next;
  const Rgb menu = GraphicsScene::WorldPixel(image, 3.9f, -3.7f);
  EXPECT_GT(menu.r, menu.g + 50) << "main menu " << menu;
}

}  // namespace
