// Every arena as a match shows it: the generated background fills the frame, the characters
// stand out from it and carry their labels, and the art keeps its proportions (a texture drawn
// at 64 x 36 pixels per world unit shows its sprites unsquashed). Set CRITTER_FRAME_DIR to keep
// the captured frames as PNGs for a look by eye.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "gameplay/GameFlags.h"
#include "graphics/FrameCapture.h"
#include "graphics/Graphics.h"
#include "integration/GraphicsScene.h"
#include "integration/MatchSetup.h"
#include "support/GameHarness.h"

namespace {

using scene::GraphicsScene;
using scene::IsClearColour;
using scene::Rgb;

bool Ink(const Rgb& c) { return c.r < 10 && c.g < 10 && c.b < 10; }

class GraphicsArenaTest : public testing::TestWithParam<int> {};

TEST_P(GraphicsArenaTest, TheArenaFillsTheFrameAndItsPlayersAreLabelled) {
  const int level = GetParam();
  GameHarness h;
  auto* graphics = dynamic_cast<Graphics*>(h.FindSystem("Graphics"));
  ASSERT_NE(graphics, nullptr);
  if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
  match::StartMatch(h, level, match::kCharacters[level], match::kCharacters[(level + 1) % 4]);
  match::WaitForCountdown(h);
  h.Step(5);
  const FrameImage image = h.CaptureFrame();
  ASSERT_EQ(image.width, 1280);
  ASSERT_EQ(image.height, 720);
  if (const char* dir = std::getenv("CRITTER_FRAME_DIR")) {
    SaveFramePng(image, std::string(dir) + "/" + match::kArenas[level] + ".png");
  }

  // The background covers the clear colour everywhere.
  const int clear = GraphicsScene::Count(image, 0, 0, 1280, 720, IsClearColour);
  EXPECT_LT(clear, 1280 * 720 / 1000) << match::kArenas[level];

  for (int slot = 0; slot < 2; ++slot) {
    Player* player = match::PlayerNumber(h, slot);
    ASSERT_NE(player, nullptr) << "player " << slot + 1;
    // The label "P1" / "P2" is black ink above the character, where nothing else is that dark
    // (outlines are #2b2233, tinted no darker than 60 %).
    const int x = static_cast<int>((player->position.x + 9.8f) * 64.0f);
    const int y = static_cast<int>((player->position.y + 11.5f) * 36.0f);
    EXPECT_GT(GraphicsScene::Count(image, x, y, x + 40, y + 26, Ink), 40)
        << match::kArenas[level] << " player " << slot + 1;
    // The character's sprite differs from the bare background around it: its box holds the
    // outline colour.
    const int cx = static_cast<int>((player->position.x + 10.0f) * 64.0f);
    const int cy = static_cast<int>((player->position.y + 10.0f) * 36.0f);
    const int outline = GraphicsScene::Count(image, cx - 40, cy - 36, cx + 40, cy + 36, [](const Rgb& c) {
      return std::abs(c.r - 0x2b) < 24 && std::abs(c.g - 0x22) < 24 && std::abs(c.b - 0x33) < 24;
    });
    EXPECT_GT(outline, 60) << match::kArenas[level] << " player " << slot + 1;
  }
}

INSTANTIATE_TEST_SUITE_P(EveryArena, GraphicsArenaTest, testing::Values(0, 1, 2, 3),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(match::kArenas[info.param]);
                         });

}  // namespace
