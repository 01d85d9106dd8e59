// The notice of a pad pulled out of the match, as drawn: a yellow line near the top of the
// paused match's frame, gone once the pad is plugged in again.
#include <gtest/gtest.h>

#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "graphics/FrameCapture.h"
#include "graphics/Graphics.h"
#include "integration/GraphicsScene.h"
#include "support/GameHarness.h"

namespace {

using scene::GraphicsScene;
using scene::Rgb;

bool Yellow(const Rgb& c) { return c.r > 180 && c.g > 180 && c.b < 120; }

/// Yellow pixels in the band the notice is drawn in (canvas rows 620 ... 700 of 720).
int NoticeInk(const FrameImage& image) {
  return GraphicsScene::Count(image, 0, image.height * 620 / 720, image.width,
                              image.height * 700 / 720, Yellow);
}

TEST(PadNotice, TheLineShowsOverThePausedMatchAndGoesWithThePadBack) {
  GameHarness h;
  auto* graphics = dynamic_cast<Graphics*>(h.FindSystem("Graphics"));
  ASSERT_NE(graphics, nullptr);
  if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
  auto* states = dynamic_cast<GameStateManager*>(h.FindSystem("GameStateManager"));
  ASSERT_NE(states, nullptr);

  const int pad = h.AttachPad();
  h.Step();
  SendInt choose(MSG_CHANGE_STATE, 1);
  h.engine().SendToSystem("GameStateManager", &choose);
  for (int i = 0; i < 400 && CurrentGameFlags().countdownActive; ++i) h.Step();
  const int before = NoticeInk(h.CaptureFrame());

  h.DetachPad(pad);
  h.Step();
  ASSERT_EQ(states->paused, 1);
  const int shown = NoticeInk(h.CaptureFrame());
  EXPECT_GT(shown, before + 300) << "the notice's letters";

  h.AttachPad();
  h.Step();
  const int back = NoticeInk(h.CaptureFrame());
  EXPECT_EQ(states->paused, 1);
  EXPECT_LT(back, before + 100) << "gone with the pad back";
}

}  // namespace
