/*
 * Checks how an update of a player controller turns held keys into body forces, facing, animation
 * frames and jump sounds. Tests build a player through Make, press keys in the world, run Update
 * with a fixed frame time and read what the body and the recorders took in. Animation timers and
 * frame counters live in state shared by the controllers, so cases that depend on a timer's phase
 * call ResetPlayerAnimation first. Forces add up in the body because no physics step runs here; a
 * test that wants a fresh reading clears the force itself.
 */
#include "gameplay/PlayerController.h"

#include <gtest/gtest.h>

#include "GameplayWorld.h"
#include "physics/Body.h"
#include "platform/VirtualKeys.h"

namespace {

class PlayerControllerTest : public ::testing::Test {
 protected:
  struct Controlled {
    Player* player;
    Body* body;
    FrameRecorder* model;
    PlayerController* controller;
  };

  // The body and model are attached before Initialize, because for index 1 that call already sends
  // a frame to the model. Calling Make again with the same index gives a new body and an empty
  // recorder, but the animation timers carry on.
  Controlled Make(std::int32_t playerIndex) {
    Controlled c{};
    c.player = world.AddPlayer(playerIndex);
    c.body = GameplayWorld::Attach(c.player, COMPONENT_BODY, new Body());
    c.model = GameplayWorld::Attach(c.player, COMPONENT_MODEL, new FrameRecorder());
    c.controller = GameplayWorld::Attach(c.player, COMPONENT_PLAYER_CONTROLLER,
                                         new PlayerController());
    c.controller->Initialize();
    return c;
  }

  GameplayWorld world;
};

// Index 0 keeps a zero direction and an empty recorder until its first update, and a zero
// direction then still shows the right-facing frame 0.
TEST_F(PlayerControllerTest, PlayerTwoStartsFacingLeftAndPlayerOneRight) {
  Controlled one = Make(0);
  Controlled two = Make(1);
  EXPECT_TRUE(one.model->frames.empty());
  EXPECT_EQ(one.player->direction, Vec3(0, 0, 0));
  ASSERT_EQ(two.model->frames.size(), 1u);
  EXPECT_EQ(two.model->frames[0], 4);
  EXPECT_EQ(two.player->direction, Vec3(1, 0, 0));

  one.controller->Update(kFrame);
  two.controller->Update(kFrame);
  EXPECT_EQ(one.model->frames.back(), 0);
  EXPECT_EQ(two.model->frames.back(), 4);
}

TEST_F(PlayerControllerTest, IdleFramesAlternateEveryHalfSecond) {
  struct Case {
    Vec3 facing;
    std::vector<std::int32_t> expected;
  };
  const Case cases[] = {{{0, 1, 0}, {0, 8, 0, 8}}, {{1, 0, 0}, {4, 9, 4, 9}}};
  for (const Case& c : cases) {
    ResetPlayerAnimation();
    Controlled one = Make(0);
    one.player->direction = c.facing;
    std::vector<std::int32_t> seen;
    // 2 s of frames: one sample per half second, taken just after each switch.
    for (int frame = 0; frame < 120; ++frame) {
      one.controller->Update(kFrame);
      // Half a second is 30 updates, so the samples fall on updates 5, 35, 65 and 95. The margin
      // of five keeps a switch that comes an update late from being missed.
      if (frame % 30 == 5) seen.push_back(one.model->frames.back());
    }
    EXPECT_EQ(seen, c.expected);
  }
}

TEST_F(PlayerControllerTest, WalkingFramesCycleWithTheSharedTimer) {
  struct Case {
    std::uint8_t key;
    std::vector<std::int32_t> expected;
  };
  const Case cases[] = {{'D', {0, 1, 2, 3, 0, 1}}, {'A', {4, 5, 6, 7, 4, 5}}};
  for (const Case& c : cases) {
    ResetPlayerAnimation();
    Controlled one = Make(0);
    world.Press(c.key);
    std::vector<std::int32_t> seen;
    // The frame changes once the timer has passed 0.3 s: every 19 frames at 60 per second.
    for (int frame = 0; frame < 19 * 6; ++frame) {
      one.controller->Update(kFrame);
      // Eighteen steps only reach 0.3 s and the nineteenth passes it, so samples at updates 0, 19,
      // 38, 57, 76 and 95 see consecutive frames. The fifth sample shows the wrap to the start of
      // the four-frame cycle.
      if (frame % 19 == 0) seen.push_back(one.model->frames.back());
    }
    world.Release(c.key);
    EXPECT_EQ(seen, c.expected);
  }
}

// One controller alone would stop at 10/60 s and still be on its first frame. A single expiry of
// the shared timer moves the counters of both players, and no key has to be held for that.
TEST_F(PlayerControllerTest, TwoControllersAdvanceTheWalkingTimerTwice) {
  Controlled one = Make(0);
  Controlled two = Make(1);
  for (int frame = 0; frame < 10; ++frame) {
    one.controller->Update(kFrame);
    two.controller->Update(kFrame);
  }
  // 20 timer steps of 1/60 s: past 0.3 s once.
  EXPECT_EQ(CurrentPlayerAnimation().players[0].walkRightFrame, 1);
  EXPECT_EQ(CurrentPlayerAnimation().players[1].walkLeftFrame, 5);
}

// The sideways force is 10 times the 1.4 that the jump test also uses, giving 14, while the
// downward one stays at 10. S alone leaves the direction as it was, here still zero. The cases
// need no animation reset: their four updates come to 4/60 s, well short of the 0.3 s at which the
// walking frame changes.
TEST_F(PlayerControllerTest, MovementForcesFollowTheCharacterScale) {
  struct Case {
    std::vector<std::uint8_t> keys;
    float forceX;
    float forceY;
    Vec3 facing;
    std::int32_t frame;
  };
  const Case cases[] = {
      {{'A'}, -14.0f, 0.0f, {1, 0, 0}, 4},
      {{'D'}, 14.0f, 0.0f, {0, 1, 0}, 0},
      {{'S'}, 0.0f, -10.0f, {0, 0, 0}, 0},
      // Both ways at once cancel and leave the player facing right.
      {{'A', 'D'}, 0.0f, 0.0f, {0, 1, 0}, 0},
  };
  for (const Case& c : cases) {
    Controlled one = Make(0);
    for (std::uint8_t key : c.keys) world.Press(key);
    one.controller->Update(kFrame);
    for (std::uint8_t key : c.keys) world.Release(key);
    EXPECT_FLOAT_EQ(one.body->force.x, c.forceX);
    EXPECT_FLOAT_EQ(one.body->force.y, c.forceY);
    EXPECT_EQ(one.player->direction, c.facing);
    EXPECT_EQ(one.model->frames.back(), c.frame);
  }
}

TEST_F(PlayerControllerTest, PlayerTwoUsesTheArrowKeys) {
  Controlled two = Make(1);
  world.Press('D');
  two.controller->Update(kFrame);
  world.Release('D');
  // D belongs to player 1, so the force is still zero here and the 14 checked below comes from the
  // arrow key alone.
  EXPECT_FLOAT_EQ(two.body->force.x, 0.0f);
  world.Press(VK_RIGHT);
  two.controller->Update(kFrame);
  world.Release(VK_RIGHT);
  EXPECT_FLOAT_EQ(two.body->force.x, 14.0f);
}

TEST_F(PlayerControllerTest, CountdownHoldsPlayersButNotTheWalkCycle) {
  Controlled one = Make(0);
  CurrentGameFlags().countdownActive = true;
  world.Press('D');
  world.Press('W');
  // Nineteen updates are just enough to take the timer past 0.3 s, which moves the counter to 1
  // although no force, jump, sound or model frame comes out.
  for (int frame = 0; frame < 19; ++frame) one.controller->Update(kFrame);
  EXPECT_EQ(one.body->force, Vec3(0, 0, 0));
  EXPECT_FALSE(one.body->jumping);
  EXPECT_TRUE(one.model->frames.empty());
  EXPECT_EQ(CurrentPlayerAnimation().players[0].walkRightFrame, 1);
  EXPECT_TRUE(world.sound->ids.empty());
}

TEST_F(PlayerControllerTest, HeldJumpJumpsOncePerLanding) {
  Controlled one = Make(0);
  world.Press('W');
  one.controller->Update(kFrame);
  EXPECT_TRUE(one.body->jumping);
  EXPECT_FLOAT_EQ(one.body->force.y, 800.0f * 1.4f);
  // The jumping flag set by the first update blocks a second push, so the force stays at 1120
  // instead of growing to 2240.
  one.controller->Update(kFrame);
  EXPECT_FLOAT_EQ(one.body->force.y, 800.0f * 1.4f);
  ASSERT_EQ(world.sound->ids, std::vector<std::int32_t>{MSG_SFX_JUMP});
  EXPECT_EQ(world.sound->sounds[0], OBJECT_ROOSTER);

  // Landing clears the flag; the held key jumps again.
  one.body->jumping = false;
  one.body->force = {};
  one.controller->Update(kFrame);
  EXPECT_FLOAT_EQ(one.body->force.y, 1120.0f);
  EXPECT_EQ(world.sound->Count(MSG_SFX_JUMP), 2);
}

// Nothing clears the jumping flag or the force here, so the final force counts the strokes: nine
// in the loop plus the one from the hold would give 11200.
TEST_F(PlayerControllerTest, UnderwaterEveryPressIsOneStrokeAtMostEveryFifthOfASecond) {
  CurrentLevelTheme().underwater = true;
  Controlled one = Make(0);
  world.Press('W');
  for (int frame = 0; frame < 60; ++frame) one.controller->Update(kFrame);
  EXPECT_EQ(world.sound->Count(MSG_SFX_JUMP), 1) << "holding the key strokes once";

  // Pressed anew every frame, it strokes only when the 0.2 s gate has reopened.
  int strokes = 0;
  // Release and Press both fall between two updates, so no update runs with the key up and the
  // press must still count as new. A gate of 12 updates allows at most ten strokes in 120; the
  // lower bound of eight leaves room for a gate that reopens up to three updates late.
  for (int frame = 0; frame < 120; ++frame) {
    world.Release('W');
    world.Press('W');
    const int before = world.sound->Count(MSG_SFX_JUMP);
    one.controller->Update(kFrame);
    strokes += world.sound->Count(MSG_SFX_JUMP) - before;
  }
  EXPECT_GE(strokes, 8);
  EXPECT_LE(strokes, 10);
  // No ground test underwater: every stroke pushes, even while already rising.
  EXPECT_FLOAT_EQ(one.body->force.y, (strokes + 1) * 1120.0f);
}

TEST_F(PlayerControllerTest, UnderwaterTwoStrokesAreAlwaysAFifthOfASecondApart) {
  CurrentLevelTheme().underwater = true;
  Controlled one = Make(0);
  // Whatever the phase of the swim timer, a new press waits 0.2 s after the last stroke.
  for (int offset = 0; offset < 14; ++offset) {
    ResetPlayerAnimation();
    // Running 0 to 13 updates first starts the presses at different points of the timer and covers
    // more than one full gate of 12 updates.
    for (int i = 0; i < offset; ++i) one.controller->Update(kFrame);
    std::vector<int> strokeFrames;
    for (int frame = 0; frame < 40; ++frame) {
      world.Release('W');
      world.Press('W');
      const int before = world.sound->Count(MSG_SFX_JUMP);
      one.controller->Update(kFrame);
      if (world.sound->Count(MSG_SFX_JUMP) > before) strokeFrames.push_back(frame);
    }
    // With fewer than two strokes the loop below would compare nothing and the test would pass
    // without checking a gap.
    ASSERT_GE(strokeFrames.size(), 2u);
    for (std::size_t i = 1; i < strokeFrames.size(); ++i) {
      EXPECT_GE(strokeFrames[i] - strokeFrames[i - 1], 12) << "offset " << offset;
    }
  }
}

// The update after a stroke looks at the jumping flag: if it was cleared, the push is repeated
// without a sound; if it is still set, the chance is spent. Clearing the flag before the third
// update therefore has no effect in either case.
TEST_F(PlayerControllerTest, UnderwaterAStrokeTakenBackByTheLandingIsPushedOnceMore) {
  CurrentLevelTheme().underwater = true;
  struct Case {
    bool landed;  // the landing of the stroke's frame cleared the jump
    float secondPush;
  };
  const Case cases[] = {{true, 1120.0f}, {false, 0.0f}};
  for (const Case& c : cases) {
    ResetPlayerAnimation();
    Controlled one = Make(0);
    world.Press('W');
    one.controller->Update(kFrame);
    ASSERT_FLOAT_EQ(one.body->force.y, 1120.0f);
    one.body->force = {};
    if (c.landed) one.body->jumping = false;
    one.controller->Update(kFrame);
    EXPECT_FLOAT_EQ(one.body->force.y, c.secondPush) << "landed " << c.landed;
    EXPECT_EQ(world.sound->Count(MSG_SFX_JUMP), 1) << "one sound per stroke";
    // Only once: a body that stays on its platform is not pushed again.
    one.body->force = {};
    one.body->jumping = false;
    one.controller->Update(kFrame);
    EXPECT_FLOAT_EQ(one.body->force.y, 0.0f);
    // The world outlives the case, so a key left down or an old sound would spoil the next case's
    // count of one.
    world.Release('W');
    world.sound->ids.clear();
    world.sound->sounds.clear();
  }
}

TEST_F(PlayerControllerTest, UnderwaterOnePlayersHeldJumpNeverBlocksTheOther) {
  CurrentLevelTheme().underwater = true;
  Controlled one = Make(0);
  Controlled two = Make(1);
  world.Press('W');
  one.controller->Update(kFrame);
  two.controller->Update(kFrame);
  ASSERT_EQ(world.sound->Count(MSG_SFX_JUMP), 1);
  // Player 1 keeps holding; player 2's press strokes at once, and so does every press of theirs.
  for (int press = 0; press < 2; ++press) {
    world.Press(VK_UP);
    // Fifteen updates last 0.25 s, so the 0.2 s gate has reopened before the next press. The
    // expected totals, 2 and then 3, include player 1's single stroke.
    for (int frame = 0; frame < 15; ++frame) {
      one.controller->Update(kFrame);
      two.controller->Update(kFrame);
    }
    world.Release(VK_UP);
    EXPECT_EQ(world.sound->Count(MSG_SFX_JUMP), 2 + press) << "press " << press;
  }
  EXPECT_FLOAT_EQ(one.body->force.y, 1120.0f) << "the held key stroked once";
}

// With no body to push, no jump sound plays either. The facing still follows D, because the
// direction is kept on the player itself.
TEST_F(PlayerControllerTest, AnOwnerWithoutBodyOrModelIsLeftAlone) {
  Player* bare = world.AddPlayer(0);
  PlayerController* controller =
      GameplayWorld::Attach(bare, COMPONENT_PLAYER_CONTROLLER, new PlayerController());
  controller->Initialize();
  world.Press('W');
  world.Press('D');
  controller->Update(kFrame);
  EXPECT_TRUE(world.sound->ids.empty());
  EXPECT_EQ(bare->direction, Vec3(0, 1, 0));
  EXPECT_EQ(bare->position, Vec3(0, 0, 0));
}

}  // namespace
