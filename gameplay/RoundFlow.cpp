// Matches in rounds. A defeat that leaves the match open counts for the other side and freezes
// the arena for a moment (the defeated animal lying where it fell); then the arena and both
// characters are set up afresh, as a new match would be but with the score kept, and the
// countdown runs again. The deciding defeat ends the match as a single fight does.
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/MenuItem.h"
#include "gameplay/RoundDisplay.h"
#include "gameplay/RoundScore.h"

bool GameStateManager::CountRound(std::int32_t loser) {
  RoundScore& score = CurrentRoundScore();
  // Off a match, or once it is decided, every defeat runs the end as it always has.
  if (state != STATE_MATCH || score.winner != 0) return true;
  // This round is already over; whatever else falls before the next is no new round.
  if (score.breakRunning) return false;
  const int winner = loser == 0 ? 1 : 0;
  ++score.wins[winner];
  if (score.wins[winner] >= score.roundsToWin) {
    score.winner = winner + 1;
    return true;
  }
  score.breakRunning = true;
  score.breakTimer = kRoundBreakSeconds;
  // Holds everything still; the pause panel stays hidden during the break.
  SetPaused(true);
  return false;
}

bool GameStateManager::RunRoundBreak(float dt) {
  RoundScore& score = CurrentRoundScore();
  if (!score.breakRunning) return false;
  // A pad pulled out meanwhile holds the break until it is back (or Escape plays on).
  if (padLostPlayer == 0) score.breakTimer -= dt;
  if (score.breakTimer > 0.0f) return true;
  score.breakRunning = false;
  score.breakTimer = 0.0f;
  ++score.round;
  SetPaused(false);
  LoadRound(false);
  return true;
}

void GameStateManager::ShowRounds() {
  const RoundScore& score = CurrentRoundScore();
  const bool rounds = state == STATE_MATCH && MatchInRounds();
  const bool decided = score.winner != 0;
  // The pause menu's pages keep the screen to themselves; the break and the match end do not.
  // The pad notice has the top of the screen to itself.
  const bool pips = rounds && padLostPlayer == 0 && (!paused || score.breakRunning || decided);
  const bool banner = rounds && CurrentGameFlags().countdownActive && !paused;
  const bool line = rounds && decided && menuScreen == MENU_MATCH_END;
  round_display::ShowPips(pips ? &score : nullptr);
  round_display::ShowBanner(banner ? score.round : 0);
  round_display::ShowScoreLine(line ? ScoreLine() : std::string());
}
