/*
 * Covers the throwing of projectiles, first as plain calculations on a ShooterState and then
 * through ProjectileShooter components in a small world. A shooter claims up to three projectiles
 * when initialized; its updates keep those in hand on the circling aim point, charge while a key
 * is held and throw on its release. Throw power, aim angle and circling speed sit in shared state
 * indexed by player, not in the component, so loops that build a new shooter reset that state and
 * the claims first. Recorders for bodies, sounds and the projectile bar make the results visible.
 */
#include "gameplay/ProjectileShooter.h"

#include <gtest/gtest.h>

#include <cmath>

#include "GameplayWorld.h"

namespace {

// A fresh state starts at angle 0.05 with a rate of 0.1, so one step gives -0.05 facing right and
// 0.15 facing left. The offset is rotated by the new angle and then added to the shooter's
// position, which keeps the aim point at a constant distance of 0.75 times the root of 2, about
// 1.06.
TEST(ProjectileAim, CirclesThePlayerClockwiseWhileFacingRight) {
  struct Case {
    bool facingRight;
    float angleAfter;
  };
  const Case cases[] = {{true, 0.05f - 0.1f}, {false, 0.05f + 0.1f}};
  for (const Case& c : cases) {
    ShooterState state;
    state.aimOffset = {0.75f, 0.75f, 0.0f};
    state.shooterPosition = {2.0f, -3.0f, 0.5f};
    const Vec3 aim = AdvanceAim(state, c.facingRight);
    EXPECT_FLOAT_EQ(state.aimAngle, c.angleAfter);
    const float co = std::cos(c.angleAfter);
    const float si = std::sin(c.angleAfter);
    EXPECT_FLOAT_EQ(aim.x, co * 0.75f - si * 0.75f + 2.0f);
    EXPECT_FLOAT_EQ(aim.y, si * 0.75f + co * 0.75f - 3.0f);
    EXPECT_FLOAT_EQ(aim.z, 0.5f);
    EXPECT_NEAR(std::hypot(aim.x - 2.0f, aim.y + 3.0f), 0.75f * std::sqrt(2.0f), 1e-5f);
  }
}

TEST(ProjectileAim, ChargingStopsAtItsLimits) {
  ShooterState state;
  state.throwPower = kThrowPowerAfterThrow;
  state.aimRate = kAimRateAfterThrow;
  // The circling slows to its limit after 24 updates; the power needs 78 to reach its own.
  for (int update = 1; update <= 100; ++update) {
    Charge(state);
    if (update == 10) {
      EXPECT_NEAR(state.throwPower, 0.25f, 1e-5f);
      EXPECT_NEAR(state.aimRate, 0.07f, 1e-5f);
    }
    if (update == 24) {
      EXPECT_FLOAT_EQ(state.aimRate, 0.03f);
    }
    if (update == 55) {
      EXPECT_NEAR(state.throwPower, 1.15f, 1e-4f);
    }
    if (update == 77) {
      EXPECT_LT(state.throwPower, 1.6f);
    }
  }
  EXPECT_FLOAT_EQ(state.throwPower, 1.6f);
  EXPECT_FLOAT_EQ(state.aimRate, 0.03f);
}

// The vertical offset is added to the aim direction before scaling: x is 0.5 * 1.5 * 1.6 * 50 = 60
// and y is (1 + 0.5) * 1.5 * 50 = 112.5, with no factor of 1.6.
TEST(ProjectileAim, PowerScalesOnlyTheHorizontalSpeed) {
  ShooterState state;
  state.shooterPosition = {1.0f, 1.0f, 0.0f};
  state.aimPoint = {1.5f, 2.0f, 0.0f};
  state.throwPower = 1.6f;
  const Vec3 v = ThrowVelocity(state, 1.5f, 0.5f);
  EXPECT_FLOAT_EQ(v.x, 0.5f * 1.5f * 1.6f * 50.0f);
  EXPECT_FLOAT_EQ(v.y, (1.0f + 0.5f) * 1.5f * 50.0f);
  EXPECT_FLOAT_EQ(v.z, 0.0f);
}

// Six projectiles are enough for two full hands of three. They must be in the world before a
// shooter is made, since Initialize does the claiming, and their order in the lists here is the
// order in which they are claimed.
class ProjectileShooterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int i = 0; i < 6; ++i) {
      Projectiles* p = world.objects->Add<Projectiles>("ProjectilesFactory", OBJECT_PROJECTILE);
      bodies.push_back(GameplayWorld::Attach(p, COMPONENT_BODY, new BodyRecorder()));
      projectiles.push_back(p);
    }
  }

  ProjectileShooter* MakeShooter(Player* player) {
    auto* shooter = GameplayWorld::Attach(player, COMPONENT_PROJECTILE_SHOOTER,
                                          new ProjectileShooter());
    shooter->Initialize();
    return shooter;
  }

  /// Holds the key for n updates, then releases it and runs one more update.
  void HoldAndRelease(ProjectileShooter* shooter, std::uint8_t key, int n) {
    world.Press(key);
    for (int i = 0; i < n; ++i) shooter->Update(kFrame);
    world.Release(key);
    // The throw happens in the update that finds the key up, so without this one the charge would
    // stay pending.
    shooter->Update(kFrame);
  }

  int InFlight() const {
    int n = 0;
    // The flag counts as 0 or 1, and the total covers the projectiles of both players.
    for (Projectiles* p : projectiles) n += p->active;
    return n;
  }

  GameplayWorld world;
  std::vector<Projectiles*> projectiles;
  std::vector<BodyRecorder*> bodies;
};

// Claiming also stops a projectile, which is why a body has one recorded velocity, zero, before
// any throw.
TEST_F(ProjectileShooterTest, EachShooterClaimsThreeAndStopsThem) {
  ProjectileShooter* one = MakeShooter(world.AddPlayer(0));
  ProjectileShooter* two = MakeShooter(world.AddPlayer(1));
  ASSERT_EQ(one->projectiles.size(), 3u);
  ASSERT_EQ(two->projectiles.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(one->projectiles[i], projectiles[i]);
    EXPECT_EQ(two->projectiles[i], projectiles[i + 3]);
  }
  for (BodyRecorder* body : bodies) {
    ASSERT_EQ(body->velocities.size(), 1u);
    EXPECT_EQ(body->velocities[0], Vec3(0, 0, 0));
  }
  // A third shooter finds nothing left: it reports all three in flight and never throws.
  ProjectileShooter* three = MakeShooter(world.AddPlayer(2));
  EXPECT_TRUE(three->projectiles.empty());
  HoldAndRelease(three, 'Y', 5);
  // The bar frame is three minus the number in hand, so an empty list reads the same as three
  // projectiles in flight.
  EXPECT_EQ(world.graphics->bars.back().frame, 3);
  EXPECT_TRUE(world.sound->ids.empty());
}

TEST_F(ProjectileShooterTest, ProjectilesInHandSitOnTheAimingPoint) {
  Player* player = world.AddPlayer(0, {2.0f, 1.0f, 0.0f});
  ProjectileShooter* shooter = MakeShooter(player);
  shooter->Update(kFrame);
  const Vec3 aim = CurrentShooterStates().players[0].aimPoint;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(bodies[i]->placements.size(), 1u);
    EXPECT_EQ(bodies[i]->placements[0], aim);
  }
  // The last projectile in hand is the current one, and it is the next to be thrown.
  EXPECT_EQ(shooter->current, projectiles[2]);
  ASSERT_EQ(world.graphics->bars.size(), 1u);
  EXPECT_EQ(world.graphics->bars[0].id, MSG_LOWER_PROJ_BAR);
  EXPECT_EQ(world.graphics->bars[0].player, 0);
  EXPECT_EQ(world.graphics->bars[0].frame, 0);
}

TEST_F(ProjectileShooterTest, ChargedThrowsUntilTheHandIsEmpty) {
  Player* player = world.AddPlayer(0);
  ProjectileShooter* shooter = MakeShooter(player);
  // The first throw of the program needs a press first: nothing happens without one.
  shooter->Update(kFrame);
  EXPECT_EQ(InFlight(), 0);

  HoldAndRelease(shooter, 'Y', 55);
  EXPECT_EQ(InFlight(), 1);
  EXPECT_TRUE(projectiles[2]->active) << "the last one in hand goes first";
  const Vec3 v = bodies[2]->velocities.back();
  EXPECT_NE(v.x, 0.0f);
  EXPECT_EQ(world.sound->ids, std::vector<std::int32_t>{MSG_SFX_SHOOT});
  // A throw puts power and circling speed back to their starting values, so the next hold charges
  // from 0.05 again instead of from the 55 updates before.
  EXPECT_FLOAT_EQ(CurrentShooterStates().players[0].throwPower, 0.05f);
  EXPECT_FLOAT_EQ(CurrentShooterStates().players[0].aimRate, 0.1f);

  HoldAndRelease(shooter, 'Y', 3);
  HoldAndRelease(shooter, 'Y', 3);
  EXPECT_EQ(InFlight(), 3);
  shooter->Update(kFrame);
  EXPECT_EQ(world.graphics->bars.back().frame, 3);
  EXPECT_EQ(world.sound->Count(MSG_SFX_SHOOT), 3);

  // With nothing in hand a release throws nothing and plays nothing ...
  HoldAndRelease(shooter, 'Y', 3);
  EXPECT_EQ(world.sound->Count(MSG_SFX_SHOOT), 3);
  // ... and a projectile that comes back later stays in the hand.
  projectiles[0]->active = false;
  for (int i = 0; i < 10; ++i) shooter->Update(kFrame);
  EXPECT_FALSE(projectiles[0]->active);
  EXPECT_EQ(world.sound->Count(MSG_SFX_SHOOT), 3);
}

// The projectiles leave from the last to the first, with vertical offsets 0, 0.5 and -0.5 in that
// order. With 0 and 1 already in flight only projectile 2 is left, and it flies straight along the
// aim.
TEST_F(ProjectileShooterTest, SpreadThrowSendsEveryProjectileInHand) {
  struct Case {
    int alreadyInFlight;
    std::vector<float> verticalOffsets;
  };
  const Case cases[] = {{0, {0.0f, 0.5f, -0.5f}}, {2, {0.0f}}};
  for (const Case& c : cases) {
    ResetShooterState();
    // Claims have to be given back by hand: otherwise the second case's shooter would get
    // projectiles 3 to 5 while the checks look at 0 to 2.
    for (Projectiles* p : projectiles) p->claimed = p->active = false;
    for (BodyRecorder* b : bodies) b->velocities.clear();
    world.sound->ids.clear();
    ProjectileShooter* shooter = MakeShooter(world.AddPlayer(0, {0.0f, 0.0f, 0.0f}));
    // Initialize has just recorded a zero velocity for the claimed bodies; clearing it leaves the
    // throw as the only entry.
    for (BodyRecorder* b : bodies) b->velocities.clear();
    for (int i = 0; i < c.alreadyInFlight; ++i) projectiles[i]->active = true;

    world.Press('T');
    for (int i = 0; i < 20; ++i) shooter->Update(kFrame);
    world.Release('T');
    // This is a copy taken before the release, because the throw resets the power in the shared
    // state and the speed could not be worked out from it afterwards.
    const ShooterState before = CurrentShooterStates().players[0];
    shooter->Update(kFrame);

    // The aim moved once more in the release update; recompute it from the state before.
    ShooterState expected = before;
    AdvanceAim(expected, false);
    std::vector<float> offsets;
    for (int i = 2; i >= c.alreadyInFlight; --i) {
      ASSERT_EQ(bodies[i]->velocities.size(), 1u) << "projectile " << i;
      const Vec3 v = bodies[i]->velocities[0];
      EXPECT_FLOAT_EQ(v.x, ThrowVelocity(expected, 1.3f, 0.0f).x);
      // This undoes the vertical formula: dividing by 1.3 * 50 = 65 and taking off the aim
      // direction leaves the offset, so an offset of 0.5 shows up as 32.5 of extra speed.
      offsets.push_back(v.y / (1.3f * 50.0f) - (expected.aimPoint.y - expected.shooterPosition.y));
    }
    ASSERT_EQ(offsets.size(), c.verticalOffsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      EXPECT_NEAR(offsets[i], c.verticalOffsets[i], 1e-4f);
    }
    // The spread plays one sound for the whole throw, not one per projectile.
    EXPECT_EQ(world.sound->Count(MSG_SFX_SHOOT), 1);
    EXPECT_FLOAT_EQ(CurrentShooterStates().players[0].throwPower, 0.05f);
    shooter->owner->destroyMark = true;
    // The next case hands the same projectiles to a new shooter, so the old one must no longer
    // list them.
    shooter->projectiles.clear();
  }
}

TEST_F(ProjectileShooterTest, AReleaseWithTheHandEmptyIsNotKeptForLater) {
  // Both throws: a release with nothing in hand ends the charge, so a projectile that comes back
  // afterwards stays in the hand until the key is pressed again.
  for (std::uint8_t key : {std::uint8_t('Y'), std::uint8_t('T')}) {
    ResetShooterState();
    for (Projectiles* p : projectiles) p->claimed = p->active = false;
    world.sound->ids.clear();
    ProjectileShooter* shooter = MakeShooter(world.AddPlayer(0));
    for (int i = 0; i < 3; ++i) projectiles[i]->active = true;
    HoldAndRelease(shooter, key, 10);
    // The power is back at 0.05 although nothing was thrown, which shows that the release itself
    // ended the charge.
    EXPECT_FLOAT_EQ(CurrentShooterStates().players[0].throwPower, 0.05f) << key;
    projectiles[1]->active = false;
    for (int i = 0; i < 10; ++i) shooter->Update(kFrame);
    EXPECT_FALSE(projectiles[1]->active) << key;
    EXPECT_EQ(world.sound->Count(MSG_SFX_SHOOT), 0) << key;
    shooter->owner->destroyMark = true;
    shooter->projectiles.clear();
  }
}

TEST_F(ProjectileShooterTest, NothingHappensWhileTheCountdownIsShown) {
  ProjectileShooter* shooter = MakeShooter(world.AddPlayer(0));
  CurrentGameFlags().countdownActive = CurrentGameFlags().countdownShowing = true;
  world.Press('Y');
  for (int i = 0; i < 10; ++i) shooter->Update(kFrame);
  EXPECT_TRUE(world.graphics->bars.empty());
  for (BodyRecorder* body : bodies) EXPECT_TRUE(body->placements.empty());
  // The angle is still at its starting value, so the aim does not circle during the countdown
  // either.
  EXPECT_FLOAT_EQ(CurrentShooterStates().players[0].aimAngle, 0.05f);

  // When the countdown ends a key still held starts charging.
  CurrentGameFlags().countdownActive = CurrentGameFlags().countdownShowing = false;
  shooter->Update(kFrame);
  // One charge on top of the starting power of 0.5 gives 0.52; the ten updates during the
  // countdown added nothing.
  EXPECT_FLOAT_EQ(CurrentShooterStates().players[0].throwPower, 0.52f);
  EXPECT_FALSE(CurrentShooterStates().players[0].chargedDone);
}

// Player 1's shooter is made first only to claim projectiles 0 to 2, which leaves 3 to 5 to player
// 2 and makes 5 the first to fly. Y must not start a charge for player 2, so chargedDone is still
// set after it.
TEST_F(ProjectileShooterTest, PlayerTwoThrowsWithKAndStartsOnTheOtherSide) {
  ProjectileShooter* one = MakeShooter(world.AddPlayer(0));
  ProjectileShooter* two = MakeShooter(world.AddPlayer(1));
  world.Press('Y');
  two->Update(kFrame);
  world.Release('Y');
  EXPECT_TRUE(CurrentShooterStates().players[1].chargedDone);
  HoldAndRelease(two, 'K', 4);
  EXPECT_TRUE(projectiles[5]->active);
  EXPECT_FALSE(projectiles[2]->active);
  EXPECT_EQ(world.graphics->bars.back().player, 1);
  EXPECT_LT(CurrentShooterStates().players[1].aimPoint.y, 0.0f);
  (void)one;
}

TEST_F(ProjectileShooterTest, AProjectileRemovedFromTheWorldIsForgotten) {
  ProjectileShooter* shooter = MakeShooter(world.AddPlayer(0));
  ObjectList* list = world.objects->map["ProjectilesFactory"];
  list->erase(list->begin() + 2);
  // The shooter still holds this pointer until its next update drops whatever is no longer in the
  // world's list. The fixture's own list keeps it as well, so InFlight must not be called after
  // this.
  delete projectiles[2];
  shooter->Update(kFrame);
  EXPECT_EQ(shooter->projectiles.size(), 2u);
  EXPECT_EQ(shooter->current, projectiles[1]);
}

}  // namespace

namespace {

// Player indexes 2 and 3 give the numbers 1 and 2 in the names; the last digit counts the
// projectiles within a hand from 0.
TEST_F(ProjectileShooterTest, ClaimedProjectilesCarryTheirPlayersTrailName) {
  MakeShooter(world.AddPlayer(2));
  MakeShooter(world.AddPlayer(3));
  const char* expected[] = {"Proj_1_0", "Proj_1_1", "Proj_1_2", "Proj_2_0", "Proj_2_1", "Proj_2_2"};
  for (int i = 0; i < 6; ++i) EXPECT_EQ(projectiles[i]->name, expected[i]);
}

}  // namespace

namespace {

TEST_F(ProjectileShooterTest, PlayerTwosPadThrowsChargedWithTheTriggerAndSpreadWithB) {
  ProjectileShooter* shooter = MakeShooter(world.AddPlayer(1));
  Gamepad& pad = CurrentInput().pads[1];
  const int b = static_cast<int>(GamepadButton::B);
  pad.state.Gamepad.bRightTrigger = 255;
  // Changes to the pad reach the shooter only through a refresh, so one follows each change before
  // the next update.
  world.Refresh();
  // Setting the power by hand fixes the start of the sum: five updates lead from 0.05 to 0.15, and
  // a second charge in the same frame would show as 0.25.
  CurrentShooterStates().players[1].throwPower = 0.05f;
  for (int i = 0; i < 5; ++i) shooter->Update(kFrame);
  EXPECT_NEAR(CurrentShooterStates().players[1].throwPower, 0.05f + 5 * 0.02f, 1e-5f)
      << "one charge a frame";
  pad.state.Gamepad.bRightTrigger = 0;
  world.Refresh();
  shooter->Update(kFrame);
  EXPECT_EQ(InFlight(), 1) << "the charged throw on the release";
  pad.down[b] = 1;
  world.Refresh();
  shooter->Update(kFrame);
  pad.down[b] = 0;
  world.Refresh();
  shooter->Update(kFrame);
  EXPECT_EQ(InFlight(), 3) << "then the spread with the other two";
  EXPECT_EQ(world.sound->Count(MSG_SFX_SHOOT), 2);
}

}  // namespace
