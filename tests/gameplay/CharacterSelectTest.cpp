// The character screen of the game state manager with stand-in portraits and arrows: browsing
// on release, locking with the character's sound, and the start once both players are locked.
#include <gtest/gtest.h>

#include "GameStateWorld.h"

namespace {

// An eighth of a second: the screen's 0.3 s movement gate opens every third update, its 0.8 s
// confirm gate every seventh.
constexpr float kStep = 0.125f;

// Puts the manager straight into the character screen and adds the portraits, arrows and start
// button under the names used there. Each pointer is a sprite that records the frames it is given,
// so an empty list means it was never drawn to. The cursors count Rooster 0, Monkey 1, Sheep 2 and
// Tiger 3.
class CharacterSelect : public testing::Test {
 protected:
  void SetUp() override {
    world.states->state = STATE_CHARACTER_SELECT;
    p1 = world.ScreenObject("P1Select");
    p2 = world.ScreenObject("P2Select");
    p1Left = world.ScreenObject("P1LeftArrow");
    p1Right = world.ScreenObject("P1RightArrow");
    p2Left = world.ScreenObject("P2LeftArrow");
    p2Right = world.ScreenObject("P2RightArrow");
    start = world.ScreenObject("StartButton");
  }

  /// Runs updates until both gates are open again.
  void WaitForGates() {
    // The shared flags are written directly: no update runs, no time passes and no frame is
    // recorded, so a test can go on with the next key at once.
    CurrentGameFlags().navLatch = false;
    CurrentGameFlags().confirmLatch = false;
    CurrentGameFlags().navTimer = 0.0f;
    CurrentGameFlags().confirmTimer = 0.0f;
  }

  GameStateWorld world;
  FrameRecorder* p1 = nullptr;
  FrameRecorder* p2 = nullptr;
  FrameRecorder* p1Left = nullptr;
  FrameRecorder* p1Right = nullptr;
  FrameRecorder* p2Left = nullptr;
  FrameRecorder* p2Right = nullptr;
  FrameRecorder* start = nullptr;
};

TEST_F(CharacterSelect, TheMusicCueIsSentOnce) {
  world.Updates(10, kStep);
  EXPECT_EQ(world.sound->Count(MSG_PLAY_CHARSELECT_MUSIC), 1);
}

TEST_F(CharacterSelect, TheChoiceChangesWhenTheKeyIsReleased) {
  world.Press('A');
  world.Update(kStep);
  EXPECT_EQ(world.Last(p1Left), 1) << "the arrow lights at once";
  EXPECT_TRUE(p1->frames.empty()) << "Rooster still";
  // Six updates are long enough for the movement gate to open twice, yet holding the key changes
  // nothing but the arrow.
  world.Updates(6, kStep);
  EXPECT_TRUE(p1->frames.empty());

  world.Release('A');
  // Three updates of 0.125 s give 0.375 s, enough for the 0.3 s gate to open once and act on the
  // release.
  world.Updates(3, kStep);
  EXPECT_EQ(world.states->p1Cursor, 1) << "Monkey, once";
  EXPECT_EQ(p1->frames, std::vector<std::int32_t>{1});
  EXPECT_EQ(world.Last(p1Left), 0);
  world.Updates(6, kStep);
  EXPECT_EQ(world.states->p1Cursor, 1);

  // Player 2 browsing right from Rooster gives Tiger; its keys are the arrows.
  WaitForGates();
  world.Press(VK_RIGHT);
  world.Update(kStep);
  EXPECT_EQ(world.Last(p2Right), 1);
  world.Release(VK_RIGHT);
  world.Updates(3, kStep);
  // Left counts up and right counts down, so right from Rooster wraps from 0 to 3.
  EXPECT_EQ(world.states->p2Cursor, 3);
  EXPECT_EQ(world.Last(p2), 3);
}

TEST_F(CharacterSelect, APadStickBrowsesItsOwnPlayer) {
  // Pad 1 belongs to player 2. The stick follows the same rule as the keys: pushed left it lights
  // the arrow, and the choice changes once it is back at the centre.
  world.input->pads[1].state.Gamepad.sThumbLX = -30000;
  world.Update(kStep);
  EXPECT_EQ(world.Last(p2Left), 1);
  world.input->pads[1].state.Gamepad.sThumbLX = 0;
  world.Updates(3, kStep);
  EXPECT_EQ(world.states->p2Cursor, 1);
  EXPECT_EQ(world.states->p1Cursor, 0);
  EXPECT_TRUE(p1Left->frames.empty());
}

TEST_F(CharacterSelect, LockingPlaysTheCharactersSoundAndUnlockingPlaysNone) {
  world.states->p1Cursor = 2;  // Sheep
  world.Press(VK_SPACE);
  world.Update(kStep);
  // A locked portrait uses the cursor's frame plus 4: Sheep 2 becomes 6 and Tiger 3 becomes 7.
  // Unlocking returns to the plain frame.
  EXPECT_EQ(world.Last(p1), 6) << "the locked portrait";
  EXPECT_EQ(world.states->p1Locked, 1);
  EXPECT_EQ(world.sound->Count(MSG_SFX_SHOOT), 1);
  EXPECT_EQ(world.sound->sounds, std::vector<std::int32_t>{OBJECT_SHEEP});

  // A locked player does not browse.
  world.Release(VK_SPACE);
  world.Press('D');
  // Four updates with the key down and four after its release open the movement gate in both
  // phases, so the unchanged cursor is due to the lock and not to a closed gate.
  world.Updates(4, kStep);
  world.Release('D');
  world.Updates(4, kStep);
  EXPECT_EQ(world.states->p1Cursor, 2);

  // The lock has just used the confirm gate, so the gates are reset before Space is pressed again.
  WaitForGates();
  world.Press(VK_SPACE);
  world.Update(kStep);
  EXPECT_EQ(world.states->p1Locked, 0);
  EXPECT_EQ(world.Last(p1), 2);
  EXPECT_EQ(world.sound->sounds.size(), 1u) << "no sound on unlocking";

  // Player 2 locks with Shift and its character's damage sound.
  world.Release(VK_SPACE);
  WaitForGates();
  world.states->p2Cursor = 3;  // Tiger
  world.Press(VK_SHIFT);
  world.Update(kStep);
  EXPECT_EQ(world.states->p2Locked, 1);
  EXPECT_EQ(world.Last(p2), 7);
  EXPECT_EQ(world.sound->Count(MSG_SFX_DAMAGE), 1);
  EXPECT_EQ(world.sound->sounds.back(), OBJECT_TIGER);
}

TEST_F(CharacterSelect, StartNeedsBothPlayersLockedAndLoadsTheLevelSelectAtOnce) {
  world.states->p1Locked = 1;
  // Drops the opening screen's load, which creating the world had already asked for, so the empty
  // request list below speaks for Enter alone.
  world.Forget();
  world.Press(VK_RETURN);
  world.Updates(3, kStep);
  EXPECT_EQ(world.states->state, STATE_CHARACTER_SELECT);
  EXPECT_TRUE(start->frames.empty());
  EXPECT_TRUE(world.factory->requests.empty());

  world.states->p2Locked = 1;
  // Enter is still held from above; with the second lock set and the gates open, a single update
  // is enough to start.
  WaitForGates();
  world.Update(kStep);
  EXPECT_EQ(world.Last(start), 2);
  EXPECT_EQ(world.states->state, STATE_LEVEL_SELECT);
  EXPECT_EQ(world.factory->requests,
            (std::vector<std::string>{"level:Level_Select", "init"}));
  // 20 is the number LoadScreen uses for the level select. Both locks and the start flag are
  // cleared as well, so a later visit does not begin ready.
  EXPECT_EQ(CurrentGameFlags().selectedLevel, 20);
  EXPECT_EQ(world.states->p1Locked, 0);
  EXPECT_EQ(world.states->p2Locked, 0);
  EXPECT_EQ(world.states->startPressed, 0);
}

TEST_F(CharacterSelect, TheButtonsRequestsActOnlyWithThePortraits) {
  Message next(MSG_P1_SELECT_NEXT);
  Message previous(MSG_P2_SELECT_PREV);
  Message lock(MSG_P1_TOGGLE_READY);
  // Messages sent to the manager act at once, with no update and no gate between them.
  world.engine.SendToSystem("GameStateManager", &next);
  world.engine.SendToSystem("GameStateManager", &previous);
  world.engine.SendToSystem("GameStateManager", &lock);
  EXPECT_EQ(world.states->p1Cursor, 1);
  EXPECT_EQ(world.states->p2Cursor, 3);
  EXPECT_EQ(world.states->p1Locked, 1);
  // The portrait shows Monkey as 1, then locked as 5. Player 2 is not locked, so the readiness
  // query below answers false.
  EXPECT_EQ(p1->frames, (std::vector<std::int32_t>{1, 5}));
  SendBool ready(MSG_QUERY_BOTH_READY);
  world.engine.SendToSystem("GameStateManager", &ready);
  EXPECT_FALSE(ready.value);
}

TEST(CharacterSelectWithoutPortraits, TheButtonsRequestsChangeNothing) {
  // The state is the character screen but none of its objects exist, so both the requests and the
  // Space key must leave the cursors, the locks and the sound alone.
  GameStateWorld world;
  world.states->state = STATE_CHARACTER_SELECT;
  for (std::int32_t id : {MSG_P1_SELECT_NEXT, MSG_P1_SELECT_PREV, MSG_P2_SELECT_NEXT,
                          MSG_P1_TOGGLE_READY, MSG_P2_TOGGLE_READY}) {
    Message request(id);
    world.engine.SendToSystem("GameStateManager", &request);
  }
  world.Press(VK_SPACE);
  world.Update(0.125f);
  EXPECT_EQ(world.states->p1Cursor, 0);
  EXPECT_EQ(world.states->p2Cursor, 0);
  EXPECT_EQ(world.states->p1Locked, 0);
  EXPECT_EQ(world.states->p2Locked, 0);
  EXPECT_TRUE(world.sound->sounds.empty());
}

}  // namespace
