#pragma once
// The score of a match played in rounds: how many round wins take it, each player's wins so far,
// the round being fought and the short break after a round that did not decide the match. One
// record on the engine; a new match (a rematch, the next level, a start from the level select)
// resets it with ResetRoundScore, and leaving the arena clears it.
#include <string>

struct RoundScore {
  /// Round wins that take the match, fixed when the match starts (1 plays as one single fight).
  int roundsToWin = 1;
  /// Rounds won by player 1 and player 2.
  int wins[2] = {0, 0};
  /// The round being fought (or about to be), from 1.
  int round = 1;
  /// The break after a round that did not decide the match: the world stands still, then the
  /// next round is set up.
  bool breakRunning = false;
  float breakTimer = 0.0f;
  /// 1 or 2 once the match is decided, 0 before.
  int winner = 0;
};

/// Seconds the arena stands still after a round before the next one is set up.
constexpr float kRoundBreakSeconds = 2.0f;
/// The most round wins a match may ask for; a larger choice is held to this.
constexpr int kMostRoundsToWin = 5;

/// The running game's record (a detached one while no engine exists).
RoundScore& CurrentRoundScore();

/// 0-0 in round 1 of a match to roundsToWin wins (held to 1 ... kMostRoundsToWin).
void ResetRoundScore(int roundsToWin = 1);

/// Whether the match is played over more than one round (only then is a score shown).
bool MatchInRounds();

/// What the match-end panel says, e.g. "Player 1 wins 3-1"; empty before the match is decided.
std::string ScoreLine();
