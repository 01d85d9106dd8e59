// Matches in rounds on the null back end: a first-to-3 match on each arena ends after the third
// round win with the score on the match-end panel; between rounds the arena stands still, then HP,
// places and projectiles start afresh and the countdown runs again; every new match starts at
// 0-0; one seed replays a match of rounds; a single fight plays as it always has.
#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "GameFlow.h"
#include "data/Settings.h"
#include "game/HeadlessMatch.h"
#include "gameplay/RoundDisplay.h"
#include "gameplay/RoundScore.h"
#include "gameplay/ScreenObjects.h"
#include "graphics/GraphicsState.h"
#include "objects/MatchEnd.h"
#include "physics/Collision.h"

namespace {

using namespace flow;

// Null means the layer is not shown. The pointer leads into the live record, so the tests read it
// before stepping on.
const OverlayLayer* Layer(const char* name) {
  const OverlayLayers& layers = GraphicsRecord().overlays;
  const auto it = layers.find(name);
  return it == layers.end() ? nullptr : &it->second;
}

/// The first line of the layer, or empty when the layer is not shown.
std::string TextOf(const char* name) {
  // A layer that is there but has no text gives an empty string as well, so tests that need a
  // layer to be absent ask Layer instead.
  const OverlayLayer* layer = Layer(name);
  return layer && !layer->texts.empty() ? layer->texts.front().text : std::string();
}

/// Projectiles of that side (0 player 1, 1 player 2) in flight / in hand.
int Projectiles(GameHarness& h, int side, bool inFlight) {
  int count = 0;
  for (GameObject* object : *Objects(h).at("ProjectilesFactory")) {
    // The leading colons are needed because this function has the same name as the class and hides
    // it here.
    auto* projectile = dynamic_cast<::Projectiles*>(object);
    // The lowest bit of ownerPlayer tells the side, even for player 1 and odd for player 2.
    if (projectile && (projectile->ownerPlayer & 1) == side && projectile->active == inFlight) {
      ++count;
    }
  }
  return count;
}

/// Decides the running round against that side (0 player 1, 1 player 2), as its seventh hit
/// would.
void Defeat(GameHarness& h, int side) {
  // The side given is the one that loses, so Defeat(h, 1) wins the round for player 1. The step
  // afterwards lets the game act on the hit before the caller looks at the score.
  LowerBar hit(MSG_LOWER_HP_BAR, false, side, 7);
  h.engine().SendToSystem("GameObjectManager", &hit);
  h.Step();
}

/// Steps until the next round's countdown runs (the break is two seconds).
void WaitForNextRound(GameHarness& h) {
  // Two seconds are 120 frames; the limit of 200 leaves room without hiding a break that never
  // ends.
  ASSERT_GE(StepUntil(h, [] { return CurrentGameFlags().countdownActive; }, 200), 0);
}

/// The rest of the countdown in a couple of frames, where its length is not what is tested.
void SkipCountdown(GameHarness& h) {
  // Little more than one frame of a sixtieth, so the countdown still ends by itself and in the
  // usual way. It must already be running when this is called.
  States(h).countdown = 0.02f;
  WaitForCountdown(h);
}

/// A keyboard match to rounds wins on that arena, past its first countdown.
void StartMatch(GameHarness& h, int rounds, int level) {
  h.Step();
  // Set before the level is chosen, so that the match starts with this number of rounds.
  CurrentSettings().roundsToWin = rounds;
  ChooseLevel(h, level);
  ASSERT_EQ(States(h).state, STATE_MATCH);
  WaitForCountdown(h);
}

class RoundFlowOnEveryArena : public testing::TestWithParam<int> {};

// Follows a whole match between two computer players and keeps its own record of round winners and
// countdowns, which is compared with the game's score at the end.
TEST_P(RoundFlowOnEveryArena, AFirstToThreeMatchEndsAtTheThirdRoundWinWithItsScore) {
  const int level = GetParam();
  GameHarness h{Backend::kNull};
  h.Step();
  // Two computer players fight it out; each round is one hit from its end once the countdown
  // is over, so the match stays short.
  States(h).p1Cursor = level - 1;
  // Pairs the characters differently on each arena: level 1 gives cursors 0 and 3, level 2 gives 1
  // and 2, and so on, so that over the four arenas each character plays on both sides.
  States(h).p2Cursor = 3 - (level - 1);
  States(h).p1Control = CONTROL_CPU_HARD;
  States(h).p2Control = CONTROL_CPU_HARD;
  CurrentSettings().roundsToWin = 3;
  ChooseLevel(h, level);
  h.Step();
  const RoundScore& score = CurrentRoundScore();
  EXPECT_EQ(TextOf(round_display::kBannerLayer), "ROUND 1");

  // The first countdown is already running, so it is counted here; the loop adds one each time the
  // flag goes from off to on.
  int countdowns = 1;
  bool counting = true;
  std::vector<int> roundWinners;
  int seen[2] = {0, 0};
  // At 60 frames a second this is five minutes, 18000 frames, so a match that is never decided
  // fails instead of hanging.
  for (int frame = 0; frame < 60 * 60 * 5 && !CurrentMatchEnd().matchOver; ++frame) {
    h.Step();
    const bool now = CurrentGameFlags().countdownActive;
    if (now && !counting) ++countdowns;
    // Only while the round is being fought. Raising the hits during a break or countdown would
    // tamper with the fresh start of the next round. Six hits leave the seventh to decide, and a
    // higher count is never lowered.
    if (!now && !score.breakRunning) {
      CollisionState& hits = CurrentCollisionState();
      if (hits.hitCount1 < 6) hits.hitCount1 = 6;
      if (hits.hitCount2 < 6) hits.hitCount2 = 6;
    }
    counting = now;
    for (int side = 0; side < 2; ++side) {
      // A changed win count names the winner of the round just ended; noted as 1 or 2 to match
      // score.winner.
      if (score.wins[side] != seen[side]) roundWinners.push_back(side + 1);
      seen[side] = score.wins[side];
    }
  }
  ASSERT_TRUE(CurrentMatchEnd().matchOver) << "no decision in five minutes";
  ASSERT_NE(score.winner, 0);
  const int winner = score.winner - 1;
  EXPECT_EQ(score.wins[winner], 3);
  // A first-to-three match stops at once, so the loser can have two wins at most.
  EXPECT_LT(score.wins[1 - winner], 3);
  const int rounds = score.wins[0] + score.wins[1];
  EXPECT_EQ(static_cast<int>(roundWinners.size()), rounds);
  EXPECT_EQ(roundWinners.back(), score.winner) << "the last round decided it";
  EXPECT_EQ(countdowns, rounds) << "one countdown per round";
  EXPECT_EQ(score.round, rounds);

  ASSERT_GE(StepUntil(h, [&] { return States(h).menuScreen == MENU_MATCH_END; }, 300), 0);
  h.Step();
  const std::string line = "Player " + std::to_string(score.winner) + " wins 3-" +
                           std::to_string(score.wins[1 - winner]);
  EXPECT_EQ(ScoreLine(), line);
  std::string shown = line;
  // The panel shows the line in capitals. The cast matters because toupper is undefined for
  // negative char values.
  for (char& c : shown) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  EXPECT_EQ(TextOf(round_display::kScoreLayer), shown);
  const OverlayLayer* pips = Layer(round_display::kPipsLayer);
  ASSERT_NE(pips, nullptr) << "the final score stays above the arena";
  EXPECT_EQ(pips->texts.size(), 2u) << "each side's name";
}

// The value is the level, so each arena runs as a test of its own.
INSTANTIATE_TEST_SUITE_P(Arenas, RoundFlowOnEveryArena, testing::Values(1, 2, 3, 4));

// Leaves clear traces in round one, a moved player, projectiles in flight and hits taken, so that
// the clean start of round two cannot be passed by a round in which nothing happened.
TEST(RoundFlow, BetweenRoundsTheArenaStandsStillThenHpPlacesAndProjectilesStartAfresh) {
  GameHarness h{Backend::kNull};
  SoundCounter* sound = CountSounds(h);
  StartMatch(h, 3, 1);
  // The table starts at 0, so entry 0 holds the places of level 1, one for each side.
  const std::vector<Vec3>& spawn = States(h).spawnTable.at(0);
  EXPECT_EQ(sound->Count(MSG_PLAY_UNDERWATER_MUSIC), 1) << "the first arena's music";

  // Player 1 walks and throws everything; player 2 has taken hits.
  for (int key : {'D', 'T'}) h.PressKey(key);
  // Long enough both to walk away from the start and to throw.
  h.Step(40);
  for (int key : {'D', 'T'}) h.ReleaseKey(key);
  h.Step();
  CurrentCollisionState().hitCount2 = 3;
  ASSERT_GT(Projectiles(h, 0, true), 0);
  ASSERT_GT(Players(h)[0]->position.x, spawn.at(0).x + 0.5f);

  Defeat(h, 1);
  const RoundScore& score = CurrentRoundScore();
  EXPECT_EQ(score.wins[0], 1);
  EXPECT_EQ(score.wins[1], 0);
  EXPECT_TRUE(score.breakRunning);
  EXPECT_FALSE(CurrentMatchEnd().matchOver) << "the match goes on";
  EXPECT_EQ(States(h).paused, 1) << "the arena stands still";
  for (int type : {0, 1, 2, 4}) {
    EXPECT_FALSE(Visible(ItemOf(h, COMPONENT_PAUSE_MENU, type))) << "no pause menu: " << type;
  }
  EXPECT_EQ(sound->Count(MSG_SFX_MATCH_OVER), 1) << "the round's win is heard";
  const float x = Players(h)[0]->position.x;
  // In a normal pause this would resume the match; during a break it must not.
  Tap(h, VK_ESCAPE);
  EXPECT_EQ(States(h).paused, 1) << "Escape does not end the break";
  h.Step(60);
  // The place must be exactly the same after a second, as nobody moves during the break.
  EXPECT_FLOAT_EQ(Players(h)[0]->position.x, x);
  EXPECT_EQ(States(h).menuScreen, MENU_ROOT) << "no match-end panel";
  EXPECT_EQ(TextOf(round_display::kBannerLayer), "") << "no banner during the break";
  EXPECT_NE(Layer(round_display::kPipsLayer), nullptr) << "the score shows during the break";

  WaitForNextRound(h);
  EXPECT_EQ(score.round, 2);
  EXPECT_EQ(States(h).paused, 0);
  EXPECT_EQ(TextOf(round_display::kBannerLayer), "ROUND 2");
  // Fetched anew, because the round starts with new places and old pointers are not to be relied
  // on.
  const std::vector<Player*> players = Players(h);
  ASSERT_NE(players[0], nullptr);
  ASSERT_NE(players[1], nullptr);
  EXPECT_EQ(Objects(h).at("PlayerFactory")->size(), 2u) << "no player left from before";
  for (int side = 0; side < 2; ++side) {
    EXPECT_NEAR(players[side]->position.x, spawn.at(side).x, 0.01f) << side;
    EXPECT_NEAR(players[side]->position.y, spawn.at(side).y, 0.01f) << side;
    EXPECT_EQ(Projectiles(h, side, true), 0) << "nothing in flight: " << side;
  }
  EXPECT_EQ(CurrentCollisionState().hitCount1, 0);
  EXPECT_EQ(CurrentCollisionState().hitCount2, 0);
  EXPECT_EQ(sound->Count(MSG_PLAY_UNDERWATER_MUSIC), 1) << "the music plays on";

  // The countdown holds everyone as at the start of the match; then they fight again.
  h.PressKey('D');
  // The key stays down through the whole countdown. It must not move the player until the
  // countdown ends, and then it must, without being pressed again.
  const float start = players[0]->position.x;
  while (CurrentGameFlags().countdownActive) {
    h.Step();
    ASSERT_NEAR(players[0]->position.x, start, 0.01f);
  }
  EXPECT_EQ(TextOf(round_display::kBannerLayer), "") << "the banner goes with the countdown";
  h.Step(30);
  h.ReleaseKey('D');
  EXPECT_GT(players[0]->position.x, start + 0.3f);
  h.PressKey('T');
  h.Step(2);
  h.ReleaseKey('T');
  h.Step(2);
  // Three in flight are player 1's full stock, although some had been thrown in the round before.
  EXPECT_EQ(Projectiles(h, 0, true), 3) << "the whole stock is back in hand";
}

// The first pad belongs to player 1, and the match has got as far as the break after round one
// when it is pulled.
TEST(RoundFlow, APadPulledDuringTheBreakHoldsItUntilEscapePlaysOn) {
  GameHarness h{Backend::kNull};
  const int pad = h.AttachPad();
  h.AttachPad();
  StartMatch(h, 3, 1);
  Defeat(h, 1);
  h.DetachPad(pad);
  h.Step();
  EXPECT_EQ(States(h).padLostPlayer, 1);
  EXPECT_NE(GraphicsRecord().notice, "");
  EXPECT_EQ(Layer(round_display::kPipsLayer), nullptr) << "the notice has the top";
  // Five seconds, well beyond the two the break lasts, so only the missing pad can be holding it.
  h.Step(300);
  EXPECT_TRUE(CurrentRoundScore().breakRunning) << "held while the pad is out";
  EXPECT_EQ(GraphicsRecord().notice.empty(), false);

  Tap(h, VK_ESCAPE);
  EXPECT_EQ(GraphicsRecord().notice, "") << "Escape plays on with the keyboard";
  EXPECT_EQ(States(h).padLostPlayer, 0);
  // With the notice gone the break runs out and the second round starts as usual.
  WaitForNextRound(h);
  EXPECT_EQ(CurrentRoundScore().round, 2);
  EXPECT_EQ(States(h).paused, 0);
}

TEST(RoundFlow, ARematchAndTheNextLevelStartAtNilAllAndTheMainMenuClearsTheScore) {
  GameHarness h{Backend::kNull};
  StartMatch(h, 3, 2);
  const RoundScore& score = CurrentRoundScore();
  // The sides that lose, round by round: the score goes 1-0, 1-1, 2-1, 3-1.
  for (int side : {1, 0, 1, 1}) {
    Defeat(h, side);
    // After the deciding round no further countdown comes, and waiting for one would fail.
    if (!CurrentMatchEnd().matchOver) {
      WaitForNextRound(h);
      SkipCountdown(h);
    }
  }
  ASSERT_TRUE(CurrentMatchEnd().matchOver);
  EXPECT_EQ(score.winner, 1);
  EXPECT_EQ(ScoreLine(), "Player 1 wins 3-1");
  ASSERT_GE(StepUntil(h, [&] { return States(h).menuScreen == MENU_MATCH_END; }, 300), 0);
  h.Step();
  EXPECT_EQ(TextOf(round_display::kScoreLayer), "PLAYER 1 WINS 3-1");

  // The panel's rematch (14), then its next level (25).
  for (int item : {14, 25}) {
    SCOPED_TRACE(item == 14 ? "rematch" : "next level");
    // Read before the item acts, to compare with the level after it: the rematch stays on 2 and
    // the next level is 3.
    const int level = CurrentGameFlags().selectedLevel;
    // The item is set off directly, with no keys, as moving through the panel is not part of this
    // test.
    ActivateItem(ItemOf(h, COMPONENT_PAUSE_MENU, item), MenuKind::kPause);
    h.Step();
    EXPECT_EQ(CurrentGameFlags().selectedLevel, item == 14 ? level : level + 1);
    EXPECT_EQ(score.wins[0], 0);
    EXPECT_EQ(score.wins[1], 0);
    EXPECT_EQ(score.round, 1);
    EXPECT_EQ(score.winner, 0);
    EXPECT_EQ(score.roundsToWin, 3);
    EXPECT_EQ(TextOf(round_display::kBannerLayer), "ROUND 1");
    EXPECT_EQ(TextOf(round_display::kScoreLayer), "");
    SkipCountdown(h);
    // Player 2 takes the first round this time, so wins left over from the old match would show in
    // the score.
    Defeat(h, 0);
    EXPECT_EQ(score.wins[1], 1) << "one round, not the match";
    EXPECT_FALSE(CurrentMatchEnd().matchOver);
    WaitForNextRound(h);
    SkipCountdown(h);
    // To the match end again for the next choice.
    for (int i = 0; i < 3; ++i) {
      // Three rounds for player 1 after the one for player 2 end the match at 3-1 again, which
      // leaves the panel open for the next choice.
      Defeat(h, 1);
      if (!CurrentMatchEnd().matchOver) {
        WaitForNextRound(h);
        SkipCountdown(h);
      }
    }
    ASSERT_TRUE(CurrentMatchEnd().matchOver);
    EXPECT_EQ(ScoreLine(), "Player 1 wins 3-1");
    ASSERT_GE(StepUntil(h, [&] { return States(h).menuScreen == MENU_MATCH_END; }, 300), 0);
    h.Step();
  }

  SendBool toMenu(MSG_GOTO_MAIN_MENU, true);
  h.engine().SendToSystem("GameStateManager", &toMenu);
  h.Step(3);
  EXPECT_EQ(States(h).state, STATE_MAIN_MENU);
  EXPECT_EQ(score.wins[0], 0);
  EXPECT_EQ(score.wins[1], 0);
  EXPECT_EQ(score.winner, 0);
  // The layers must be gone altogether, not merely empty.
  for (const char* layer : {round_display::kPipsLayer, round_display::kBannerLayer,
                            round_display::kScoreLayer}) {
    EXPECT_EQ(Layer(layer), nullptr) << layer;
  }
}

TEST(RoundFlow, ASingleFightEndsAtTheFirstDefeatAndShowsNoScore) {
  GameHarness h{Backend::kNull};
  StartMatch(h, 1, 3);
  bool anyLayer = false;
  auto look = [&] {
    for (const char* layer : {round_display::kPipsLayer, round_display::kBannerLayer,
                              round_display::kScoreLayer}) {
      // Once set it stays set, and look also runs inside the condition of StepUntil, so a layer
      // shown for a single frame is caught too.
      anyLayer = anyLayer || Layer(layer) != nullptr;
    }
  };
  look();
  Defeat(h, 0);
  EXPECT_TRUE(CurrentMatchEnd().matchOver);
  ASSERT_GE(StepUntil(h, [&] {
              look();
              return States(h).menuScreen == MENU_MATCH_END;
            }, 300), 0);
  h.Step(10);
  look();
  EXPECT_FALSE(anyLayer) << "nothing drawn over a single fight";
  // Side 0 was struck, so player 2 wins; the score is still kept, only not drawn.
  EXPECT_EQ(CurrentRoundScore().winner, 2);
  EXPECT_FALSE(CurrentRoundScore().breakRunning);
}

TEST(RoundFlow, OneSeedReplaysAHeadlessMatchOfRounds) {
  MatchSetup setup;
  setup.arena = "JumpingLevel";
  setup.players[0] = {"Monkey", CpuLevel::kHard};
  setup.players[1] = {"Sheep", CpuLevel::kHard};
  setup.seed = 7;
  setup.roundsToWin = 3;
  setup.frameCap = 60 * 60;
  // Every round one hit from its end once it is fought, so the match stays short.
  const FrameWatch quick = [](Engine&, int) {
    // The same nudge as in the arena test. It depends on nothing but the state of the match, so it
    // does not disturb the replay.
    if (!CurrentGameFlags().countdownActive && !CurrentRoundScore().breakRunning) {
      CollisionState& hits = CurrentCollisionState();
      if (hits.hitCount1 < 6) hits.hitCount1 = 6;
      if (hits.hitCount2 < 6) hits.hitCount2 = 6;
    }
    return true;
  };
  const MatchResult first = PlayHeadlessMatch(setup, nullptr, quick);
  // Nothing differs from the first call, so the equal number of frames below is the sharpest sign
  // that both matches ran alike.
  const MatchResult again = PlayHeadlessMatch(setup, nullptr, quick);
  ASSERT_TRUE(first.played);
  ASSERT_NE(first.winner, 0) << "decided";
  EXPECT_EQ(first.rounds[first.winner - 1], 3);
  // The winner is 1 or 2 and the array starts at 0: winner 1 is entry 0 and the loser entry 2 - 1
  // = 1; for winner 2 it is the other way round.
  EXPECT_LT(first.rounds[2 - first.winner], 3);
  EXPECT_EQ(again.winner, first.winner);
  EXPECT_EQ(again.frames, first.frames);
  EXPECT_EQ(again.rounds[0], first.rounds[0]);
  EXPECT_EQ(again.rounds[1], first.rounds[1]);
  EXPECT_EQ(again.hits[0], first.hits[0]);
  EXPECT_EQ(again.hits[1], first.hits[1]);
}

}  // namespace
