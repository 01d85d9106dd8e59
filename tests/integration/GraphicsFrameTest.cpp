// The graphics system in the whole game, checked on captured frames: the clear colour, sprites
// in z-order, animation loops and one-shots, the hit flash, the player labels, the bars, the
// trails and the power-up caption.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "GraphicsScene.h"
#include "graphics/DebugDrawSettings.h"
#include "engine/Engine.h"
#include "objects/ObjectClasses.h"

namespace {

using namespace scene;

class GraphicsFrameTest : public GraphicsScene {};

TEST_F(GraphicsFrameTest, AnEmptyWorldShowsTheClearColour) {
  const FrameImage image = Capture();
  for (const auto& at : {std::pair<int, int>{0, 0}, {640, 360}, {1279, 719}, {100, 600}}) {
    EXPECT_TRUE(IsClearColour(PixelAt(image, at.first, at.second)))
        << at.first << ", " << at.second << " is " << PixelAt(image, at.first, at.second);
  }
}

TEST_F(GraphicsFrameTest, SpritesAreDrawnInZOrderOverTheClearColour) {
  // Made in an order unlike their z-orders: the frame sorts them.
  Sprite("LvlObjFactory", "Green", {1, 0, 0}, {4, 4, 1}, 2, kGreen);
  Sprite("LvlObjFactory", "Blue", {-1, 0, 0}, {4, 4, 1}, 0, kBlue);
  Sprite("LvlObjFactory", "Red", {0, 0, 0}, {4, 4, 1}, 1, kRed);
  const FrameImage image = Capture();
  const struct {
    float x;
    char colour;
  } expected[] = {{-2.5f, 'b'}, {-1.5f, 'r'}, {0.5f, 'g'}, {2.5f, 'g'}};
  for (const auto& e : expected) {
    EXPECT_EQ(Dominant(WorldPixel(image, e.x, 0)), e.colour)
        << "x = " << e.x << ": " << WorldPixel(image, e.x, 0);
  }
  EXPECT_TRUE(IsClearColour(WorldPixel(image, -3.5f, 0)));
  EXPECT_TRUE(IsClearColour(WorldPixel(image, 3.5f, 0)));
  EXPECT_TRUE(IsClearColour(WorldPixel(image, 0, 2.5f)));
}

TEST_F(GraphicsFrameTest, AnInvisibleSpriteIsNotDrawn) {
  GameObject* red = Sprite("LvlObjFactory", "Red", {0, 0, 0}, {4, 4, 1}, 1, kRed);
  ModelOf(red)->visible = 0;
  EXPECT_TRUE(IsClearColour(WorldPixel(Capture(), 0, 0)));
}

/// The test sheet's frames: 0 yellow, 1 cyan, 2 magenta.
int SheetFrame(const Rgb& c) {
  const bool r = c.r > 100;
  const bool g = c.g > 100;
  const bool b = c.b > 100;
  if (r && g && !b) return 0;
  if (!r && g && b) return 1;
  if (r && !g && b) return 2;
  return -1;
}

class AnimationFrameTest : public GraphicsFrameTest {
 protected:
  std::vector<std::pair<int, int>> ShownFrames(int n) {
    std::vector<std::pair<int, int>> runs;
    for (int i = 0; i < n; ++i) {
      const int frame = SheetFrame(PixelAt(Capture(), 640, 360));
      if (runs.empty() || runs.back().first != frame) {
        runs.emplace_back(frame, 1);
      } else {
        ++runs.back().second;
      }
    }
    return runs;
  }
  /// Frames of this clock in one 0.2-second animation step (the step needs more than 0.2 s).
  static int FramesPerStep() {
    int n = 1;
    while (static_cast<double>(n * gDeltaTime) <= 0.2) ++n;
    return n;
  }
  /// A run of frames lasting n steps of 0.2 s: the timer's float sum may need one frame more.
  static void ExpectSteps(int frames, int n) {
    const double seconds = frames * static_cast<double>(gDeltaTime);
    EXPECT_GT(seconds, 0.2 * n - 0.001) << frames << " frames";
    EXPECT_LE(seconds, (0.2 + gDeltaTime) * n + 0.001) << frames << " frames";
  }
};

TEST_F(AnimationFrameTest, ALoopStepsZeroOneTwoZeroZeroOne) {
  Sprite("LvlObjFactory", "JLoop", {0, 0, 0}, {2, 2, 1}, 1, kSheet, kSheetFrames);
  const std::vector<std::pair<int, int>> runs = ShownFrames(7 * FramesPerStep());
  // The first step shows frame 0 again, so every wrap holds frame 0 for two steps.
  ASSERT_GE(runs.size(), 5u);
  const int shown[] = {0, 1, 2, 0, 1};
  const int steps[] = {2, 1, 1, 2};
  for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(runs[i].first, shown[i]) << i;
  // The first run began before the first captured frame.
  for (std::size_t i = 1; i < 4; ++i) ExpectSteps(runs[i].second, steps[i]);
}

TEST_F(AnimationFrameTest, AOneShotStopsAtItsLastFrame) {
  GameObject* burst =
      Sprite("LvlObjFactory", "SBurst", {0, 0, 0}, {2, 2, 1}, 1, kSheet, kSheetFrames);
  const int step = FramesPerStep();
  EXPECT_EQ(ShownFrames(2 * step), (std::vector<std::pair<int, int>>{{0, 2 * step}}))
      << "a one-shot waits for its start";
  SendBoom boom("SBurst");
  harness->engine().SendToSystem("Graphics", &boom);
  // Its timer ran on while it waited, so the first step comes at once.
  const std::vector<std::pair<int, int>> runs = ShownFrames(6 * step);
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].first, 1);
  ExpectSteps(runs[0].second, 1);
  EXPECT_EQ(runs[1].first, 2);
  EXPECT_GE(runs[1].second, 4 * step);
  EXPECT_TRUE(ModelOf(burst)->playOnceDone);
  EXPECT_FALSE(ModelOf(burst)->playOnce);
}

TEST_F(GraphicsFrameTest, AHitCharacterIsDrawnRedForOneSecond) {
  GameObject* monkey =
      Sprite("LvlObjFactory", "Monkey", {0, 0, 0}, {2, 2, 1}, 1, kWhite, nullptr, OBJECT_MONKEY);
  ModelOf(monkey)->hitFlash = 1;
  int red = 0;
  for (int i = 0; i < 90; ++i) {
    const Rgb c = WorldPixel(Capture(), 0, 0);
    if (c.r > 240 && c.g < 10 && c.b < 10) {
      EXPECT_EQ(red, i) << "the flash is one unbroken stretch";
      ++red;
    } else {
      // Afterwards the shared grey pulse.
      EXPECT_LE(std::abs(c.r - c.g), 2) << c;
      EXPECT_LE(std::abs(c.r - c.b), 2) << c;
      EXPECT_GT(c.r, 140) << c;
    }
  }
  const double seconds = red * static_cast<double>(gDeltaTime);
  EXPECT_GT(seconds, 0.98);
  EXPECT_LT(seconds, 1.05);
  EXPECT_FALSE(ModelOf(monkey)->hitFlash);
}

TEST_F(GraphicsFrameTest, TheBackgroundIsNeitherTintedNorPulsed) {
  Sprite("BGFactory", "Background", {0, 0, 0}, {20, 20, 1}, 0, kWhite);
  const FrameImage image = Capture();
  const Rgb c = WorldPixel(image, 3, 3);
  EXPECT_GE(c.r, 254);
  EXPECT_GE(c.g, 254);
  EXPECT_GE(c.b, 254);
}

bool Dark(const Rgb& c) { return c.r < 60 && c.g < 60 && c.b < 60; }

TEST_F(GraphicsFrameTest, PlayerLabelsAreDrawnAboveThePlayers) {
  auto* one = Sprite<Player>("PlayerFactory", "Rooster", {-5, -3, 0}, {1, 1, 1}, 1, kWhite,
                             nullptr, 1);
  auto* two = Sprite<Player>("PlayerFactory", "Monkey", {5, -3, 0}, {1, 1, 1}, 1, kWhite,
                             nullptr, 0);
  ASSERT_TRUE(one && two);
  one->playerIndex = 0;
  two->playerIndex = 1;
  // A label starts at ((x + 9.8) * 64, (y + 11.5) * 36) and is 0.5 of a 48-pixel font high.
  auto labelInk = [&](const FrameImage& image, const GameObject* player) {
    const int x = static_cast<int>((player->position.x + 9.8f) * 64.0f);
    const int y = static_cast<int>((player->position.y + 11.5f) * 36.0f);
    return Count(image, x, y, x + 40, y + 26, Dark);
  };
  const FrameImage image = Capture();
  const int inkOne = labelInk(image, one);
  const int inkTwo = labelInk(image, two);
  EXPECT_GT(inkOne, 40);
  EXPECT_GT(inkTwo, 40);
  // Nothing dark anywhere else.
  EXPECT_EQ(Count(image, 0, 0, 1280, 720, Dark), inkOne + inkTwo);
  // "2" has more ink than "1": swapping the players' numbers swaps the labels.
  EXPECT_GT(inkTwo, inkOne);
  one->playerIndex = 3;
  two->playerIndex = 2;
  const FrameImage swapped = Capture();
  EXPECT_EQ(labelInk(swapped, one), inkTwo);
  EXPECT_EQ(labelInk(swapped, two), inkOne);
  // The label moves with its player.
  one->position = {0, 2, 0};
  const FrameImage moved = Capture();
  EXPECT_EQ(labelInk(moved, one), inkTwo);
}

TEST_F(GraphicsFrameTest, HpAndProjectileBarsFollowTheirPlayers) {
  auto* player = Sprite<Player>("PlayerFactory", "Rooster", {3, -2, 0}, {1, 1, 1}, 1, kWhite,
                                nullptr, 1);
  auto* hp = Sprite<HP>("HPFactory", "HP", {-8, 8, 0}, {1, 0.2f, 1}, 5, kGreen);
  auto* bar = Sprite<ProjBar>("ProjFactory", "ProBar", {-8, 7, 0}, {1, 0.2f, 1}, 6, kBlue);
  ASSERT_TRUE(player && hp && bar);
  player->playerIndex = 0;
  hp->player = 0;
  bar->player = 0;
  for (const Vec3 at : {Vec3{3, -2, 0}, Vec3{-4, 2, 0}, Vec3{0, -6, 0}}) {
    player->position = at;
    const FrameImage image = Capture();
    // HP at y + 1.0 and the projectile bar at y + 1.1, each 0.2 high: the bar covers the top.
    EXPECT_EQ(Dominant(WorldPixel(image, at.x, at.y + 0.93f)), 'g')
        << WorldPixel(image, at.x, at.y + 0.93f);
    EXPECT_EQ(Dominant(WorldPixel(image, at.x, at.y + 1.17f)), 'b')
        << WorldPixel(image, at.x, at.y + 1.17f);
    EXPECT_TRUE(IsClearColour(WorldPixel(image, -8, 8)));
    EXPECT_TRUE(IsClearColour(WorldPixel(image, -8, 7)));
  }
}

bool Bright(const Rgb& c) { return c.r > 90 && c.g > 150 && c.b > 220; }

TEST_F(GraphicsFrameTest, TrailsAreLeftOnlyWhileTheGameRuns) {
  GameObject* shot = Sprite("ProjectilesFactory", "Proj_1_0", {0, 0, 0}, {0.3f, 0.3f, 1}, 1,
                            kWhite, nullptr, 7);
  ASSERT_NE(shot, nullptr);
  ModelOf(shot)->visible = 0;  // only the trail shows
  // The trail starts at ((x + 9.8) * 64, (y + 9.8) * 36) plus a little.
  auto trailAt = [](const FrameImage& image, float x, float y) {
    const int px = static_cast<int>((x + 9.8f) * 64.0f);
    const int py = static_cast<int>((y + 9.8f) * 36.0f);
    return Count(image, px - 16, py - 16, px + 16, py + 16, Bright);
  };
  Capture();
  EXPECT_GT(trailAt(Capture(), 0, 0), 10);

  SendInt pause(MSG_SET_PAUSE, 1);
  harness->engine().SendToSystem("Graphics", &pause);
  shot->position = {5, 5, 0};
  ModelOf(shot)->transform = Mat3::Translation(5, 5);
  Capture();
  const FrameImage paused = Capture();
  EXPECT_EQ(trailAt(paused, 5, 5), 0) << "no new trail while paused";
  EXPECT_GT(trailAt(paused, 0, 0), 10) << "the old trail is still drawn";

  pause.value = 0;
  harness->engine().SendToSystem("Graphics", &pause);
  Capture();
  EXPECT_GT(trailAt(Capture(), 5, 5), 10);
}

bool Yellow(const Rgb& c) { return c.r > 150 && c.g > 150 && c.b < 100; }

TEST_F(GraphicsFrameTest, APowerUpCaptionShowsForAtMostASecond) {
  SendPos effect(MSG_SPAWN_EFFECT, 1, {-2, 3, 0});
  harness->engine().SendToSystem("Graphics", &effect);
  // "Speed x2" from ((x + 9.5) * 64, (y + 10) * 36), half of a 48-pixel font.
  const int x = static_cast<int>((-2 + 9.5f) * 64.0f);
  const int y = static_cast<int>((3 + 10.0f) * 36.0f);
  const FrameImage image = Capture();
  const int ink = Count(image, x, y, x + 140, y + 26, Yellow);
  EXPECT_GT(ink, 100);
  EXPECT_EQ(Count(image, 0, 0, 1280, 720, Yellow), ink);
  int shown = 1;
  while (shown < 100 && Count(Capture(), x, y, x + 140, y + 26, Yellow) > 0) ++shown;
  EXPECT_LE(shown * static_cast<double>(gDeltaTime), 1.02);
}

}  // namespace

namespace {

using namespace scene;

class GraphicsTargetTest : public GraphicsScene {
 protected:
  const char* WindowsJson() const override {
    return R"({"Width": 1280, "Height": 720, "Windows Title": "Critter Arena", "Screen Mode": 0,
               "Anti-aliasing": 8})";
  }
};

TEST_F(GraphicsTargetTest, TheFrameIsDrawnMultisampledAndResolved) {
  GLint most = 0;
  glGetIntegerv(GL_MAX_SAMPLES, &most);
  ASSERT_TRUE(graphics->postProcessor.Multisampled());
  EXPECT_EQ(graphics->postProcessor.samples, std::min(8, static_cast<int>(most)));
  // A turned square's edges blend into the clear colour.
  GameObject* red = Sprite("LvlObjFactory", "Background", {0, 0, 0}, {6, 6, 1}, 1, kRed);
  red->rotation = 30;
  const FrameImage image = Capture();
  const int blended = Count(image, 0, 0, 1280, 720, [](const Rgb& c) {
    return c.r > 70 && c.r < 230 && c.b > 20 && c.b < 190;
  });
  EXPECT_GT(blended, 100);
}

TEST(GraphicsTargetSamplesTest, TheSettingPicksTheTargetOrTheWindow) {
  for (const int asked : {0, 1, 2, 4, 8}) {
    const std::string json =
        R"({"Width": 1280, "Height": 720, "Windows Title": "Critter Arena", "Screen Mode": 0,
            "Anti-aliasing": )" + std::to_string(asked) + "}";
    GameHarness harness(json.c_str());
    auto* graphics = dynamic_cast<Graphics*>(harness.FindSystem("Graphics"));
    ASSERT_NE(graphics, nullptr);
    if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    const int expected = std::min(asked, static_cast<int>(most));
    EXPECT_EQ(graphics->postProcessor.Multisampled(), expected >= 2) << asked;
    EXPECT_EQ(graphics->postProcessor.samples, expected >= 2 ? expected : 0) << asked;
    // Either way the frame reaches the window whole.
    Message destroy(MSG_DESTROY_ALL);
    harness.engine().SendToSystem("GameObjectManager", &destroy);
    FrameImage image;
    RequestFrameCapture(&image);
    harness.Step(1);
    ASSERT_EQ(image.width, 1280) << asked;
    EXPECT_EQ(GraphicsScene::Count(image, 0, 0, 1280, 720, IsClearColour), 1280 * 720) << asked;
  }
}

TEST(GraphicsWindowSizeTest, ASmallerWindowShowsTheWholeCanvasScaled) {
  GameHarness harness(
      R"({"Width": 640, "Height": 360, "Windows Title": "Critter Arena", "Screen Mode": 0})");
  auto* graphics = dynamic_cast<Graphics*>(harness.FindSystem("Graphics"));
  ASSERT_NE(graphics, nullptr);
  if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
  Message destroy(MSG_DESTROY_ALL);
  harness.engine().SendToSystem("GameObjectManager", &destroy);
  GameObject* object = CreateObject("LvlObjFactory", {-5, 5, 0}, {2, 2, 1}, 0.0f, 2);
  ASSERT_NE(object, nullptr);
  object->factoryName = "LvlObjFactory";
  CreateModelMessage create(kRed, "Red", nullptr, 1);
  harness.engine().SendToSystem("Graphics", &create);
  object->AddComponent(COMPONENT_MODEL, FindPrototype("Model")->CreateWithModel(object, create.model));
  FrameImage image;
  RequestFrameCapture(&image);
  harness.Step(1);
  ASSERT_EQ(image.width, 640);
  ASSERT_EQ(image.height, 360);
  // World (-5, 5) is canvas pixel (320, 540), window pixel (160, 270) counted from the bottom.
  EXPECT_EQ(Dominant(GraphicsScene::PixelAt(image, 160, 270)), 'r')
      << GraphicsScene::PixelAt(image, 160, 270);
  EXPECT_TRUE(IsClearColour(GraphicsScene::PixelAt(image, 480, 90)));
}

}  // namespace

namespace {

using namespace scene;

class GraphicsOutlineTest : public GraphicsScene {};

// The lines are a pixel wide on a pixel boundary: drawn straight into the window each fills one
// pixel row; multisampled, it shows as half its colour over what is beneath (green sprite or blue
// clear colour) on two rows. The colour tests take either.
bool Cyan(const Rgb& c) { return c.r < 60 && c.g > 190 && c.b > 100; }
bool Red(const Rgb& c) { return c.r > 100 && c.g < 120; }

TEST_F(GraphicsOutlineTest, TheEditorsBoxesOutlineTheSpriteAndItsCollisionBox) {
  Sprite("LvlObjFactory", "Rooster", {0, 0, 0}, {4, 4, 1}, 1, kGreen, nullptr, OBJECT_ROOSTER);
  CurrentDebugDrawSettings().modelBoxes = true;
  CurrentDebugDrawSettings().collisionBoxes = true;
  const FrameImage image = Capture();
  CurrentDebugDrawSettings().modelBoxes = false;
  CurrentDebugDrawSettings().collisionBoxes = false;
  // The sprite covers world [-2, 2] both ways: pixels 512 ... 768 across, 288 ... 432 up.
  EXPECT_GT(Count(image, 510, 340, 515, 380, Cyan), 20) << "left edge";
  EXPECT_GT(Count(image, 765, 340, 770, 380, Cyan), 20) << "right edge";
  EXPECT_GT(Count(image, 520, 429, 600, 435, Cyan), 40) << "top edge";
  // A character collides with a box 0.75 wide whatever its sprite: world [-0.375, 0.375],
  // pixels 616 ... 664.
  EXPECT_GT(Count(image, 613, 320, 619, 400, Red), 40) << "collision box, left";
  EXPECT_GT(Count(image, 661, 320, 667, 400, Red), 40) << "collision box, right";
  EXPECT_EQ(Count(image, 624, 320, 656, 400, Red), 0) << "inside is the sprite";
}

TEST_F(GraphicsOutlineTest, WithoutTheEditorsSwitchesThereAreNoOutlines) {
  Sprite("LvlObjFactory", "Rooster", {0, 0, 0}, {4, 4, 1}, 1, kGreen);
  const FrameImage image = Capture();
  EXPECT_EQ(Count(image, 0, 0, 1280, 720, Cyan), 0);
  EXPECT_EQ(Count(image, 0, 0, 1280, 720, Red), 0);
}

}  // namespace
