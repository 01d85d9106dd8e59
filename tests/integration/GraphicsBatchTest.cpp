// Batching changes how a frame is drawn, never what it shows: every arena's match frame, with
// labels, bars, trails and the opaque background, comes out the same pixel for pixel whether the
// sprites are drawn in batches (culled, the opaque ones unblended) or each in a call of its own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "graphics/FrameCapture.h"
#include "graphics/Graphics.h"
#include "integration/MatchSetup.h"
#include "platform/VirtualKeys.h"
#include "support/GameHarness.h"

namespace {

constexpr int kMenus = 4;

class GraphicsBatchTest : public testing::TestWithParam<int> {
 protected:
  /// The same scripted start of a match: player 1 walks and throws, so that a trail shows; or,
  /// for kMenus, the opening screens with their hidden items. Empty without a GL context.
  FrameImage MatchFrame(int level, bool oneByOne) {
    // Each harness is a new engine, so both runs count their players from 0 alike.
    GameHarness h;
    auto* graphics = dynamic_cast<Graphics*>(h.FindSystem("Graphics"));
    if (!graphics || !graphics->HasContext()) return {};
    graphics->spriteBatch.oneByOne = oneByOne;
    if (level == kMenus) {
      h.Step(100);
      h.TapKey(VK_RETURN);
      h.Step(60);
      return h.CaptureFrame();
    }
    match::StartMatch(h, level, match::kCharacters[level], match::kCharacters[(level + 1) % 4]);
    match::WaitForCountdown(h);
    h.PressKey('Y');
    h.PressKey('D');
    h.Step(40);
    h.ReleaseKey('Y');
    h.Step(6);
    return h.CaptureFrame();
  }
};

TEST_P(GraphicsBatchTest, TheBatchedFrameEqualsTheOneDrawnSpriteBySprite) {
  const int level = GetParam();
  const FrameImage batched = MatchFrame(level, false);
  if (batched.width == 0) GTEST_SKIP() << "no OpenGL context under this display";
  const FrameImage plain = MatchFrame(level, true);
  ASSERT_EQ(batched.width, plain.width);
  ASSERT_EQ(batched.height, plain.height);
  std::size_t differing = 0;
  for (std::size_t i = 0; i < batched.rgba.size(); ++i) {
    differing += batched.rgba[i] != plain.rgba[i] ? 1 : 0;
  }
  EXPECT_EQ(differing, 0u) << (level == kMenus ? "menus" : match::kArenas[level]);
}

INSTANTIATE_TEST_SUITE_P(EveryArena, GraphicsBatchTest, testing::Values(0, 1, 2, 3, kMenus),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(info.param == kMenus ? "Menus"
                                                                   : match::kArenas[info.param]);
                         });

}  // namespace
