#pragma once
// What a match in rounds adds to the screen, drawn through overlay layers on the 1280 x 720
// canvas: each player's round pips at the top, the "Round N" banner over the countdown, and the
// winner's score over the match-end panel. Each function draws its layer or, given nothing,
// clears it.
#include <string>

struct RoundScore;

namespace round_display {

/// Overlay layer names, for tests that read what is shown.
inline constexpr const char* kPipsLayer = "round pips";
inline constexpr const char* kBannerLayer = "round banner";
inline constexpr const char* kScoreLayer = "match score";

/// roundsToWin pips a side, filled for the rounds won; null clears them.
void ShowPips(const RoundScore* score);
/// "Round N"; 0 clears it.
void ShowBanner(int round);
/// The line over the match-end panel; empty clears it.
void ShowScoreLine(const std::string& line);

}  // namespace round_display
