// Whole-game runs of the fight: charged and spread throws, hits, the HP bar and the red flash,
// the end of a match, projectiles coming back, the power-ups and a spike on "NewLevel1".
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "MatchSetup.h"
#include "data/BuffPatterns.h"
#include "gameplay/BuffArt.h"
#include "gameplay/BuffGenerator.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/ProjectileShooter.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/GameObjectManager.h"
#include "objects/MatchEnd.h"
#include "physics/Collision.h"
#include "platform/VirtualKeys.h"

namespace {

constexpr int kNewLevel1 = 0;

/// Keeps the winner announcements the object manager forwards to every component.
class ResultRecorder : public GameComponent {
 public:
  void Initialize() override {}
  Message* HandleMessage(Message* message) override {
    if (message->id == MSG_PLAYER1_WINS || message->id == MSG_PLAYER2_WINS) {
      results.push_back(message->id);
    }
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return "ResultRecorder"; }
  void EditorUI(bool) override {}
  std::vector<std::int32_t> results;
};

class MatchCombatTest : public ::testing::Test {
 protected:
  void SetUp() override {
    match::StartMatch(h, kNewLevel1, "Rooster", "Tiger");
    match::WaitForCountdown(h);
    one = match::PlayerNumber(h, 0);
    two = match::PlayerNumber(h, 1);
    ASSERT_NE(one, nullptr);
    ASSERT_NE(two, nullptr);
    h.Step(40);
  }

  std::vector<Projectiles*> ProjectilesOf(int slot) {
    std::vector<Projectiles*> mine;
    for (GameObject* object : match::Group(h, "ProjectilesFactory")) {
      auto* p = dynamic_cast<Projectiles*>(object);
      if (p && p->ownerPlayer == slot) mine.push_back(p);
    }
    return mine;
  }

  int InFlight(int slot) {
    int n = 0;
    for (Projectiles* p : ProjectilesOf(slot)) n += p->active;
    return n;
  }

  /// Player 2 stands right beside player 1, inside the circle of player 1's aiming point.
  void BringPlayerTwoClose() {
    Body* body = match::BodyOf(two);
    body->SetPosition({one->position.x + 1.0f, one->position.y, 0.0f});
    body->SetVelocity({0.0f, 0.0f, 0.0f});
  }

  /// Charges 'Y' and lets go when the aiming point is inside player 2: a well-timed throw.
  /// Returns whether the hit counter of player 2 went up.
  bool TimedThrowAtPlayerTwo() {
    BringPlayerTwoClose();
    const int before = CurrentCollisionState().hitCount2;
    h.PressKey('Y');
    bool released = false;
    for (int i = 0; i < 600 && !released; ++i) {
      BringPlayerTwoClose();
      h.Step();
      const Vec3 aim = CurrentShooterStates().players[0].aimPoint;
      if (i > 5 && aim.x - one->position.x > 0.8f) {
        h.ReleaseKey('Y');
        released = true;
      }
    }
    h.Step(3);
    const int now = CurrentCollisionState().hitCount2;
    return now > before || (before == 6 && now == 0);
  }

  // Nothing here reads pixels: the null back end (sprites still change frames).
  GameHarness h{Backend::kNull};
  Player* one = nullptr;
  Player* two = nullptr;
};

TEST_F(MatchCombatTest, AChargedThrowHitsPlayerTwo) {
  ASSERT_TRUE(TimedThrowAtPlayerTwo());
  EXPECT_EQ(CurrentCollisionState().hitCount2, 1);
  EXPECT_EQ(CurrentCollisionState().hitCount1, 0);
  EXPECT_GT(match::BodyOf(two)->velocity.x, 0.0f) << "the hit pushes player 2 away";

  // The projectile is back in the hand at once: nothing of player 1's is in flight.
  h.Step();
  EXPECT_EQ(InFlight(0), 0);
  for (Projectiles* p : ProjectilesOf(0)) {
    EXPECT_NEAR(p->position.x, CurrentShooterStates().players[0].aimPoint.x, 0.2f);
  }

  Model* bar = ObjectModel(match::Group(h, "HPFactory").at(1));
  Model* sprite = ObjectModel(two);
  if (!bar || !sprite) GTEST_SKIP() << "no graphics system: the bar and the flash are not drawn";
  EXPECT_EQ(bar->currentFrame, 1u);
  EXPECT_EQ(ObjectModel(match::Group(h, "HPFactory").at(0))->currentFrame, 0u);
  EXPECT_EQ(sprite->hitFlash, 1);
}

TEST_F(MatchCombatTest, AThrowCrossesTheFloorAndHitsPlayerTwo) {
  // Both on the meadow floor (top -8), player 2 four units to the right of player 1.
  Body* body1 = match::BodyOf(one);
  Body* body2 = match::BodyOf(two);
  body1->SetPosition({-9.0f, -7.1f, 0.0f});
  body1->SetVelocity({0.0f, 0.0f, 0.0f});
  body2->SetPosition({-5.0f, -7.1f, 0.0f});
  body2->SetVelocity({0.0f, 0.0f, 0.0f});
  h.Step(20);
  ASSERT_NEAR(one->position.y, -7.1f, 0.2f);
  ASSERT_NEAR(two->position.x, -5.0f, 0.2f);

  // Charge 'Y' and let go when the aiming point is level with player 1, on its right.
  h.PressKey('Y');
  bool released = false;
  for (int i = 0; i < 600 && !released; ++i) {
    h.Step();
    const Vec3 aim = CurrentShooterStates().players[0].aimPoint;
    if (i > 5 && aim.x - one->position.x > 1.0f && std::fabs(aim.y - one->position.y) < 0.35f) {
      h.ReleaseKey('Y');
      released = true;
    }
  }
  ASSERT_TRUE(released);
  h.Step();
  ASSERT_EQ(InFlight(0), 1) << "the release throws one";
  Projectiles* thrown = nullptr;
  for (Projectiles* p : ProjectilesOf(0)) {
    if (p->active) thrown = p;
  }
  float lastX = thrown->position.x;
  int frames = 0;
  while (thrown->active && frames < 120) {
    h.Step();
    ++frames;
    if (thrown->active) {
      EXPECT_GT(thrown->position.x, lastX) << "it flies toward player 2";
      lastX = thrown->position.x;
    }
  }
  EXPECT_GE(frames, 3) << "it crossed the gap in flight, not in the hand";
  EXPECT_LT(frames, 120) << "it ended its flight";
  EXPECT_EQ(CurrentCollisionState().hitCount2, 1);
  EXPECT_EQ(CurrentCollisionState().hitCount1, 0);
  EXPECT_GT(lastX, -7.0f);

  Model* bar = ObjectModel(match::Group(h, "HPFactory").at(1));
  Model* sprite = ObjectModel(two);
  if (!bar || !sprite) GTEST_SKIP() << "no graphics system: the bar and the flash are not drawn";
  EXPECT_EQ(bar->currentFrame, 1u);
  EXPECT_EQ(sprite->hitFlash, 1);
}

TEST_F(MatchCombatTest, SevenHitsEndTheMatchWithPlayerOnesWin) {
  auto* recorder = new ResultRecorder();
  recorder->owner = one;
  ASSERT_TRUE(one->AddComponent(5, recorder));
  auto* manager = dynamic_cast<GameObjectManager*>(h.FindSystem("GameObjectManager"));
  ASSERT_NE(manager, nullptr);

  for (int hit = 1; hit <= 6; ++hit) {
    ASSERT_TRUE(TimedThrowAtPlayerTwo()) << "hit " << hit;
    EXPECT_EQ(CurrentCollisionState().hitCount2, hit);
    EXPECT_EQ(manager->resultCountdown, 0.0f);
  }
  ASSERT_TRUE(TimedThrowAtPlayerTwo()) << "hit 7";
  // The marker goes onto the loser where the last hit found it, beside player 1.
  const float lostAtX = one->position.x + 1.0f;
  // The seventh hit decides the match: the counters start again and the countdown runs.
  EXPECT_EQ(CurrentCollisionState().hitCount2, 0);
  EXPECT_GT(manager->resultCountdown, 1.9f);
  EXPECT_TRUE(CurrentMatchEnd().matchOver);
  EXPECT_TRUE(recorder->results.empty());

  int frames = 0;
  while (recorder->results.empty() && frames < 300) {
    h.Step();
    ++frames;
  }
  ASSERT_EQ(recorder->results, std::vector<std::int32_t>{MSG_PLAYER1_WINS});
  // 2.0 s from the hit, three frames of which ran in the throw helper.
  EXPECT_GE(frames, 112);
  EXPECT_LE(frames, 120);

  // The loser shows the defeated pose while the match stands paused: the game state manager
  // paused it on the deciding hit, so player 2's controller chooses no frame over it.
  auto* states = dynamic_cast<GameStateManager*>(h.FindSystem("GameStateManager"));
  ASSERT_NE(states, nullptr);
  EXPECT_TRUE(states->paused);
  Model* sprite = ObjectModel(two);
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->currentFrame, 10u) << "defeated pose";
  for (GameObject* object : match::Group(h, "LvlObjFactory")) {
    if (object->type != OBJECT_RESULT_MARKER) continue;
    EXPECT_NEAR(object->position.x, lostAtX + 0.5f, 0.3f);
    EXPECT_LT(std::fabs(object->position.y), 10.0f) << "the marker is on screen";
  }
}

TEST_F(MatchCombatTest, ASpreadThrowSendsAllThree) {
  h.PressKey('T');
  h.Step(10);
  h.ReleaseKey('T');
  h.Step();
  const std::vector<Projectiles*> mine = ProjectilesOf(0);
  ASSERT_EQ(mine.size(), 3u);
  std::set<float> upwardSpeeds;
  for (Projectiles* p : mine) {
    EXPECT_TRUE(p->active);
    upwardSpeeds.insert(match::BodyOf(p)->velocity.y);
  }
  EXPECT_EQ(upwardSpeeds.size(), 3u) << "three different heights";
  EXPECT_EQ(InFlight(1), 0);
}

TEST_F(MatchCombatTest, PlayerTwosPadTriggerThrowsChargedAndBSpreads) {
  h.AttachPad();
  const int second = h.AttachPad();
  h.Step(2);
  h.SetPadAxis(second, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 32767);
  h.Step(10);
  EXPECT_EQ(InFlight(1), 0) << "charging";
  h.SetPadAxis(second, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
  h.Step(1);
  EXPECT_EQ(InFlight(1), 1) << "the charged throw on the release";
  h.SetPadButton(second, SDL_CONTROLLER_BUTTON_B, true);
  h.Step(2);
  h.SetPadButton(second, SDL_CONTROLLER_BUTTON_B, false);
  h.Step(1);
  EXPECT_EQ(InFlight(1), 3) << "B throws the rest spread";
  EXPECT_EQ(InFlight(0), 0);
}

TEST_F(MatchCombatTest, AProjectileThatFallsOutComesBack) {
  h.PressKey('Y');
  h.Step(3);
  h.ReleaseKey('Y');
  h.Step();
  std::vector<Projectiles*> mine = ProjectilesOf(0);
  ASSERT_EQ(InFlight(0), 1);
  Projectiles* thrown = nullptr;
  for (Projectiles* p : mine) {
    if (p->active) thrown = p;
  }
  float lowest = thrown->position.y;
  int frames = 0;
  while (thrown->active && frames < 900) {
    lowest = std::min(lowest, thrown->position.y);
    h.Step();
    ++frames;
  }
  ASSERT_FALSE(thrown->active) << "still flying after 15 s";
  EXPECT_LT(lowest, -20.0f);
  h.Step();
  EXPECT_NEAR(thrown->position.x, CurrentShooterStates().players[0].aimPoint.x, 0.2f);
  EXPECT_NEAR(thrown->position.y, CurrentShooterStates().players[0].aimPoint.y, 0.2f);
}

TEST_F(MatchCombatTest, PowerUpsMoveBetweenPatternsAndChangeKind) {
  auto* generator = dynamic_cast<BuffGenerator*>(h.FindSystem("BuffGenerator"));
  ASSERT_NE(generator, nullptr);
  generator->patternTimer = 0.0f;
  generator->kindTimer = 0.0f;
  CurrentBuffTimers().patternPeriod = 10.0f;
  std::vector<GameObject*> buffs;
  for (GameObject* object : match::Group(h, "BuffFactory")) {
    if (object->type >= OBJECT_BUFF_SPEED && object->type <= OBJECT_BUFF_SCALE_DOWN) {
      buffs.push_back(object);
    }
  }
  ASSERT_EQ(buffs.size(), 11u) << "enough for the largest pattern";
  std::vector<std::int32_t> kinds;
  for (GameObject* b : buffs) kinds.push_back(b->type);

  int changes = 0;
  int kindChanges = 0;
  int pattern = CurrentBuffPatterns().current;
  for (int frame = 0; frame < 60 * 21; ++frame) {
    h.Step();
    for (std::size_t i = 0; i < buffs.size(); ++i) {
      if (buffs[i]->type != kinds[i]) ++kindChanges;
      kinds[i] = buffs[i]->type;
    }
    if (CurrentBuffPatterns().current == pattern) continue;
    ++changes;
    ASSERT_GE(CurrentBuffPatterns().current, 1);
    ASSERT_LE(CurrentBuffPatterns().current, 3);
    const std::vector<Vec3>& points = generator->patterns[CurrentBuffPatterns().current];
    for (std::size_t i = 0; i < buffs.size(); ++i) {
      const Vec3 expected = i < points.size() ? points[i] : Vec3(-50.0f, -50.0f, 0.0f);
      EXPECT_NEAR(buffs[i]->position.x, expected.x, 1e-4f);
      EXPECT_NEAR(buffs[i]->position.y, expected.y, 1e-4f);
    }
    pattern = CurrentBuffPatterns().current;
  }
  EXPECT_EQ(changes, 2);
  EXPECT_GT(kindChanges, 0);
  // Each badge shows the kind it has now.
  for (GameObject* b : buffs) {
    Model* sprite = ObjectModel(b);
    ASSERT_NE(sprite, nullptr);
    EXPECT_NE(sprite->texturePath.find(BuffKindName(b->type)), std::string::npos)
        << sprite->texturePath << " for type " << b->type;
  }
}

TEST_F(MatchCombatTest, AShotSpikeFallsLandsGrowsAndKnocksBack) {
  Spike* spike = nullptr;
  for (GameObject* object : match::Group(h, "SpikeFactory")) {
    if (object->name == "Spike0") spike = dynamic_cast<Spike*>(object);
  }
  ASSERT_NE(spike, nullptr);
  Body* spikeBody = match::BodyOf(spike);
  ASSERT_NE(spikeBody, nullptr);
  EXPECT_TRUE(spikeBody->frozen) << "it hangs";

  // The second shot is set up by hand: a projectile of player 1 placed just below the landed
  // spike, flying up into it, so that the growth meets player 2 at a known spot.
  auto shoot = [&]() {
    Projectiles* p = ProjectilesOf(0).at(0);
    Body* body = match::BodyOf(p);
    body->SetPosition({spike->position.x, spike->position.y - 0.6f, 0.0f});
    SendVec3 up(MSG_BODY_SET_VELOCITY, {0.0f, 3.0f, 0.0f});
    p->SendToComponent("Body", &up);
    p->active = true;
    h.Step(1);
  };

  // The first shot is a real throw: player 1 stands at the end of the lookout beside the log,
  // charges 'Y' to full power and lets go when the aiming point is just left of straight up.
  Body* body1 = match::BodyOf(one);
  body1->SetPosition({-5.8f, 4.4f, 0.0f});
  body1->SetVelocity({0.0f, 0.0f, 0.0f});
  h.Step(20);
  ASSERT_NEAR(one->position.y, 4.4f, 0.2f) << "standing on the lookout";
  h.PressKey('Y');
  bool released = false;
  for (int i = 0; i < 900 && !released; ++i) {
    h.Step();
    const Vec3 aim = CurrentShooterStates().players[0].aimPoint;
    const float dx = aim.x - one->position.x;
    if (i > 80 && aim.y > one->position.y && dx < -0.05f && dx > -0.25f) {
      h.ReleaseKey('Y');
      released = true;
    }
  }
  ASSERT_TRUE(released);
  h.Step();
  ASSERT_EQ(InFlight(0), 1);
  for (int i = 0; i < 90 && spikeBody->frozen; ++i) h.Step();
  EXPECT_FALSE(spikeBody->frozen) << "the throw released it";
  EXPECT_EQ(InFlight(0), 0) << "and the projectile is back in the hand";
  h.Step(90);
  EXPECT_TRUE(spikeBody->grounded) << "it has landed";
  EXPECT_FLOAT_EQ(spike->rotation, 180.0f);
  // On the ledge below it (top at -1): a platform's centre + 1.
  EXPECT_NEAR(spike->position.y, -0.5f, 0.01f);
  const float landedY = spike->position.y;
  const float spikeX = spike->position.x;

  // Player 2 stands just clear of it; shot again, the spike rises and grows into player 2, who
  // is thrown up and away.
  const int before = CurrentCollisionState().hitCount2;
  Body* body = match::BodyOf(two);
  body->SetPosition({spikeX + 1.2f, spike->position.y + 1.75f, 0.0f});
  body->SetVelocity({0.0f, 0.0f, 0.0f});
  const float startX = two->position.x;
  shoot();
  EXPECT_TRUE(spike->hit);
  EXPECT_FLOAT_EQ(spike->scale.x, 3.0f) << "x1.5 when shot, then x2";
  (void)landedY;
  EXPECT_EQ(CurrentCollisionState().hitCount2, before + 1);
  EXPECT_LE(spike->position.y, -20.0f) << "after a touch it drops out";
  h.Step(10);
  EXPECT_GT(two->position.x, startX + 2.0f);

  // Its work done, the spike goes back to hanging at the top.
  for (int i = 0; i < 300 && !(spikeBody->frozen && spike->position.y > 9.0f); ++i) h.Step();
  EXPECT_NEAR(spike->position.y, 9.5f, 0.01f);
  EXPECT_FLOAT_EQ(spike->scale.x, 1.0f);
  EXPECT_FALSE(spike->hit);
}

}  // namespace
