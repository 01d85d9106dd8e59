#pragma once
// One match between two computer players on the null back end: no window, no display, a stepped
// clock, so it runs as fast as the processor allows and one seed plays it the same way every
// time.
#include <cstdint>
#include <functional>
#include <string>

#include "gameplay/CpuPlayer.h"

class Engine;
class ImageInfoCache;

/// The arenas in the order the spawn-point file numbers them.
extern const char* const kArenaNames[4];
/// The playable animals, as their character files are named.
extern const char* const kAnimalNames[4];

/// The arena's number (0 ... 3) by name, any case; -1 for an unknown name.
int ArenaNumber(const std::string& name);
/// The animal's file name by name, any case; empty for an unknown name.
std::string AnimalNamed(const std::string& name);

struct Contender {
  std::string animal = "Rooster";
  CpuLevel level = CpuLevel::kNormal;
};

struct MatchSetup {
  std::string arena = "NewLevel1";
  Contender players[2] = {{"Rooster", CpuLevel::kNormal}, {"Tiger", CpuLevel::kNormal}};
  std::uint32_t seed = 1;
  /// Round wins that take the match (1, 3 or 5); whatever the player's settings say, so one
  /// setup plays the same everywhere.
  int roundsToWin = 1;
  /// A match not decided within this many frames for each round it may take (five minutes of
  /// game time for a single fight; first to 3 may take five rounds) is a draw.
  int frameCap = 5 * 60 * 60;
};

struct MatchResult {
  /// 1 or 2; 0 for a draw.
  int winner = 0;
  int frames = 0;
  /// Hits each player landed (the other player's hits taken), player 1 first, over all rounds.
  int hits[2] = {0, 0};
  /// Rounds each player won, player 1 first (1-0 or 0-1 for a single fight won).
  int rounds[2] = {0, 0};
  /// False when the game could not start (no settings); nothing was played then.
  bool played = false;
};

/// Called once per frame after the frame has run, with the frame number (from 1); return false
/// to end the match early. For tests that watch a match.
using FrameWatch = std::function<bool(Engine&, int frame)>;

/// Plays one match, all its rounds. Either player may be left to the keyboard and pads instead
/// of a computer player by passing false in computer (a player nobody touches stands still).
/// images, when given, carries what the matches of one run read of the image files from one match
/// to the next (GameOptions::imageInfo).
MatchResult PlayHeadlessMatch(const MatchSetup& setup, const bool computer[2] = nullptr,
                              const FrameWatch& watch = nullptr, ImageInfoCache* images = nullptr);

/// Starts a match the way the game does: the characters and who plays them chosen as the
/// character select chooses them and the level as the level select does, through the game state
/// manager, which loads the arena and both characters, plugs in the computer players and runs
/// the countdown. computer as for PlayHeadlessMatch. Returns after the countdown; false when the
/// game has no state manager or the level or an animal is unknown. level is the arena's number.
bool StartHeadlessMatch(Engine& engine, int level, const Contender& p1, const Contender& p2,
                        const bool computer[2] = nullptr);
