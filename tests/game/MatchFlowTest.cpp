// A match in the whole game as the game state manager runs it, on the null back end: the
// countdown holds everyone still, Escape pauses and resumes, and a rematch or the next level
// brings the same characters back.
#include <gtest/gtest.h>

#include <cmath>

#include "GameFlow.h"
#include "objects/GameObjectManager.h"
#include "objects/LevelTheme.h"
#include "objects/ObjectClasses.h"

namespace {

using namespace flow;

// Walking (player 1 right, player 2 left) and both throws of both players.
const int kHeldKeys[] = {'D', 'Y', 'T', VK_LEFT, 'K', 'J'};

// Counts the active projectiles of one side. The low bit of ownerPlayer is the side, so owners 0
// and 2 count for side 0, and 1 and 3 for side 1.
int ThrownBy(GameHarness& h, int side) {
  int thrown = 0;
  for (GameObject* object : *Objects(h).at("ProjectilesFactory")) {
    auto* projectile = dynamic_cast<Projectiles*>(object);
    if (projectile && projectile->active && (projectile->ownerPlayer & 1) == side) ++thrown;
  }
  return thrown;
}

TEST(MatchFlow, TheCountdownHoldsEveryoneStillForFourSecondsThenLeavesTheScreen) {
  GameHarness h{Backend::kNull};
  SoundCounter* sound = CountSounds(h);
  h.Step();  // the game's first frame is 0 s long
  States(h).p1Cursor = 3;  // Tiger
  States(h).p2Cursor = 1;  // Monkey
  ChooseLevel(h, 2);
  EXPECT_EQ(sound->Count(MSG_PLAY_LEVEL_MUSIC), 1) << "the jumping arena's cue";
  // The jumping arena answers to MSG_PLAY_LEVEL_MUSIC, so MSG_PLAY_JUMPING_MUSIC belongs with the
  // cues that must stay silent.
  for (std::int32_t other : {MSG_PLAY_MENU_MUSIC, MSG_PLAY_CHARSELECT_MUSIC,
                             MSG_PLAY_UNDERWATER_MUSIC, MSG_PLAY_JUMPING_MUSIC,
                             MSG_PLAY_WINTER_MUSIC}) {
    EXPECT_EQ(sound->Count(other), 0) << other;
  }
  ASSERT_EQ(States(h).state, STATE_MATCH);
  std::vector<Player*> players = Players(h);
  ASSERT_NE(players[0], nullptr);
  ASSERT_NE(players[1], nullptr);
  EXPECT_EQ(players[0]->name, "Tiger");
  EXPECT_EQ(players[1]->name, "Monkey");
  // Levels count from 1 and the table's rows from 0, so level 2 has row 1.
  const std::vector<Vec3>& spawn = States(h).spawnTable.at(1);
  EXPECT_NEAR(players[0]->position.x, spawn.at(0).x, 0.01f);
  EXPECT_NEAR(players[1]->position.x, spawn.at(1).x, 0.01f);
  GameObject* digits = Named(h, "Countdown");
  ASSERT_NE(digits, nullptr);

  // Both players walk and throw with all they have while the digits run.
  for (int key : kHeldKeys) h.PressKey(key);
  const float x1 = players[0]->position.x;
  const float x2 = players[1]->position.x;
  std::vector<int> shown;
  int frames = 0;
  // The bound of 400 makes a countdown that never ends fail the frame check below instead of
  // hanging the test.
  while (CurrentGameFlags().countdownActive && frames < 400) {
    h.Step();
    ++frames;
    // A digit is noted only when it differs from the last one, so a long run of frames showing 3
    // gives a single entry.
    if (CurrentGameFlags().countdownActive && (shown.empty() || shown.back() != FrameOf(digits))) {
      shown.push_back(FrameOf(digits));
    }
    ASSERT_NEAR(players[0]->position.x, x1, 0.01f) << "frame " << frames;
    ASSERT_NEAR(players[1]->position.x, x2, 0.01f) << "frame " << frames;
    ASSERT_EQ(ThrownBy(h, 0) + ThrownBy(h, 1), 0) << "frame " << frames;
  }
  EXPECT_EQ(shown, (std::vector<int>{3, 2, 1, 0}));
  // Four seconds at sixty frames each are 240, with one frame of leeway either way for rounding.
  EXPECT_GE(frames, 239);
  EXPECT_LE(frames, 241);
  EXPECT_FALSE(Visible(digits)) << "\"GO\" goes once the match has started";

  h.Step(30);
  EXPECT_GT(players[0]->position.x, x1 + 0.3f) << "player 1 walks from then on";
  EXPECT_LT(players[1]->position.x, x2 - 0.3f) << "player 2 walks from then on";
  for (int key : kHeldKeys) h.ReleaseKey(key);
  h.Step(3);
  EXPECT_GT(ThrownBy(h, 0), 0);
  EXPECT_GT(ThrownBy(h, 1), 0);
}

TEST(MatchFlow, EscapePausesTheMatchAndEscapeAgainResumesIt) {
  GameHarness h{Backend::kNull};
  ChooseLevel(h, 1);
  Tap(h, VK_ESCAPE);
  EXPECT_EQ(States(h).paused, 0) << "no pause during the countdown";
  WaitForCountdown(h);
  auto* objects = dynamic_cast<GameObjectManager*>(h.FindSystem("GameObjectManager"));
  ASSERT_NE(objects, nullptr);

  Player* one = Players(h)[0];
  Tap(h, VK_ESCAPE);
  EXPECT_EQ(States(h).paused, 1);
  EXPECT_EQ(objects->paused, 1) << "every system is told";
  const float x = one->position.x;
  h.PressKey('D');
  h.Step(30);
  // The key goes up and a frame passes while the game is still paused, so the held D cannot carry
  // over into the resumed part.
  h.ReleaseKey('D');
  h.Step();
  EXPECT_NEAR(one->position.x, x, 0.01f) << "nobody moves while paused";

  Tap(h, VK_ESCAPE);
  EXPECT_EQ(States(h).paused, 0);
  EXPECT_EQ(objects->paused, 0);
  // The same key for the same thirty frames as before, so only the pause can explain the
  // difference.
  h.PressKey('D');
  h.Step(30);
  h.ReleaseKey('D');
  EXPECT_GT(one->position.x, x + 0.3f);
}

TEST(MatchFlow, EscapeBeforeTheResultShowsLeavesTheDecidedMatchStill) {
  GameHarness h{Backend::kNull};
  ChooseLevel(h, 1);
  WaitForCountdown(h);
  // Sent straight to the object manager, so that no real hit has to be played out.
  LowerBar lastHit(MSG_LOWER_HP_BAR, false, 1, 7);
  h.engine().SendToSystem("GameObjectManager", &lastHit);
  h.Step(5);
  // Nobody has pressed Escape yet: this pause comes from the match being decided, and the key
  // below must not lift it.
  ASSERT_EQ(States(h).paused, 1);
  Tap(h, VK_ESCAPE);
  EXPECT_EQ(States(h).paused, 1) << "the decided match does not resume";
  // A negative answer fails the test, so the result has to come up within 300 frames.
  ASSERT_GE(StepUntil(h, [&] { return States(h).menuScreen == MENU_MATCH_END; }, 300), 0);
  EXPECT_EQ(States(h).paused, 1) << "the result comes up over a still arena";
}

TEST(MatchFlow, ARematchAndTheNextLevelBringTheSameCharactersBack) {
  GameHarness h{Backend::kNull};
  States(h).p1Cursor = 2;  // Sheep
  States(h).p2Cursor = 0;  // Rooster
  ChooseLevel(h, 4);
  EXPECT_TRUE(CurrentLevelTheme().winter);
  WaitForCountdown(h);

  // The match-end items restart through the factory, which answers with a match start.
  const struct {
    // The rows run in order and each starts from the level the one before left: a rematch stays on
    // 4, the next level after 4 is 1, and then comes 2.
    bool next;
    int level;
  } choices[] = {{false, 4}, {true, 1}, {true, 2}};
  for (const auto& choice : choices) {
    if (choice.next) {
      // Goes out before the restart, so that the restart already finds the new level chosen.
      Message next(MSG_NEXT_LEVEL);
      h.engine().SendToSystem("GameStateManager", &next);
    }
    Message restart(MSG_RESTART_MATCH);
    h.engine().SendToSystem("Factory", &restart);
    h.Step();
    EXPECT_EQ(CurrentGameFlags().selectedLevel, choice.level);
    // Coming from level 4, the theme has to be switched off again on levels 1 and 2.
    EXPECT_EQ(CurrentLevelTheme().winter, choice.level == 4);
    EXPECT_TRUE(CurrentGameFlags().countdownActive) << "each start counts down again";
    // Fetched anew in each round, as pointers from before the restart may no longer be valid.
    const std::vector<Player*> players = Players(h);
    ASSERT_NE(players[0], nullptr);
    ASSERT_NE(players[1], nullptr);
    EXPECT_EQ(players[0]->name, "Sheep");
    EXPECT_EQ(players[1]->name, "Rooster");
    EXPECT_EQ(Objects(h).at("PlayerFactory")->size(), 2u) << "no player left from before";
    // The table keeps its four rows however many matches have been started.
    EXPECT_EQ(States(h).spawnTable.size(), 4u);
    // Runs the countdown out, so that the check in the next round can only see a new one.
    WaitForCountdown(h);
  }
}

}  // namespace
