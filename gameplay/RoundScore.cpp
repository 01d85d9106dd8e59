/*
 * Resets, queries and words the score held in the game's single RoundScore record.
 */
#include "gameplay/RoundScore.h"

#include <algorithm>

#include "engine/Engine.h"

RoundScore& CurrentRoundScore() { return CurrentRecord<RoundScore>(); }

void ResetRoundScore(int roundsToWin) {
  RoundScore& score = CurrentRoundScore();
  // Replacing the whole record also ends a running break; the clamp then turns 0 into 1 and 9 into
  // 5.
  score = RoundScore{};
  score.roundsToWin = std::clamp(roundsToWin, 1, kMostRoundsToWin);
}

bool MatchInRounds() { return CurrentRoundScore().roundsToWin > 1; }

std::string ScoreLine() {
  const RoundScore& score = CurrentRoundScore();
  if (score.winner != 1 && score.winner != 2) return {};
  const int winner = score.winner - 1;
  // The winner's count comes first: winner 2 with wins {1, 3} reads "Player 2 wins 3-1".
  return "Player " + std::to_string(score.winner) + " wins " + std::to_string(score.wins[winner]) +
         "-" + std::to_string(score.wins[1 - winner]);
}
