/*
 * Tests the physics system at three levels: reading settings from JSON, stepping a small world of
 * bodies, and the jump height that the shipped settings give. The settings tests write scratch
 * documents and capture stdout to see which problem was reported. The step tests share a fixture
 * whose PhysicsWorld is built anew for each test, with bodies added through Attach and pushes,
 * pauses and clears sent as messages. World.Frame updates the bodies before physics, while a
 * direct call to physics->Update runs only the second half of a frame.
 */
#include "physics/Physics.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

#include <unistd.h>

#include "PhysicsWorld.h"
#include "data/JsonSerializer.h"

namespace {

/// A settings document written beside the real ones for one test, removed afterwards.
class ScratchSettings {
 public:
  // The process id keeps parallel test runs from different build trees apart.
  ScratchSettings(const std::string& stem, const std::string& text)
      : name(stem + "_" + std::to_string(getpid())) {
    // The temporary stream closes at the end of this statement, so the text is on disk before a
    // test calls LoadSettings.
    std::ofstream(JsonSerializer::PathFor(name)) << text;
  }
  ~ScratchSettings() { std::remove(JsonSerializer::PathFor(name).c_str()); }
  std::string name;
};

TEST(PhysicsSettingsTest, ShippedFileIsReadCompletely) {
  Physics physics;
  // Starting from zeros means the gravity and cap checked below cannot be values this Physics was
  // constructed with.
  physics.settings = PhysicsSettings{Vec3{}, 0.0f, 0.0f};
  testing::internal::CaptureStdout();
  physics.LoadSettings();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.find("missing"), std::string::npos) << out;
  EXPECT_LT(physics.settings.gravity.y, 0.0f);
  EXPECT_GT(physics.settings.velocityCap, 0.0f);
  // The cap and its square are separate keys in the file, so they can drift apart when one is
  // edited. A cap of 5 needs a square of 25.
  EXPECT_FLOAT_EQ(physics.settings.velocitySquare,
                  physics.settings.velocityCap * physics.settings.velocityCap);
}

TEST(PhysicsSettingsTest, MissingFileKeepsTheDefaults) {
  Physics physics;
  testing::internal::CaptureStdout();
  physics.LoadSettings("no such physics file");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("no such physics file"), std::string::npos) << out;
  // Comparing with a default-constructed PhysicsSettings keeps this test valid when the default
  // numbers change.
  const PhysicsSettings defaults;
  EXPECT_EQ(physics.settings.gravity, defaults.gravity);
  EXPECT_FLOAT_EQ(physics.settings.velocityCap, defaults.velocityCap);
}

struct BrokenCase {
  const char* what;
  const char* text;
  const char* reported;  // a word of the one line that names the problem
};

TEST(PhysicsSettingsTest, BrokenFilesAndKeysPrintALineAndKeepTheDefault) {
  const BrokenCase cases[] = {
      {"not JSON", "{ \"Gravity\": [0, -3", "parsed"},
      {"root is an array", "[1, 2, 3]", "Gravity"},
      {"gravity too short", "{\"Gravity\": [0, -3], \"Velocity\": 5, \"Velocity Square\": 25}", "Gravity"},
      {"velocity a string", "{\"Gravity\": [0, -3, 0], \"Velocity\": \"fast\", \"Velocity Square\": 25}", "Velocity"},
      {"negative cap", "{\"Gravity\": [0, -3, 0], \"Velocity\": -5, \"Velocity Square\": 25}", "negative"},
      {"negative limit", "{\"Gravity\": [0, -3, 0], \"Velocity\": 5, \"Velocity Square\": -25}", "negative"},
  };
  for (const BrokenCase& c : cases) {
    ScratchSettings file("physics_test_broken", c.text);
    Physics physics;
    testing::internal::CaptureStdout();
    physics.LoadSettings(file.name);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find(c.reported), std::string::npos) << c.what << ": " << out;
    // These two checks run for every row, but they matter for the negative ones: if the -5 or -25
    // from the file were stored, they would fail.
    EXPECT_GE(physics.settings.velocityCap, 0.0f) << c.what;
    EXPECT_GE(physics.settings.velocitySquare, 0.0f) << c.what;
  }
}

TEST(PhysicsSettingsTest, GoodKeysOfAPartlyBrokenFileAreUsed) {
  // Gravity is the one usable key here: Velocity has the wrong type and Velocity Square is absent.
  // One bad key must not throw away the good one.
  ScratchSettings file("physics_test_partial", "{\"Gravity\": [0, -3, 0], \"Velocity\": true}");
  Physics physics;
  testing::internal::CaptureStdout();
  physics.LoadSettings(file.name);
  // The text is dropped on purpose, but the call is still needed because GoogleTest allows only
  // one stdout capture at a time.
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(physics.settings.gravity, (Vec3{0.0f, -3.0f, 0.0f}));
  EXPECT_FLOAT_EQ(physics.settings.velocityCap, PhysicsSettings{}.velocityCap);
}

class PhysicsStepTest : public ::testing::Test {
 protected:
  // Builds a body of mass 1 on a half-size projectile. The fixture's world owns the object, so the
  // returned pointer must not be used once that object is destroyed.
  Body* Falling(Vec3 position) {
    return PhysicsWorld::Attach(world.Make(OBJECT_PROJECTILE, position, {0.5f, 0.5f, 0.0f}), 1.0f);
  }
  PhysicsWorld world;
};

TEST_F(PhysicsStepTest, StepMovesBodiesAndWritesBack) {
  Body* body = Falling({0.0f, 5.0f, 0.0f});
  body->SetVelocity({3.0f, 0.0f, 0.0f});
  world.physics->Update(kFrame);
  EXPECT_GT(body->owner->position.x, 0.0f);
  // The body, its shape and its owner each hold a position, and a step has to leave all three
  // equal.
  EXPECT_EQ(body->owner->position, body->position);
  EXPECT_EQ(body->shape->GetCenter(), body->owner->position);
}

TEST_F(PhysicsStepTest, ACharacterWalksOnWhicheverPlatformItStandsOn) {
  // The platform the character stands on is first, last or alone in the body list: in each case
  // a push moves it along the platform and it stays standing on it.
  for (int layout = 0; layout < 3; ++layout) {
    // This local world hides the fixture's member, so each layout starts with an empty body list
    // and its own Physics as the Instance.
    PhysicsWorld world;
    Player* player = world.MakePlayer(0, {0.0f, 0.0f, 0.0f});
    Body* body = PhysicsWorld::Attach(player, 1.0f);
    GameObject* under = world.Make(OBJECT_PLATFORM, {0.0f, -1.0f, 0.0f}, {8.0f, 1.0f, 0.0f});
    GameObject* far = world.Make(OBJECT_PLATFORM, {0.0f, 6.0f, 0.0f}, {2.0f, 1.0f, 0.0f});
    // The character is attached first, so the list reads character, under, far for layout 0,
    // character, far, under for layout 1, and character, under for layout 2.
    if (layout == 0) PhysicsWorld::Attach(under, 0.0f);
    if (layout != 2) PhysicsWorld::Attach(far, 0.0f);
    if (layout != 0) PhysicsWorld::Attach(under, 0.0f);
    // Thirty frames, half a second, let the contact settle before the resting height is taken as
    // the reference.
    for (int frame = 0; frame < 30; ++frame) world.Frame();
    const float restY = player->position.y;
    for (int frame = 0; frame < 30; ++frame) {
      SendVec3 push(MSG_BODY_PUSH_RIGHT, {40.0f, 0.0f, 0.0f});
      player->SendToComponent("Body", &push);
      world.Frame();
    }
    EXPECT_GT(player->position.x, 0.5f) << "layout " << layout;
    EXPECT_NEAR(player->position.y, restY, 0.05f) << "layout " << layout;
    EXPECT_FALSE(body->jumping) << "layout " << layout;
  }
}

TEST_F(PhysicsStepTest, NoStepForThirtySecondsOrMore) {
  Body* body = Falling({0.0f, 5.0f, 0.0f});
  body->SetVelocity({3.0f, 1.0f, 0.0f});
  // The first call sits exactly on the limit, so 30 seconds itself is already refused. Velocity is
  // checked as well because gravity alone would change it in any step that ran.
  world.physics->Update(30.0f);
  world.physics->Update(1000.0f);
  EXPECT_EQ(body->owner->position, (Vec3{0.0f, 5.0f, 0.0f}));
  EXPECT_EQ(body->velocity, (Vec3{3.0f, 1.0f, 0.0f}));
}

TEST_F(PhysicsStepTest, PausedBodiesWaitAndTheirForcesActAfterwards) {
  Body* body = Falling({0.0f, 5.0f, 0.0f});
  // With no gravity and a damping of 1, the push is the only thing left that can change the
  // velocity.
  world.physics->settings.gravity = Vec3{};
  body->damping = 1.0f;
  SendInt pause(MSG_SET_PAUSE, 1);
  world.physics->HandleMessage(&pause);
  SendVec3 push(MSG_BODY_PUSH_RIGHT, {60.0f, 0.0f, 0.0f});
  body->HandleMessage(&push);
  for (int i = 0; i < 5; ++i) world.physics->Update(kFrame);
  EXPECT_EQ(body->owner->position, (Vec3{0.0f, 5.0f, 0.0f}));
  // The force is still stored in full after five paused updates, neither spent nor cleared.
  EXPECT_EQ(body->force, (Vec3{60.0f, 0.0f, 0.0f}));

  SendInt resume(MSG_SET_PAUSE, 0);
  world.physics->HandleMessage(&resume);
  world.physics->Update(kFrame);
  // One step turns the waiting force into velocity: 60 / mass 1 * 1/60 s = 1. Had the paused
  // frames counted, the result would be larger.
  EXPECT_FLOAT_EQ(body->velocity.x, 1.0f);
}

TEST_F(PhysicsStepTest, ClearedBodiesStayWhereTheyAre) {
  Body* body = Falling({0.0f, 5.0f, 0.0f});
  // Clearing empties the physics list only. The world still owns the object, which is why its
  // position can be read afterwards.
  Message clear(MSG_CLEAR_BODIES);
  world.physics->HandleMessage(&clear);
  EXPECT_TRUE(world.physics->bodies.empty());
  world.physics->Update(kFrame);
  EXPECT_EQ(body->owner->position, (Vec3{0.0f, 5.0f, 0.0f}));
}

TEST_F(PhysicsStepTest, RegisteringTwiceKeepsOneEntry) {
  Body* body = Falling({});
  // Attach inside Falling has already initialised the body once, so these calls are its second and
  // third registrations.
  body->Initialize();
  body->Initialize();
  EXPECT_EQ(world.physics->bodies.size(), 1u);
}

TEST_F(PhysicsStepTest, RemoveKeepsTheOrderOfTheOthers) {
  Body* a = Falling({});
  Body* b = Falling({});
  Body* c = Falling({});
  world.physics->RemoveBody(b);
  // Order is part of the contract, because the position of a platform in this list can affect a
  // character's ground flag.
  EXPECT_EQ(world.physics->bodies, (std::vector<Body*>{a, c}));
  // Removing a body that is no longer listed must change nothing.
  world.physics->RemoveBody(b);
  EXPECT_EQ(world.physics->bodies.size(), 2u);
}

TEST_F(PhysicsStepTest, ADestroyedBodyLeavesTheList) {
  Falling({});
  Body* b = Falling({});
  // The last object made is the owner of b, so resetting this entry destroys that body while its
  // slot in the vector stays behind as null.
  world.objects.back().reset();
  EXPECT_EQ(world.physics->bodies.size(), 1u);
  EXPECT_NE(world.physics->bodies.front(), b);
  world.physics->Update(kFrame);  // must not touch the destroyed body
}

// With a single entry in the list there is no pair to hand to the collision rules, so the recorder
// that stands in for the object manager must stay empty.
TEST_F(PhysicsStepTest, OneBodyAloneCollidesWithNothing) {
  Player* p = world.MakePlayer(0, {0.0f, -13.0f, 0.0f});
  PhysicsWorld::Attach(p, 1.0f);
  world.physics->Update(kFrame);  // a character below the arena still falls out...
  EXPECT_TRUE(world.manager->received.empty());  // ...only against another body
}

TEST_F(PhysicsStepTest, InitializeBecomesTheInstanceOnlyIfThereIsNone) {
  Physics second;
  testing::internal::CaptureStdout();
  // The PhysicsWorld constructor has already set Instance, so a second system that initialises
  // itself must not displace it.
  second.Initialize();
  testing::internal::GetCapturedStdout();
  EXPECT_EQ(Physics::Instance, world.physics);
}

TEST_F(PhysicsStepTest, MessagesOtherThanPauseAndClearAreIgnored) {
  Falling({});
  Message other(MSG_RESUME);
  // An ignored message is handed back as the same pointer, and the body stays registered.
  EXPECT_EQ(world.physics->HandleMessage(&other), &other);
  EXPECT_EQ(world.physics->bodies.size(), 1u);
  EXPECT_EQ(world.physics->GetName(), "Physics");
}

// The shipped settings: a held jump of 800 x jumpScale lifts a character of mass 1 from the
// ground to about the height of the arenas' upper platforms.
struct JumpCase {
  float jumpScale;
  bool groundIsLastPlatform;  // which platform decides the ground flag changes the take-off
};

// Lets a character settle on the ground, holds jump for a few frames and returns the highest rise
// above the settled height. It loads the shipped settings over the round numbers that PhysicsWorld
// sets, so the result follows the real tuning. It also checks that the character is back at its
// starting height after four seconds.
float JumpHeight(const JumpCase& c) {
  PhysicsWorld world;
  testing::internal::CaptureStdout();
  world.physics->LoadSettings();
  testing::internal::GetCapturedStdout();
  // At size 1.5 the character's lower edge is at -4.35 - 0.75 = -5.1, just under the ground's top
  // at -5.5 + 0.5 = -5.0, so it starts in contact rather than in free fall.
  Player* p = world.MakePlayer(0, {0.0f, -4.35f, 0.0f});
  p->scale = {1.5f, 1.5f, 0.0f};
  Body* body = PhysicsWorld::Attach(p, 1.0f);
  Body* ground = PhysicsWorld::Attach(world.Make(OBJECT_PLATFORM, {0, -5.5f, 0}, {16, 1, 0}), 0.0f);
  // This platform spans x from 28 to 32, far from the character at 0. It is never touched and
  // serves only to take a place in the body list.
  Body* upper = PhysicsWorld::Attach(world.Make(OBJECT_PLATFORM, {30, 0, 0}, {4, 1, 0}), 0.0f);
  // The same three bodies are listed again with the ground moved to the end, so nothing but the
  // order differs between the two cases.
  if (c.groundIsLastPlatform) world.physics->bodies = {body, upper, ground};
  for (int i = 0; i < 120; ++i) world.Frame();
  const float start = p->position.y;
  float apex = start;
  for (int i = 0; i < 240; ++i) {
    body->Update(kFrame);  // the object manager's walk: the body, then the controller
    // During the first ten frames the jump is requested whenever the body is not marked as
    // jumping, as a held button would do. At a jumpScale of 1.2 each message carries 800 * 1.2 =
    // 960. It goes between the body's update and the physics step, where a controller would act.
    if (i < 10 && !body->jumping) {
      SendVec3 jump(MSG_BODY_JUMP, {0.0f, 800.0f * c.jumpScale, 0.0f});
      body->HandleMessage(&jump);
    }
    world.physics->Update(kFrame);
    apex = std::max(apex, p->position.y);
  }
  EXPECT_NEAR(p->position.y, start, 0.2f) << "lands back on the ground";
  return apex - start;
}

TEST(PhysicsTuningTest, AJumpReachesTheUpperPlatforms) {
  for (float jumpScale : {1.2f, 1.3f, 1.4f}) {
    for (bool last : {false, true}) {
      // The same range has to hold for both list orders, so the height a player reaches does not
      // hinge on which platform was attached last.
      const float height = JumpHeight({jumpScale, last});
      EXPECT_GE(height, 4.0f) << "jumpScale " << jumpScale << " ground last " << last;
      EXPECT_LE(height, 6.5f) << "jumpScale " << jumpScale << " ground last " << last;
    }
  }
}

}  // namespace
