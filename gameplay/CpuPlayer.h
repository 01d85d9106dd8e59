#pragma once
// The computer player: an input source that, each frame, looks at the arena as a person sees it
// (gameplay/ArenaView) and holds the same controls a person holds. It moves between surfaces by
// jumps the animal can make, keeps off spikes, traps and open water, dodges throws it sees
// coming, fetches the health pick-up when hurt, and charges a throw and lets go when the throw
// would meet the other player. Its levels differ in how late it reacts, how far its aim strays
// and how careful it is. Its own random draws come from the engine's computer stream, so one
// seed replays a match.
#include <cstdint>
#include <deque>
#include <optional>
#include <random>
#include <string>

#include "gameplay/ArenaView.h"
#include "gameplay/CpuRoutes.h"
#include "gameplay/InputSource.h"

enum class CpuLevel { kEasy, kNormal, kHard };

/// "easy", "normal" or "hard" (any case); none for anything else.
std::optional<CpuLevel> CpuLevelNamed(const std::string& name);
/// "Easy", "Normal" or "Hard".
const char* CpuLevelName(CpuLevel level);

/// What sets the levels apart.
struct CpuSkill {
  /// Frames between something happening and the player acting on it.
  int reactionFrames = 12;
  /// How far (world units) the point it aims at may stray from the other player, each way.
  float aimError = 0.5f;
  /// The chance that it tries to dodge a throw it sees coming.
  float dodgeChance = 0.5f;
  /// Hits taken from which it goes for the health pick-up.
  int healAt = 4;
  /// Frames it waits after a throw before charging the next.
  int throwPause = 30;
  /// How far it keeps from edges over open water and from live spikes.
  float caution = 0.4f;
  /// It leads a moving target (aims where it will be) rather than where it is.
  bool leadsTarget = true;
};

const CpuSkill& SkillFor(CpuLevel level);

class CpuPlayer : public InputSource {
 public:
  explicit CpuPlayer(CpuLevel level);
  CpuPlayer(CpuLevel level, const CpuSkill& skill);

  void Fill(int slot, PlayerCommand& command) override;

  CpuLevel level() const { return level_; }

  /// Where it is making for: a point on a surface (-1: wherever it stands).
  struct Goal {
    float x = 0.0f;
    int surface = -1;
  };

 private:

  void Remember(const ArenaView& view);
  /// The other player as it was reactionFrames ago.
  const SeenPlayer& Seen() const;
  Goal ChooseGoal(const ArenaView& view);
  /// Direction and jump that carry the player toward the goal.
  Hold Steer(const ArenaView& view, const Goal& goal);
  /// Keeps the hold from walking into a live spike or over an edge above open water; may jump
  /// a trap.
  void KeepSafe(const ArenaView& view, Hold& hold) const;
  /// A hold that takes the player out of the way of a throw it has seen coming, if one is.
  bool Dodge(const ArenaView& view, Hold& hold);
  /// Whether a charge begun now could be let go, in some later update, into target (standing
  /// where it stands).
  bool SomeReleaseHits(const ArenaView& view, const Hold& hold, const ViewBox& target) const;
  /// Whether to hold the charged throw this frame.
  bool Throwing(const ArenaView& view, const Hold& hold);
  float Draw();

  CpuLevel level_;
  CpuSkill skill_;
  /// Its draws when no engine runs.
  std::mt19937 lone_{5489u};
  int slot_ = 0;
  /// What it saw of the other player, newest last.
  std::deque<SeenPlayer> otherSeen_;
  std::int64_t frame_ = 0;
  bool charging_ = false;
  std::int64_t lastThrowFrame_ = -1000;
  /// Where this charge means to hit, relative to the other player.
  float aimDx_ = 0.0f;
  float aimDy_ = 0.0f;
  /// Per projectile of the other player: the frame it was first seen in flight, and whether
  /// this player decided to dodge it.
  std::int64_t flightSeen_[8] = {};
  bool dodging_[8] = {};
  bool wasInFlight_[8] = {};
  /// The goal is re-chosen after each reaction time.
  Goal goal_;
  std::int64_t goalFrame_ = -1000;
  /// The surface it is making for while a hop is under way.
  int hopTarget_ = -1;
};
