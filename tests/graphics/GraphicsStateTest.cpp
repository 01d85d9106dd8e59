// Graphics' process state lives on the engine: a new engine starts it afresh, and the trails'
// random shifts come from the engine's cosmetic stream, so one seed repeats them.
#include "graphics/GraphicsState.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/Engine.h"
#include "graphics/FrameReadback.h"
#include "graphics/GLContext.h"
#include "graphics/Model.h"
#include "graphics/ParticleGenerator.h"

namespace {

TEST(GraphicsState, ANewEngineStartsGraphicsAfresh) {
  FrameImage image;
  {
    Engine engine;
    Model a;
    Model b;
    RequestFrameCapture(&image);
    ParticleGenerator::LastUsed() = 7;
    SharedPulseTint().Step();
    GraphicsRecord().captionTimer = 0.5f;
    EXPECT_EQ(Model::NextId(), 2);
    EXPECT_TRUE(FrameCapturePending());
  }
  Engine engine;
  const GraphicsState fresh;
  EXPECT_EQ(Model::NextId(), 0);
  EXPECT_FALSE(FrameCapturePending());
  EXPECT_FALSE(GLReady());
  EXPECT_EQ(ParticleGenerator::LastUsed(), 0u);
  EXPECT_FLOAT_EQ(GraphicsRecord().captionTimer, 0.0f);
  EXPECT_FLOAT_EQ(SharedPulseTint().rgba[0], fresh.pulse.rgba[0]);
}

/// The first ten particles' positions after five emits.
std::vector<float> Trail(ParticleGenerator& g) {
  ParticleGenerator::LastUsed() = 0;
  for (int i = 0; i < 5; ++i) g.Emit(0.0f, 100, 100, 0, 0);
  std::vector<float> xs;
  for (int i = 0; i < 10; ++i) xs.push_back(g.particles[static_cast<std::size_t>(i)].position[0]);
  return xs;
}

TEST(GraphicsState, TrailsRepeatUnderOneSeedAndDifferUnderAnother) {
  Engine engine;
  ParticleGenerator one;
  ParticleGenerator two;
  ParticleGenerator three;
  engine.random.Seed(42u);
  const std::vector<float> first = Trail(one);
  engine.random.Seed(42u);
  EXPECT_EQ(Trail(two), first);
  engine.random.Seed(43u);
  EXPECT_NE(Trail(three), first);
}

}  // namespace
