/*
 * Checks how a single body moves and answers messages, without any collision rule in play. Most
 * tests take a free body from the fixture, set its velocity or send it a message, and then either
 * call Integrate directly or run a whole world frame, which integrates twice. Settings and level
 * flags live in the world and its engine, so a test changes them before it integrates. The later
 * tests cover setup: flags, boxes and prototypes.
 */
#include "physics/Body.h"

#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsWorld.h"

namespace {

class BodyTest : public ::testing::Test {
 protected:
  // Gravity would add vertical speed on each integration, so tests that compare exact velocities
  // switch it off first.
  void NoGravity() { world.physics->settings.gravity = Vec3{}; }

  /// A free body (neither grounded nor frozen) with mass 1.
  Body* FreeBody(Vec3 position = {}) {
    // A projectile with mass starts neither grounded nor frozen. Type 2, used further down, starts
    // grounded even with mass 1.
    GameObject* object = world.Make(OBJECT_PROJECTILE, position, {0.5f, 0.5f, 0.0f});
    return PhysicsWorld::Attach(object, 1.0f);
  }

  // gtest builds a new fixture for each test, so settings changed in one test do not reach the
  // next.
  PhysicsWorld world;
};

// Damping is the share of velocity left after a whole second, so one step multiplies by 0.2 to the
// power of the step. For 1/60 s that is 0.97353, and 10 becomes 9.7353.
TEST_F(BodyTest, DampingOverOneSixtiethKeepsThatShareOfTheVelocity) {
  NoGravity();
  Body* body = FreeBody();
  body->SetVelocity({10.0f, 0.0f, 0.0f});
  body->Integrate(kFrame);
  EXPECT_NEAR(body->velocity.x / 10.0f, 0.97353f, 1e-5f);
  const float expected = static_cast<float>(std::pow(0.2, static_cast<double>(kFrame))) * 10.0f;
  EXPECT_FLOAT_EQ(body->velocity.x, expected);
}

// The limit is compared with x² + y²: 64 + 64 = 128 is over 100. The speed 11.314 is then scaled
// to 10, a factor of 0.8839, which gives 7.071 for x and y. The same factor also applies to z, so
// 2 becomes 1.768.
TEST_F(BodyTest, SpeedOverTheLimitIsScaledToTheCap) {
  NoGravity();
  world.physics->settings.velocitySquare = 100.0f;
  world.physics->settings.velocityCap = 10.0f;
  Body* body = FreeBody();
  // Damping 1 leaves the velocity alone, so that only the cap can change it.
  body->damping = 1.0f;
  body->SetVelocity({8.0f, 8.0f, 2.0f});
  body->Integrate(kFrame);
  EXPECT_NEAR(body->velocity.x, 7.071f, 1e-3f);
  EXPECT_NEAR(body->velocity.y, 7.071f, 1e-3f);
  EXPECT_NEAR(body->velocity.z, 1.768f, 1e-3f);
}

TEST_F(BodyTest, SpeedUnderTheLimitIsKept) {
  NoGravity();
  world.physics->settings.velocitySquare = 100.0f;
  world.physics->settings.velocityCap = 10.0f;
  Body* body = FreeBody();
  body->damping = 1.0f;
  // 36 + 49 = 85 stays below 100, so nothing is scaled; counting z as well would add 2500.
  body->SetVelocity({6.0f, 7.0f, 50.0f});  // z does not count toward the limit
  body->Integrate(kFrame);
  EXPECT_EQ(body->velocity, (Vec3{6.0f, 7.0f, 50.0f}));
}

// 3e20 squared is 9e40, while a float ends near 3.4e38, so a length computed in float would be
// infinite and the scale factor zero. The components stand 3 to 4, which at speed 10 must give 6
// and -8.
TEST_F(BodyTest, ASpeedWhoseSquareOverflowsIsStillScaledAlongItsDirection) {
  NoGravity();
  world.physics->settings.velocitySquare = 100.0f;
  world.physics->settings.velocityCap = 10.0f;
  Body* body = FreeBody();
  body->damping = 1.0f;
  body->SetVelocity({3e20f, -4e20f, 0.0f});  // vx^2 + vy^2 is beyond float range
  body->Integrate(kFrame);
  EXPECT_NEAR(body->velocity.x, 6.0f, 1e-4f);
  EXPECT_NEAR(body->velocity.y, -8.0f, 1e-4f);
}

// With a limit of -1 even a speed of 0 counts as too fast, and scaling by cap over length would
// then divide by zero.
TEST_F(BodyTest, ANegativeLimitFromABrokenFileDoesNotTurnARestingBodyIntoNaN) {
  NoGravity();
  world.physics->settings.velocitySquare = -1.0f;
  Body* body = FreeBody();
  body->Integrate(kFrame);
  EXPECT_EQ(body->velocity, (Vec3{}));
}

// The x position goes from 1 to 1 + 6 * 0.5 = 4, while y stays at 2 despite a vertical speed of 3.
// Velocity and force come out unchanged: on the ground neither damping nor the pending push is
// applied.
TEST_F(BodyTest, GroundedBodyMovesOnlyAlongXAndKeepsItsForce) {
  GameObject* crate = world.Make(2, {1.0f, 2.0f, 0.0f});
  Body* body = PhysicsWorld::Attach(crate, 1.0f);
  ASSERT_TRUE(body->grounded);
  body->SetVelocity({6.0f, 3.0f, 0.0f});
  SendVec3 push(MSG_BODY_PUSH_RIGHT, {4.0f, 0.0f, 0.0f});
  body->HandleMessage(&push);
  body->Integrate(0.5f);
  EXPECT_FLOAT_EQ(body->position.x, 4.0f);
  EXPECT_FLOAT_EQ(body->position.y, 2.0f);
  EXPECT_EQ(body->velocity, (Vec3{6.0f, 3.0f, 0.0f}));
  EXPECT_EQ(body->force, (Vec3{4.0f, 0.0f, 0.0f}));
  EXPECT_EQ(body->previousPosition, (Vec3{1.0f, 2.0f, 0.0f}));
}

TEST_F(BodyTest, MassZeroBodyIsFrozenUntilItIsGivenAVelocity) {
  GameObject* projectile = world.Make<Projectiles>(OBJECT_PROJECTILE, {0.0f, 0.0f, 0.0f});
  Body* body = PhysicsWorld::Attach(projectile, 0.0f);
  ASSERT_TRUE(body->frozen);
  SendVec3 push(MSG_BODY_PUSH_LEFT, {-50.0f, 0.0f, 0.0f});
  body->HandleMessage(&push);
  // The push alone must not wake a frozen body, however many frames pass.
  for (int i = 0; i < 10; ++i) world.Frame();
  EXPECT_EQ(projectile->position, (Vec3{}));

  // Setting a velocity is what clears the frozen flag, and from then on gravity acts even though
  // the mass is still zero.
  SendVec3 launch(MSG_BODY_SET_VELOCITY, {3.0f, 0.0f, 0.0f});
  body->HandleMessage(&launch);
  EXPECT_FALSE(body->frozen);
  world.Frame();
  // Under its velocity, gravity and damping only: the force has no effect without mass.
  EXPECT_GT(projectile->position.x, 0.0f);
  EXPECT_LT(body->velocity.y, 0.0f);
  EXPECT_GT(body->velocity.x, 0.0f);
}

// A frame damps the velocity twice, hence keep squared, but the position advances by one step.
TEST_F(BodyTest, TwoIntegrationsPerFrameButOneMove) {
  NoGravity();
  Body* body = FreeBody();
  body->SetVelocity({6.0f, 0.0f, 0.0f});
  world.Frame();
  const double keep = std::pow(0.2, static_cast<double>(kFrame));
  EXPECT_NEAR(body->velocity.x, 6.0 * keep * keep, 1e-4);
  // The object manager's integration moved a copy that was thrown away; the physics step's
  // integration moved once, with the velocity after the first damping.
  EXPECT_NEAR(body->owner->position.x, 6.0 * keep * kFrame, 1e-5);
}

// 60 / 1 * 1/60 = 1. If the force survived the first of the frame's two integrations, the result
// would be 2, so it has to be cleared once used.
TEST_F(BodyTest, AForceSentBeforeTheFrameActsOnce) {
  NoGravity();
  Body* body = FreeBody();
  body->damping = 1.0f;
  SendVec3 push(MSG_BODY_PUSH_RIGHT, {60.0f, 0.0f, 0.0f});
  body->HandleMessage(&push);
  world.Frame();
  EXPECT_FLOAT_EQ(body->velocity.x, 1.0f);
  EXPECT_EQ(body->force, (Vec3{}));
}

// An acceleration of -30 over 0.1 s gives the expected -3.
TEST_F(BodyTest, UnderwaterGravityIsHalfAgainAsStrong) {
  Body* body = FreeBody();
  body->damping = 1.0f;
  CurrentLevelTheme().underwater = true;
  body->Integrate(0.1f);
  EXPECT_FLOAT_EQ(body->gravity.y, -30.0f);
  EXPECT_FLOAT_EQ(body->acceleration.y, -30.0f);
  EXPECT_FLOAT_EQ(body->velocity.y, -3.0f);
}

// With no force sent, the speed still grows: 2 + 2.4 * 0.5 = 3.2 after half a second.
TEST_F(BodyTest, OnIceAMovingBodyPushesItselfAlong) {
  NoGravity();
  Body* body = FreeBody();
  body->damping = 1.0f;
  CurrentLevelTheme().winter = true;
  body->SetVelocity({2.0f, 0.0f, 0.0f});
  body->Integrate(0.5f);
  EXPECT_FLOAT_EQ(body->velocity.x, 2.0f + 2.4f * 0.5f);
}

// One row per message that adds to the force; setsJump marks the one that also takes the body off
// the ground.
struct MessageCase {
  const char* what;
  std::int32_t id;
  bool setsJump;
};

TEST_F(BodyTest, ForceMessagesAddUp) {
  const MessageCase cases[] = {
      {"push down", MSG_BODY_PUSH_DOWN, false},
      {"push left", MSG_BODY_PUSH_LEFT, false},
      {"push right", MSG_BODY_PUSH_RIGHT, false},
      {"jump", MSG_BODY_JUMP, true},
  };
  for (const MessageCase& c : cases) {
    Body* body = FreeBody();
    // The body starts on the ground so that a jump clearing the flag shows up, and so does a push
    // that wrongly clears it.
    body->grounded = true;
    SendVec3 first(c.id, {1.0f, 2.0f, 0.0f});
    SendVec3 second(c.id, {1.0f, 2.0f, 0.0f});
    body->HandleMessage(&first);
    body->HandleMessage(&second);
    EXPECT_EQ(body->force, (Vec3{2.0f, 4.0f, 0.0f})) << c.what;
    EXPECT_EQ(body->jumping, c.setsJump) << c.what;
    EXPECT_EQ(body->grounded, !c.setsJump) << c.what;
  }
}

// A plain Message carries no vector, so the handler must check the payload's type before reading
// it. The message is handed back either way, and null comes back as null.
TEST_F(BodyTest, AMessageWithTheWrongPayloadIsIgnored) {
  Body* body = FreeBody();
  Message bare(MSG_BODY_JUMP);
  EXPECT_EQ(body->HandleMessage(&bare), &bare);
  Message bareVelocity(MSG_BODY_SET_VELOCITY);
  body->HandleMessage(&bareVelocity);
  EXPECT_FALSE(body->jumping);
  EXPECT_EQ(body->HandleMessage(nullptr), nullptr);
}

TEST_F(BodyTest, PauseIsStored) {
  Body* body = FreeBody();
  SendInt pause(MSG_SET_PAUSE, 1);
  body->HandleMessage(&pause);
  EXPECT_EQ(body->paused, 1);
}

// The object, the body and the box must all take the new position; the scale returns to 0.5 and
// both scaling flags clear, which lets the next flight be scaled again.
TEST_F(BodyTest, PuttingAProjectileInHandResetsItsSizeAndScaling) {
  auto* projectile = world.Make<Projectiles>(OBJECT_PROJECTILE, {}, {2.0f, 2.0f, 0.0f});
  Body* body = PhysicsWorld::Attach(projectile, 1.0f);
  projectile->scaledUp = true;
  projectile->scaledDown = true;
  SetVec3 inHand(MSG_BODY_SET, {3.0f, 4.0f, 0.0f});
  body->HandleMessage(&inHand);
  EXPECT_FALSE(projectile->scaledUp);
  EXPECT_FALSE(projectile->scaledDown);
  EXPECT_EQ(projectile->scale, (Vec3{0.5f, 0.5f, 0.0f}));
  EXPECT_EQ(projectile->position, (Vec3{3.0f, 4.0f, 0.0f}));
  EXPECT_EQ(body->position, (Vec3{3.0f, 4.0f, 0.0f}));
  EXPECT_EQ(body->shape->GetCenter(), (Vec3{3.0f, 4.0f, 0.0f}));
}

// Expected state after Attach for one kind of object and mass.
struct InitCase {
  const char* what;
  std::int32_t type;
  float mass;
  bool grounded;
  bool frozen;
  float friction;
  Vec3 halfExtents;  // object scale (2, 3, 0)
};

// Half extents are half the scale, (2, 3) giving (1, 1.5), except that the character's half width
// is 0.375. Zero or negative mass freezes the body and gives an inverse mass of 0, which avoids a
// division by zero.
TEST_F(BodyTest, InitializeSetsFlagsAndBoxByKind) {
  const InitCase cases[] = {
      {"character", OBJECT_TIGER, 1.0f, false, false, 0.0f, {0.375f, 1.5f, 0.0f}},
      {"projectile", OBJECT_PROJECTILE, 1.0f, false, false, 0.0f, {1.0f, 1.5f, 0.0f}},
      {"platform", OBJECT_PLATFORM, 0.0f, true, true, 0.3f, {1.0f, 1.5f, 0.0f}},
      {"spike", OBJECT_SPIKE, 2.0f, true, false, 0.0f, {1.0f, 1.5f, 0.0f}},
      {"negative mass", OBJECT_HEALTH, -1.0f, true, true, 0.0f, {1.0f, 1.5f, 0.0f}},
  };
  for (const InitCase& c : cases) {
    GameObject* object = world.Make(c.type, {1.0f, 2.0f, 0.0f}, {2.0f, 3.0f, 0.0f});
    // Nonzero counts are planted because attaching a body has to clear them. A test that needs hit
    // counts must therefore set them after its last Attach.
    CurrentCollisionState().hitCount1 = 4;
    CurrentCollisionState().hitCount2 = 5;
    Body* body = PhysicsWorld::Attach(object, c.mass);
    EXPECT_EQ(body->grounded, c.grounded) << c.what;
    EXPECT_EQ(body->frozen, c.frozen) << c.what;
    EXPECT_FLOAT_EQ(body->friction, c.friction) << c.what;
    EXPECT_EQ(body->shape->halfExtents, c.halfExtents) << c.what;
    EXPECT_EQ(body->shape->GetCenter(), object->position) << c.what;
    EXPECT_EQ(body->spawnPosition, object->position) << c.what;
    // The body points at the object's own position rather than holding a copy, so the object has
    // to outlive it.
    EXPECT_EQ(body->ownerPosition, &object->position) << c.what;
    EXPECT_FLOAT_EQ(body->inverseMass, c.mass > 0.0f ? 1.0f / c.mass : 0.0f) << c.what;
    EXPECT_EQ(CurrentCollisionState().hitCount1, 0) << c.what;
    EXPECT_EQ(CurrentCollisionState().hitCount2, 0) << c.what;
    EXPECT_EQ(world.physics->bodies.back(), body) << c.what;
  }
}

TEST_F(BodyTest, PrototypeSlotsGiveMassAndDamping) {
  GameComponent* prototype = FindPrototype("Body");
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(prototype->GetName(), "Body");
  GameObject* object = world.Make(2, {});
  // The prototype returns new objects that the caller owns, hence the unique_ptr. CreateWithMass
  // also sets damping to 0.2, while Create leaves mass and damping at 0.
  std::unique_ptr<Body> withMass(static_cast<Body*>(prototype->CreateWithMass(object, 3.0f)));
  std::unique_ptr<Body> plain(static_cast<Body*>(prototype->Create(object)));
  EXPECT_EQ(withMass->owner, object);
  EXPECT_FLOAT_EQ(withMass->mass, 3.0f);
  EXPECT_FLOAT_EQ(withMass->damping, 0.2f);
  EXPECT_FLOAT_EQ(plain->mass, 0.0f);
  EXPECT_FLOAT_EQ(plain->damping, 0.0f);
}

TEST_F(BodyTest, UpdateBeforeInitializeDoesNothingHarmful) {
  GameObject* object = world.Make(2, {1.0f, 1.0f, 0.0f});
  // This body skips Attach, so Update must cope first with no owner and then with an owner but no
  // box, leaving the object where it is.
  Body body;
  body.Update(kFrame);  // no owner
  body.owner = object;
  body.Update(kFrame);  // no box yet
  EXPECT_EQ(object->position, (Vec3{1.0f, 1.0f, 0.0f}));
}

}  // namespace
