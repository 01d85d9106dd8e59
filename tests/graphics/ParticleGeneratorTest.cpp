/*
 * Checks the fixed pool of 500 particles behind the projectile trails. Each Emit revives two dead
 * particles and then ages and moves the living ones, the new pair included. The search for dead
 * ones starts at an index shared by all generators, so tests that look at particular slots set it
 * first.
 */
#include "graphics/ParticleGenerator.h"

#include <gtest/gtest.h>

namespace {

int Alive(const ParticleGenerator& g) {
  int n = 0;
  for (const Particle& p : g.particles) n += p.life > 0.0f ? 1 : 0;
  return n;
}

// Scaling by 2/1280 and 2/720 and then shifting by -1 takes canvas pixels to the -1 to 1 clip
// range.
TEST(ParticleGenerator, TheProjectionIsTheCanvasOrthographicMatrix) {
  ParticleGenerator g;
  const float expected[16] = {2.0f / 1280, 0, 0, 0, 0, 2.0f / 720, 0, 0,
                              0,           0, -1, 0, -1, -1, 0, 1};
  for (int i = 0; i < 16; ++i) EXPECT_FLOAT_EQ(g.projection[i], expected[i]) << i;
  EXPECT_EQ(g.particles.size(), 500u);
  EXPECT_EQ(Alive(g), 0);
}

TEST(ParticleGenerator, AnEmittedParticleMovesAndAgesInItsFirstEmit) {
  ParticleGenerator g;
  ParticleGenerator::LastUsed() = 0;
  g.Emit(0.1f, 100, 200, 0.5f, 0.5f);
  ASSERT_EQ(Alive(g), 2);
  for (int i = 0; i < 2; ++i) {
    const Particle& p = g.particles[static_cast<std::size_t>(i)];
    EXPECT_FLOAT_EQ(p.life, 0.9f);
    // The same random shift on both axes, then (-0.5, -0.5) of motion.
    const float r = p.position[0] - 100.5f + 0.5f;
    EXPECT_NEAR(p.position[1] - 200.5f + 0.5f, r, 1e-4f);
    EXPECT_GE(r, -5.0f);
    EXPECT_LE(r, 4.9f + 1e-4f);
    EXPECT_NEAR(p.colour[1], p.colour[0] - 0.15f, 1e-5f);
    EXPECT_GE(p.colour[0], 0.5f);
    EXPECT_LT(p.colour[0], 1.5f);
  }
}

TEST(ParticleGenerator, WithEveryParticleAliveTheFirstIsReplaced) {
  ParticleGenerator g;
  for (Particle& p : g.particles) p.life = 5.0f;
  ParticleGenerator::LastUsed() = 300;
  g.particles[0].position[0] = -1000;
  // With a zero time step nothing ages, so both new particles find the pool full and fall back to
  // slot 0.
  g.Emit(0.0f, 10, 10, 0, 0);
  EXPECT_EQ(ParticleGenerator::LastUsed(), 0u);
  EXPECT_FLOAT_EQ(g.particles[0].life, 1.0f);
  EXPECT_GT(g.particles[0].position[0], -10.0f);
}

TEST(ParticleGenerator, TheSearchStartIsSharedByBothGenerators) {
  ParticleGenerator one;
  ParticleGenerator two;
  ParticleGenerator::LastUsed() = 0;
  for (int i = 0; i < 10; ++i) two.Emit(0.0f, 0, 0, 0, 0);
  // Ten emits of two fill slots 0 to 19. The next search starts at 19 itself, not after it.
  EXPECT_EQ(ParticleGenerator::LastUsed(), 19u);
  // Generator one's particles are all free, so its search starts where two's ended.
  one.Emit(0.0f, 0, 0, 0, 0);
  EXPECT_GT(one.particles[19].life, 0.0f);
  EXPECT_GT(one.particles[20].life, 0.0f);
  EXPECT_FLOAT_EQ(one.particles[0].life, 0.0f);
}

TEST(ParticleGenerator, ResetKillsEveryParticle) {
  ParticleGenerator g;
  for (int i = 0; i < 5; ++i) g.Emit(0.01f, 0, 0, 0, 0);
  EXPECT_EQ(Alive(g), 10);
  g.Reset();
  EXPECT_EQ(Alive(g), 0);
}

// After four emits of 0.25 the first pair has reached 0, and the three later pairs are still
// alive.
TEST(ParticleGenerator, ParticlesDieAfterOneSecondOfEmits) {
  ParticleGenerator g;
  ParticleGenerator::LastUsed() = 0;
  g.Emit(0.25f, 0, 0, 0, 0);
  for (int i = 0; i < 3; ++i) g.Emit(0.25f, 0, 0, 0, 0);
  EXPECT_FLOAT_EQ(g.particles[0].life, 0.0f);
  EXPECT_EQ(Alive(g), 6);
}

}  // namespace
