// The computer player in whole matches on the null back end: it beats a player who stands still,
// keeps its charge within the limit, keeps off spikes, goes for the health pick-up when hurt,
// and plays the same match again from the same seed.
#include "gameplay/CpuPlayer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "game/HeadlessMatch.h"
#include "gameplay/InputStage.h"
#include "gameplay/ProjectileShooter.h"
#include "objects/ObjectClasses.h"
#include "physics/Body.h"
#include "physics/Collision.h"

namespace {

constexpr int kSecond = 60;
const bool kComputerAgainstStill[2] = {true, false};

MatchSetup MatchOf(const char* arena, CpuLevel one, CpuLevel two, std::uint32_t seed = 7) {
  MatchSetup setup;
  setup.arena = arena;
  setup.players[0] = {"Rooster", one};
  setup.players[1] = {"Tiger", two};
  setup.seed = seed;
  return setup;
}

ObjectList& Group(Engine& engine, const std::string& factory) {
  GetObjectMap request;
  engine.SendToSystem("GameObjectManager", &request);
  return *request.objectMap->at(factory);
}

Body* BodyOf(GameObject* object) {
  return dynamic_cast<Body*>(object->GetComponent(COMPONENT_BODY));
}

TEST(CpuPlayer, HardBeatsAPlayerWhoStandsStillOnEveryArenaWithinNinetySeconds) {
  for (const char* arena : kArenaNames) {
    MatchSetup setup = MatchOf(arena, CpuLevel::kHard, CpuLevel::kHard);
    setup.frameCap = 90 * kSecond;
    const MatchResult result = PlayHeadlessMatch(setup, kComputerAgainstStill);
    ASSERT_TRUE(result.played) << arena;
    EXPECT_EQ(result.winner, 1) << arena << ": " << result.frames << " frames, hits "
                                << result.hits[0] << " to " << result.hits[1];
    EXPECT_EQ(result.hits[1], 0) << arena << ": the still player threw nothing";
  }
}

TEST(CpuPlayer, NeverHoldsTheChargedThrowPastItsLimit) {
  for (const char* arena : kArenaNames) {
    float powerBefore[2] = {0.0f, 0.0f};
    int charges = 0;
    int pastTheLimit = 0;
    const MatchResult result = PlayHeadlessMatch(
        MatchOf(arena, CpuLevel::kHard, CpuLevel::kEasy), nullptr, [&](Engine&, int) {
          for (int slot = 0; slot < 2; ++slot) {
            const float power = CurrentShooterStates().players[slot].throwPower;
            if (CommandFor(slot).chargedThrow) {
              ++charges;
              // Held in an update that began at full power: the hold gained nothing.
              if (powerBefore[slot] >= kMaxThrowPower) ++pastTheLimit;
            }
            powerBefore[slot] = power;
          }
          return true;
        });
    ASSERT_TRUE(result.played);
    EXPECT_GT(charges, 0) << arena << ": the players charged throws";
    EXPECT_EQ(pastTheLimit, 0) << arena;
  }
}

TEST(CpuPlayer, NeverWalksIntoASpikeItCanSee) {
  // A released spike lies on player 1's ledge between it and the way to player 2; player 2
  // stands still and never throws, so any hit player 1 takes is the spike's.
  for (const CpuLevel level : {CpuLevel::kEasy, CpuLevel::kNormal, CpuLevel::kHard}) {
    int hitsTaken = 0;
    bool placed = false;
    const MatchResult result = PlayHeadlessMatch(
        MatchOf("NewLevel1", level, CpuLevel::kHard), kComputerAgainstStill,
        [&](Engine& engine, int frame) {
          if (frame == 1) {
            GameObject* spike = Group(engine, "SpikeFactory").front();
            Body* body = BodyOf(spike);
            body->SetPosition({-5.2f, -4.9f, 0.0f});
            body->frozen = false;
            body->grounded = false;
            placed = true;
          }
          hitsTaken = std::max(hitsTaken, CurrentCollisionState().hitCount1);
          return frame < 30 * kSecond;
        });
    ASSERT_TRUE(result.played && placed);
    EXPECT_EQ(hitsTaken, 0) << CpuLevelName(level);
  }
}

TEST(CpuPlayer, GoesForTheHealthPickUpWhenLowAndItIsReachable) {
  struct Case {
    const char* arena;
    Vec3 pickUp;  // on a ledge behind player 1, away from the fight, within its jumps
  };
  const Case cases[] = {
      {"NewLevel1", {-8.0f, 0.0f, 0.0f}},
      {"JumpingLevel", {-8.5f, 0.5f, 0.0f}},
      {"Underwaterlevel", {-7.5f, 2.0f, 0.0f}},
      {"Winterlevel", {-6.5f, 1.5f, 0.0f}},
  };
  for (const Case& c : cases) {
    int lowest = 7;
    const MatchResult result = PlayHeadlessMatch(
        MatchOf(c.arena, CpuLevel::kNormal, CpuLevel::kHard), kComputerAgainstStill,
        [&](Engine& engine, int frame) {
          GameObject* pickUp = Group(engine, "TilesFactory").front();
          if (frame == 1) CurrentCollisionState().hitCount1 = 5;
          // The power-up generator moves the pick-up now and then; it stays put for this test.
          if (pickUp->position.x > -30.0f) BodyOf(pickUp)->SetPosition(c.pickUp);
          lowest = std::min(lowest, CurrentCollisionState().hitCount1);
          return frame < 20 * kSecond && lowest == 5;
        });
    ASSERT_TRUE(result.played);
    EXPECT_LT(lowest, 5) << c.arena << ": the pick-up was not taken";
  }
}

TEST(CpuPlayer, OneSeedPlaysTheSameMatchFrameForFrame) {
  auto trace = [](std::uint32_t seed) {
    std::uint64_t hash = 1469598103934665603ull;
    auto mix = [&hash](float value) {
      std::uint32_t bits = 0;
      static_assert(sizeof bits == sizeof value, "float is 32 bits");
      __builtin_memcpy(&bits, &value, sizeof bits);
      hash = (hash ^ bits) * 1099511628211ull;
    };
    const MatchResult result = PlayHeadlessMatch(
        MatchOf("Winterlevel", CpuLevel::kNormal, CpuLevel::kNormal, seed), nullptr,
        [&](Engine& engine, int) {
          for (GameObject* object : Group(engine, "PlayerFactory")) {
            mix(object->position.x);
            mix(object->position.y);
          }
          for (GameObject* object : Group(engine, "ProjectilesFactory")) {
            mix(object->position.x);
            mix(object->position.y);
          }
          return true;
        });
    return std::to_string(result.winner) + " " + std::to_string(result.frames) + " " +
           std::to_string(result.hits[0]) + " " + std::to_string(result.hits[1]) + " " +
           std::to_string(hash);
  };
  const std::string first = trace(11);
  EXPECT_EQ(trace(11), first);
  EXPECT_NE(trace(12), first) << "another seed plays another match";
}

}  // namespace
