// One seed and one list of inputs give the same match frame for frame: a scripted fight on
// "NewLevel1" (walking, jumping, throws of both kinds, hits, a spike shot loose and shot again so
// that it explodes, the power-ups' kinds, patterns and the health pick-up moving) runs twice with
// the same seed and once with another, hashing every object's state after every frame.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "MatchSetup.h"
#include "data/BuffPatterns.h"
#include "physics/Collision.h"
#include "platform/VirtualKeys.h"

namespace {

constexpr int kNewLevel1 = 0;
// Long enough for two kind re-rolls, a pattern change at the short period and a health move.
constexpr int kFrames = 660;

enum class Act { kPress, kRelease, kTap, kLoosenSpike, kShootSpike, kThrowAtPlayerTwo };

struct Cue {
  int frame;
  Act act;
  int key;
};

// Player 1: W A S D, Y charged, T spread. Player 2: arrows, K charged, J spread. N shortens the
// power-ups' pattern period to 6 s.
const std::vector<Cue> kScript = {
    {1, Act::kTap, 'N'},
    {5, Act::kPress, 'D'},        {40, Act::kRelease, 'D'},
    {10, Act::kPress, VK_LEFT},   {50, Act::kRelease, VK_LEFT},
    {45, Act::kTap, 'W'},         {60, Act::kTap, VK_UP},
    {60, Act::kLoosenSpike, 0},
    {70, Act::kPress, 'T'},       {80, Act::kRelease, 'T'},
    {90, Act::kPress, 'K'},       {130, Act::kRelease, 'K'},
    {150, Act::kThrowAtPlayerTwo, 0},
    {200, Act::kPress, 'Y'},      {235, Act::kRelease, 'Y'},
    {260, Act::kShootSpike, 0},
    {300, Act::kPress, 'A'},      {340, Act::kRelease, 'A'},
    {320, Act::kPress, 'J'},      {330, Act::kRelease, 'J'},
    {400, Act::kThrowAtPlayerTwo, 0},
    {450, Act::kPress, VK_RIGHT}, {520, Act::kRelease, VK_RIGHT},
    {480, Act::kTap, 'W'},        {500, Act::kPress, 'K'},
    {540, Act::kRelease, 'K'},
};

/// What a run shows besides its hashes, so the test knows the script reached every rule.
struct MatchRun {
  std::vector<std::uint64_t> hashes;
  bool exploded = false;
  int hits = 0;
  int patternChanges = 0;
};

void Mix(std::uint64_t& hash, const void* bytes, std::size_t size) {
  const auto* p = static_cast<const unsigned char*>(bytes);
  for (std::size_t i = 0; i < size; ++i) {
    hash ^= p[i];
    hash *= 1099511628211ull;  // FNV-1a
  }
}

std::uint64_t HashFrame(GameHarness& h) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const auto& group : match::Objects(h)) {
    if (!group.second) continue;
    for (const GameObject* object : *group.second) {
      Mix(hash, &object->position, sizeof(object->position));
      Mix(hash, &object->scale, sizeof(object->scale));
      Mix(hash, &object->type, sizeof(object->type));
    }
  }
  Mix(hash, &CurrentCollisionState().hitCount1, sizeof(CurrentCollisionState().hitCount1));
  Mix(hash, &CurrentCollisionState().hitCount2, sizeof(CurrentCollisionState().hitCount2));
  return hash;
}

GameObject* Named(GameHarness& h, const char* factory, const char* name) {
  for (GameObject* object : match::Group(h, factory)) {
    if (object->name == name) return object;
  }
  return nullptr;
}

/// Player 1's first projectile, put in flight from below the spike straight up into it.
void ShootSpikeFromBelow(GameHarness& h) {
  GameObject* spike = Named(h, "SpikeFactory", "Spike0");
  ASSERT_NE(spike, nullptr);
  auto* p = dynamic_cast<Projectiles*>(match::Group(h, "ProjectilesFactory").at(0));
  ASSERT_NE(p, nullptr);
  match::BodyOf(p)->SetPosition({spike->position.x, spike->position.y - 0.6f, 0.0f});
  SendVec3 up(MSG_BODY_SET_VELOCITY, {0.0f, 3.0f, 0.0f});
  p->SendToComponent("Body", &up);
  p->active = true;
}

/// Player 2 beside player 1 and one of player 1's projectiles flying into player 2.
void ThrowAtPlayerTwo(GameHarness& h) {
  Player* one = match::PlayerNumber(h, 0);
  Player* two = match::PlayerNumber(h, 1);
  ASSERT_TRUE(one && two);
  Body* body = match::BodyOf(two);
  body->SetPosition({one->position.x + 2.0f, one->position.y, 0.0f});
  body->SetVelocity({0.0f, 0.0f, 0.0f});
  for (GameObject* object : match::Group(h, "ProjectilesFactory")) {
    auto* p = dynamic_cast<Projectiles*>(object);
    if (!p || p->ownerPlayer != 0 || p->active) continue;
    match::BodyOf(p)->SetPosition({one->position.x + 1.0f, one->position.y, 0.0f});
    SendVec3 right(MSG_BODY_SET_VELOCITY, {6.0f, 0.0f, 0.0f});
    p->SendToComponent("Body", &right);
    p->active = true;
    return;
  }
}

void Perform(GameHarness& h, const Cue& cue) {
  switch (cue.act) {
    case Act::kPress: h.PressKey(cue.key); break;
    case Act::kRelease: h.ReleaseKey(cue.key); break;
    case Act::kTap: h.TapKey(cue.key); break;
    case Act::kLoosenSpike:
    case Act::kShootSpike: ShootSpikeFromBelow(h); break;
    case Act::kThrowAtPlayerTwo: ThrowAtPlayerTwo(h); break;
  }
}

/// With a reference, the run stops at the first frame that differs from it.
MatchRun PlayMatch(std::uint32_t seed, const MatchRun* reference = nullptr) {
  // No pixels are compared: the null back end runs the match without drawing it.
  GameHarness h{Backend::kNull};
  h.engine().random.Seed(seed);
  MatchRun run;
  match::StartMatch(h, kNewLevel1, "Rooster", "Tiger");
  if (testing::Test::HasFatalFailure()) return run;
  match::WaitForCountdown(h);
  GameObject* spike = Named(h, "SpikeFactory", "Spike0");
  int pattern = CurrentBuffPatterns().current;
  int hits = CurrentCollisionState().hitCount1 + CurrentCollisionState().hitCount2;
  for (int frame = 0; frame < kFrames; ++frame) {
    for (const Cue& cue : kScript) {
      if (cue.frame == frame) Perform(h, cue);
    }
    h.Step();
    run.hashes.push_back(HashFrame(h));
    if (reference && run.hashes.back() != reference->hashes.at(run.hashes.size() - 1)) break;
    if (spike && spike->scale.x > 1.0f) run.exploded = true;
    const int nowHits = CurrentCollisionState().hitCount1 + CurrentCollisionState().hitCount2;
    if (nowHits > hits) run.hits += nowHits - hits;
    hits = nowHits;
    if (CurrentBuffPatterns().current != pattern) ++run.patternChanges;
    pattern = CurrentBuffPatterns().current;
  }
  return run;
}

/// The first frame whose hashes differ, or -1.
int FirstDifference(const MatchRun& a, const MatchRun& b) {
  for (std::size_t i = 0; i < a.hashes.size() && i < b.hashes.size(); ++i) {
    if (a.hashes[i] != b.hashes[i]) return static_cast<int>(i);
  }
  return a.hashes.size() == b.hashes.size() ? -1 : static_cast<int>(a.hashes.size());
}

TEST(SameSeedTest, OneSeedAndOneScriptGiveTheSameMatchFrameForFrame) {
  const MatchRun first = PlayMatch(20261223u);
  ASSERT_EQ(first.hashes.size(), static_cast<std::size_t>(kFrames));
  EXPECT_TRUE(first.exploded) << "the spike was shot loose, landed and exploded";
  EXPECT_GE(first.hits, 2);
  EXPECT_GE(first.patternChanges, 1);

  const MatchRun again = PlayMatch(20261223u);
  EXPECT_EQ(FirstDifference(first, again), -1);

  const MatchRun other = PlayMatch(7u, &first);
  EXPECT_NE(FirstDifference(first, other), -1) << "the seed decides the random draws";
}

}  // namespace
