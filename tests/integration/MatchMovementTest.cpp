// Whole-game runs of the controls: real key events and virtual pads drive the characters of a
// match loaded the way a match start loads it.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "MatchSetup.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/LevelTheme.h"
#include "physics/Collision.h"
#include "platform/VirtualKeys.h"

namespace {

constexpr int kNewLevel1 = 0;
constexpr int kUnderwater = 2;
constexpr int kWinter = 3;

class MatchMovementTest : public ::testing::Test {
 protected:
  void Start(int level, const char* p1 = "Rooster", const char* p2 = "Tiger") {
    match::StartMatch(h, level, p1, p2);
    match::WaitForCountdown(h);
    one = match::PlayerNumber(h, 0);
    two = match::PlayerNumber(h, 1);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    // Let both settle on their spawn platforms.
    h.Step(40);
  }

  /// Upward pushes the body was given (a jump or a swimming stroke); a push repeated on the very
  /// next frame, as a stroke from the ground is, counts once.
  int CountStrokes(Body* body, int frames, float* peak = nullptr) {
    int strokes = 0;
    bool pushedLastFrame = false;
    float before = body->velocity.y;
    for (int i = 0; i < frames; ++i) {
      h.Step();
      const bool pushed = body->velocity.y - before > 8.0f;
      if (pushed && !pushedLastFrame) ++strokes;
      pushedLastFrame = pushed;
      before = body->velocity.y;
      if (peak) *peak = std::max(*peak, body->owner->position.y);
    }
    return strokes;
  }

  // Nothing here reads pixels: the null back end (sprites still change frames).
  GameHarness h{Backend::kNull};
  Player* one = nullptr;
  Player* two = nullptr;
};

TEST_F(MatchMovementTest, CharactersStartOnTheirSpawnPointsFacingEachOther) {
  Start(kNewLevel1);
  const std::vector<Vec3> spawn = match::SpawnPoints(kNewLevel1);
  EXPECT_NEAR(one->position.x, spawn[0].x, 0.05f);
  EXPECT_NEAR(two->position.x, spawn[1].x, 0.05f);
  EXPECT_EQ(one->direction, Vec3(0, 0, 0));
  EXPECT_EQ(two->direction, Vec3(1, 0, 0));
  EXPECT_EQ(one->name, "Rooster");
  EXPECT_EQ(two->name, "Tiger");
}

TEST_F(MatchMovementTest, AKeyWalksTheCharacterAndTurnsIt) {
  Start(kNewLevel1);
  Model* sprite = ObjectModel(one);
  // The frames shown while the key is held: the walking cycle of that direction.
  auto walk = [&](int vk, int frames) {
    std::set<unsigned> shown;
    h.PressKey(vk);
    for (int i = 0; i < frames; ++i) {
      h.Step();
      if (sprite && i > 0) shown.insert(sprite->currentFrame);
    }
    h.ReleaseKey(vk);
    h.Step();
    return shown;
  };
  const float startX = one->position.x;
  const std::set<unsigned> right = walk('D', 30);
  EXPECT_GT(one->position.x, startX + 0.5f);
  EXPECT_EQ(one->direction, Vec3(0, 1, 0));

  const float rightX = one->position.x;
  const std::set<unsigned> left = walk('A', 45);
  EXPECT_LT(one->position.x, rightX - 0.5f);
  EXPECT_EQ(one->direction, Vec3(1, 0, 0));
  EXPECT_NEAR(one->position.y, -4.6f, 0.2f) << "still standing on the step";

  if (!sprite) GTEST_SKIP() << "no graphics system: no frames to see";
  EXPECT_GE(right.size(), 3u) << "the legs move";
  EXPECT_GE(left.size(), 3u);
  for (unsigned f : right) EXPECT_LE(f, 3u) << "walking right";
  for (unsigned f : left) {
    EXPECT_GE(f, 4u) << "walking left";
    EXPECT_LE(f, 7u) << "walking left";
  }
  // Standing still it shows an idle frame facing left.
  EXPECT_TRUE(sprite->currentFrame == 4u || sprite->currentFrame == 9u) << sprite->currentFrame;
}

TEST_F(MatchMovementTest, PlayerTwoWalksWithTheSecondPadsStick) {
  const int first = h.AttachPad();
  const int second = h.AttachPad();
  Start(kNewLevel1);
  const float startX = two->position.x;
  two->direction = {0, 1, 0};
  h.SetPadAxis(second, SDL_CONTROLLER_AXIS_LEFTX, -30000);
  h.Step(40);
  h.SetPadAxis(second, SDL_CONTROLLER_AXIS_LEFTX, 0);
  h.Step();
  EXPECT_LT(two->position.x, startX - 0.5f);
  EXPECT_EQ(two->direction, Vec3(1, 0, 0));
  // A stick inside the dead zone moves nobody.
  const float x1 = one->position.x;
  h.SetPadAxis(first, SDL_CONTROLLER_AXIS_LEFTX, 5000);
  h.Step(30);
  EXPECT_NEAR(one->position.x, x1, 0.01f);
}

TEST_F(MatchMovementTest, AJumpLandsOnTheLedgeAbove) {
  Start(kNewLevel1);
  Body* body = match::BodyOf(one);
  ASSERT_NE(body, nullptr);
  // Rooster on the left step (top -5.5); the ledge above it has its top at -1.
  h.PressKey('W');
  h.Step(8);
  h.ReleaseKey('W');
  float peak = one->position.y;
  for (int i = 0; i < 120; ++i) {
    h.Step();
    peak = std::max(peak, one->position.y);
  }
  EXPECT_GT(peak, 0.0f);
  EXPECT_NEAR(one->position.y, -1.0f + 0.9f, 0.15f);
  EXPECT_FALSE(body->jumping);
}

TEST_F(MatchMovementTest, EveryCharacterJumpsHigherThanATier) {
  for (const char* name : match::kCharacters) {
    SCOPED_TRACE(name);
    match::StartMatch(h, kNewLevel1, name, "Tiger");
    match::WaitForCountdown(h);
    h.Step(40);
    Player* player = match::PlayerNumber(h, 0);
    ASSERT_NE(player, nullptr);
    const float ground = player->position.y;
    h.PressKey('W');
    h.Step(6);
    h.ReleaseKey('W');
    float peak = ground;
    for (int i = 0; i < 50; ++i) {
      h.Step();
      peak = std::max(peak, player->position.y);
    }
    // The arenas put their tiers 2 to 2.5 apart.
    EXPECT_GT(peak - ground, 2.75f);
    h.Step(120);
  }
}

TEST_F(MatchMovementTest, MushroomsThrowTheCharacterUp) {
  // Player 1 walks right off the left home island onto the mushroom over the gap.
  Start(1, "Tiger", "Sheep");
  const float ground = one->position.y;
  float lowest = ground;
  float peak = ground;
  h.PressKey('D');
  for (int i = 0; i < 90; ++i) {
    h.Step();
    lowest = std::min(lowest, one->position.y);
    if (lowest < ground - 0.3f) peak = std::max(peak, one->position.y);
  }
  h.ReleaseKey('D');
  EXPECT_LT(lowest, ground - 0.3f) << "it stepped off the edge";
  EXPECT_GT(peak, ground + 1.0f) << "and the mushroom threw it up";
  EXPECT_GT(one->position.y, -12.0f) << "it did not fall out";

  // Holding jump on the mushroom of the home island pumps the bounce far beyond a jump.
  Start(1, "Tiger", "Sheep");
  Body* body = match::BodyOf(one);
  body->SetPosition({-8.0f, one->position.y, 0.0f});
  h.Step(2);
  h.PressKey('W');
  peak = one->position.y;
  for (int i = 0; i < 60; ++i) {
    h.Step();
    peak = std::max(peak, one->position.y);
  }
  h.ReleaseKey('W');
  EXPECT_GT(peak, ground + 6.0f);
}

TEST_F(MatchMovementTest, IceKeepsACharacterSliding) {
  float slide[2] = {};
  const int levels[2] = {kNewLevel1, kWinter};
  for (int i = 0; i < 2; ++i) {
    Start(levels[i]);
    h.PressKey('D');
    h.Step(20);
    h.ReleaseKey('D');
    h.Step();
    const float releasedAt = one->position.x;
    h.Step(40);
    slide[i] = one->position.x - releasedAt;
  }
  EXPECT_GT(slide[1], 1.5f * slide[0]) << "meadow " << slide[0] << ", ice " << slide[1];
}

TEST_F(MatchMovementTest, ASlideIntoTheWinterWaterCostsAHit) {
  Start(kWinter);
  const Vec3 spawn = match::BodyOf(one)->spawnPosition;
  EXPECT_EQ(CurrentCollisionState().hitCount1, 0);
  h.PressKey('D');
  float lowest = one->position.y;
  for (int i = 0; i < 120 && CurrentCollisionState().hitCount1 == 0; ++i) {
    h.Step();
    lowest = std::min(lowest, one->position.y);
  }
  h.ReleaseKey('D');
  EXPECT_EQ(CurrentCollisionState().hitCount1, 1);
  EXPECT_NEAR(one->position.x, spawn.x, 0.5f) << "back where it started";
  EXPECT_LT(lowest, -8.0f);
}

TEST_F(MatchMovementTest, UnderwaterEachPressIsOneStroke) {
  Start(kUnderwater);
  ASSERT_TRUE(CurrentLevelTheme().underwater);
  Body* body = match::BodyOf(one);
  ASSERT_NE(body, nullptr);
  const float standing = one->position.y;
  float peak = standing;
  h.PressKey('W');
  EXPECT_EQ(CountStrokes(body, 60, &peak), 1) << "a held key strokes once";
  h.ReleaseKey('W');
  EXPECT_GT(peak, standing + 2.0f) << "a stroke from the shelf lifts the character off it";
  h.Step(60);

  int strokes = 0;
  for (int press = 0; press < 3; ++press) {
    h.TapKey('W');
    strokes += CountStrokes(body, 20);
  }
  EXPECT_EQ(strokes, 3);
}

TEST_F(MatchMovementTest, UnderwaterAHeldPadButtonStrokesFiveTimesASecond) {
  const int pad = h.AttachPad();
  Start(kUnderwater);
  Body* body = match::BodyOf(one);
  ASSERT_NE(body, nullptr);
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, true);
  const int strokes = CountStrokes(body, 60);
  h.SetPadButton(pad, SDL_CONTROLLER_BUTTON_A, false);
  EXPECT_GE(strokes, 4);
  EXPECT_LE(strokes, 5);
}

}  // namespace
