// The score of a match in rounds: the line the match-end panel shows, and the rounds a match
// may ask for.
#include "gameplay/RoundScore.h"

#include <gtest/gtest.h>

namespace {

// The higher place in the line goes to the winner, not to player 1: wins of 2 and 3 with winner 2
// read 3-2. Without a winner the line is empty.
TEST(RoundScore, TheLineNamesTheWinnerWithTheirScoreFirst) {
  const struct {
    int wins[2];
    int winner;
    const char* line;
  } cases[] = {
      {{3, 1}, 1, "Player 1 wins 3-1"},
      {{2, 3}, 2, "Player 2 wins 3-2"},
      {{0, 5}, 2, "Player 2 wins 5-0"},
      {{1, 0}, 1, "Player 1 wins 1-0"},
      {{2, 1}, 0, ""},
  };
  for (const auto& c : cases) {
    ResetRoundScore(5);
    RoundScore& score = CurrentRoundScore();
    score.wins[0] = c.wins[0];
    score.wins[1] = c.wins[1];
    score.winner = c.winner;
    EXPECT_EQ(ScoreLine(), c.line) << c.wins[0] << "-" << c.wins[1];
  }
}

// The number asked for is clamped to 1 to 5, so -4 becomes 1 and 9 becomes 5. A match to one win
// does not count as played in rounds.
TEST(RoundScore, AMatchAsksForOneToFiveRoundWins) {
  const struct {
    int asked;
    int kept;
    bool inRounds;
  } cases[] = {{1, 1, false}, {3, 3, true}, {5, 5, true}, {0, 1, false}, {-4, 1, false},
               {9, 5, true}, {2147483647, 5, true}};
  for (const auto& c : cases) {
    // A leftover win is planted first so that the zero checked below can only come from the reset.
    CurrentRoundScore().wins[0] = 2;
    ResetRoundScore(c.asked);
    const RoundScore& score = CurrentRoundScore();
    EXPECT_EQ(score.roundsToWin, c.kept) << c.asked;
    EXPECT_EQ(MatchInRounds(), c.inRounds) << c.asked;
    EXPECT_EQ(score.wins[0], 0) << "0-0";
    EXPECT_EQ(score.round, 1);
    EXPECT_FALSE(score.breakRunning);
  }
}

}  // namespace
