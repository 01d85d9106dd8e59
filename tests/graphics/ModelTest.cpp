/*
 * Loads sprite sheets into models and draws them with no GL context, then reads the public fields
 * to see what each call changed. LoadTexture sets the image size and the frames; Draw then
 * advances the frame counter and the timers by the global gDeltaTime, so the fixture fixes that
 * time before each test. Whether a draw steps the animation depends on the model's name and its
 * pause and play-once flags, while the hit flash depends on the type of the owning object.
 */
#include "graphics/Model.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "graphics/ImageInfoCache.h"
#include "graphics/ModelComponent.h"
#include "objects/GameObject.h"

namespace {

const char* const kSheet = "Source Files/Assets/Textures/Test/TestSheet3.png";
const char* const kSheetFrames = "Source Files/Assets/Animations/TestSheet3.txt";

class ModelTest : public testing::Test {
 protected:
  void SetUp() override { gDeltaTime = 0.25f; }  // every draw is one animation step
  // gDeltaTime is a global that outlives the fixture, so a usual frame time is put back for
  // whatever runs next.
  void TearDown() override { gDeltaTime = 0.0167f; }
  Mat3 camera;
};

TEST_F(ModelTest, IdsCountUpFromOneCounter) {
  // Reading the next id doesn't use it up. The ids are compared with it rather than with 0, since
  // models made earlier in the process have already moved the counter.
  const int next = Model::NextId();
  Model a;
  Model b;
  EXPECT_EQ(a.id, next);
  EXPECT_EQ(b.id, next + 1);
  EXPECT_EQ(a.visible, 1);
  ASSERT_EQ(a.outlines.size(), 1u);
  EXPECT_FLOAT_EQ(a.outlines[0].lines[2].points[0], 0.5f);  // top starts at the right
}

TEST_F(ModelTest, TheSheetLoadsAtItsSizeWithItsFrames) {
  Model m;
  m.LoadTexture(kSheet, kSheetFrames);
  EXPECT_EQ(m.imageWidth, 192);
  EXPECT_EQ(m.imageHeight, 64);
  EXPECT_EQ(m.frames.size(), 3u);
  EXPECT_EQ(m.animationName, kSheetFrames);
}

TEST_F(ModelTest, WithoutAnAnimationTheWholeImageIsTheOneFrame) {
  Model m;
  m.LoadTexture(kSheet, nullptr);
  ASSERT_EQ(m.frames.size(), 1u);
  // Four u, v pairs going round the image: (0,0), (1,0), (1,1), (0,1).
  const float whole[8] = {0, 0, 1, 0, 1, 1, 0, 1};
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(m.frames[0].uv[i], whole[i]);
}

// Menus and rematches load the same levels again and again; without a context the game decoded
// every image at every load, which was most of a windowless match's time.
TEST_F(ModelTest, WithoutAContextAnEngineDecodesEachImageOnceAndSaysEveryTimeOneIsMissing) {
  Engine engine;
  const char* const missing = "Source Files/Assets/Textures/Test/NoSuchImage.png";
  for (int load = 0; load < 3; ++load) {
    Model sheet;
    sheet.LoadTexture(kSheet, kSheetFrames);
    EXPECT_EQ(sheet.imageWidth, 192);
    EXPECT_EQ(sheet.frames.size(), 3u);
    Model lost;
    testing::internal::CaptureStdout();
    lost.LoadTexture(missing, nullptr);
    EXPECT_NE(testing::internal::GetCapturedStdout().find("NoSuchImage.png"), std::string::npos)
        << "load " << load;
  }
  // Six image loads but two files: the failed one counts once as well, and its message is still
  // printed on each load.
  EXPECT_EQ(SharedImageInfoCache().FilesDecoded(), 2);
  Engine next;  // a new engine reads the files afresh
  Model again;
  again.LoadTexture(kSheet, nullptr);
  // The first engine is still alive here. Had its cache answered, the count would have stayed at
  // 2.
  EXPECT_EQ(SharedImageInfoCache().FilesDecoded(), 1);
}

TEST_F(ModelTest, AMissingImageKeepsTheLastSizeAndSaysWhich) {
  Model m;
  m.LoadTexture(kSheet, nullptr);
  testing::internal::CaptureStdout();
  m.LoadTexture("Source Files/Assets/Textures/Test/NoSuchImage.png", nullptr);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(m.imageWidth, 192);
  EXPECT_NE(out.find("NoSuchImage.png"), std::string::npos);
}

TEST_F(ModelTest, AMissingAnimationFileLeavesNoFrames) {
  Model m;
  testing::internal::CaptureStdout();
  m.LoadTexture(kSheet, "Source Files/Assets/Animations/NoSuchSheet.txt");
  testing::internal::GetCapturedStdout();
  EXPECT_TRUE(m.frames.empty());
  m.SetFrame(0);
  // This name makes Draw step by itself, so the draw reaches the stepping with an empty frame
  // list.
  m.name = "JLoop";
  m.Draw(camera);  // nothing to step through, nothing breaks
  EXPECT_EQ(m.currentFrame, 0u);
}

TEST_F(ModelTest, SetFrameOutsideTheFramesChangesNothing) {
  Model m;
  m.LoadTexture(kSheet, kSheetFrames);
  // Starting from frame 2 shows that a bad index neither moves the counter nor resets it to 0.
  m.SetFrame(2);
  for (int bad : {3, 4, -1, 1 << 30}) {
    m.SetFrame(bad);
    EXPECT_EQ(m.currentFrame, 2u) << bad;
  }
}

TEST_F(ModelTest, ALoopShowsTheFirstFrameTwiceOnEveryWrap) {
  for (const char* name : {"JLoop", "Buff0", "Buff1", "J"}) {
    Model m;
    m.name = name;
    m.LoadTexture(kSheet, kSheetFrames);
    // The frame counter runs one ahead of the frame shown: shown 0, 1, 2, 0, 0, 1, 2, 0.
    std::vector<unsigned int> seen;
    for (int i = 0; i < 8; ++i) {
      m.Draw(camera);
      seen.push_back(m.currentFrame);
    }
    // With three frames the counter may rest at 3, one past the last index, between draws. The
    // fourth draw finds it there, shows frame 0 and leaves the counter at 0, so the fifth shows
    // frame 0 again: a loop takes four draws, not three.
    EXPECT_EQ(seen, (std::vector<unsigned int>{1, 2, 3, 0, 1, 2, 3, 0})) << name;
  }
}

TEST_F(ModelTest, AnOneShotStopsAtItsLastFrame) {
  Model m;
  m.name = "SBurst";
  m.LoadTexture(kSheet, kSheetFrames);
  m.Draw(camera);
  EXPECT_EQ(m.currentFrame, 0u) << "no step before play once is set";
  m.playOnce = 1;
  m.Draw(camera);
  EXPECT_EQ(m.currentFrame, 1u);
  m.Draw(camera);
  EXPECT_EQ(m.currentFrame, 2u);
  // Reaching the last frame doesn't end the run yet. The next draw, finding no further frame,
  // clears playOnce, sets playOnceDone and stays on frame 2.
  EXPECT_FALSE(m.playOnceDone);
  m.Draw(camera);
  EXPECT_EQ(m.currentFrame, 2u);
  EXPECT_FALSE(m.playOnce);
  EXPECT_TRUE(m.playOnceDone);
  m.Draw(camera);
  EXPECT_EQ(m.currentFrame, 2u);
}

TEST_F(ModelTest, OtherNamesAndPausedModelsDoNotStep) {
  Model other;
  other.name = "Tile";
  other.LoadTexture(kSheet, kSheetFrames);
  Model paused;
  paused.name = "JLoop";
  paused.animationPaused = 1;
  paused.LoadTexture(kSheet, kSheetFrames);
  for (int i = 0; i < 4; ++i) {
    other.Draw(camera);
    paused.Draw(camera);
  }
  EXPECT_EQ(other.currentFrame, 0u);
  EXPECT_EQ(paused.currentFrame, 0u);
  EXPECT_FLOAT_EQ(paused.frameTimer, 0.0f);
  // Four draws of 0.25 s add up to 1.0 even though this name never steps; pausing stops the timer
  // itself.
  EXPECT_FLOAT_EQ(other.frameTimer, 1.0f) << "the timer keeps running";
}

TEST_F(ModelTest, TheHitFlashLastsOneSecondForCharactersOnly) {
  gDeltaTime = 0.125f;
  const struct {
    const char* name;
    std::int32_t type;
  } characters[] = {{"Rooster", OBJECT_ROOSTER},
                    {"Monkey", OBJECT_MONKEY},
                    {"Tiger", OBJECT_TIGER},
                    {"Sheep", OBJECT_SHEEP}};
  for (const auto& [name, type] : characters) {
    // A character is known by its object's type.
    GameObject owner;
    owner.type = type;
    ModelComponent component;
    component.owner = &owner;
    Model m;
    m.name = name;
    m.component = &component;
    m.hitFlash = 1;
    int drawsFlashing = 0;
    // The cap ends the loop if the flash is never cleared.
    while (m.hitFlash && drawsFlashing < 100) {
      m.Draw(camera);
      ++drawsFlashing;
    }
    // Eight draws of 0.125 s give exactly 1.0, which is not yet over the limit; the ninth gives
    // 1.125 and ends the flash.
    EXPECT_EQ(drawsFlashing, 9) << name;  // the timer must exceed 1.0
    EXPECT_FLOAT_EQ(m.flashTimer, 0.0f);
  }
  Model tile;
  tile.name = "Tile";
  tile.hitFlash = 1;
  // These draws cover 2.5 s, well past the limit, yet a model without a character owner keeps its
  // flag.
  for (int i = 0; i < 20; ++i) tile.Draw(camera);
  EXPECT_TRUE(tile.hitFlash);
}

TEST(PulseTint, SwingsBetweenSixTenthsAndOne) {
  PulseTint tint;
  float low = 1.0f;
  float high = 0.0f;
  // Enough steps for the tint to reach both ends of its swing.
  for (int i = 0; i < 4000; ++i) {
    tint.Step();
    low = std::min(low, tint.rgba[0]);
    high = std::max(high, tint.rgba[0]);
    EXPECT_FLOAT_EQ(tint.rgba[0], tint.rgba[2]);
    EXPECT_FLOAT_EQ(tint.rgba[3], 1.0f);
  }
  EXPECT_NEAR(low, 0.5995f, 0.001f);
  EXPECT_NEAR(high, 1.0005f, 0.001f);
}

}  // namespace
