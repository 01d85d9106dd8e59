/*
 * Plays a whole match without a window and derives its result from the game's own records.
 * PlayHeadlessMatch starts a Game on the null back end, and StartHeadlessMatch then picks the
 * characters and runs frames until the countdown ends. After that each frame's hit and round
 * counters are compared with the previous frame's to build the MatchResult. Those counters live in
 * shared current records, so they are read only while the game is started.
 */
#include "game/HeadlessMatch.h"

#include <cctype>
#include <iostream>
#include <sstream>

#include "data/Settings.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "engine/System.h"
#include "game/Game.h"
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/RoundScore.h"
#include "objects/GameObjectManager.h"
#include "objects/MatchEnd.h"
#include "physics/Collision.h"

// Positions matter in both tables: an arena's index goes to the state manager plus one, and an
// animal's index becomes a cursor value.
const char* const kArenaNames[4] = {"NewLevel1", "JumpingLevel", "Underwaterlevel", "Winterlevel"};
const char* const kAnimalNames[4] = {"Rooster", "Monkey", "Sheep", "Tiger"};

namespace {
// The cast to unsigned char is needed because std::tolower is undefined for negative char values.
std::string Lower(const std::string& text) {
  std::string lower;
  for (char c : text) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

/// The animal's character index (the portraits' order), or -1.
int CharacterIndex(const std::string& animal) {
  // The comparison is exact, so names go through AnimalNamed first; the empty string it gives for
  // an unknown name ends here as -1.
  for (int i = 0; i < 4; ++i) {
    if (animal == kAnimalNames[i]) return i;
  }
  return -1;
}

SideControl ControlFor(CpuLevel level) {
  switch (level) {
    case CpuLevel::kEasy: return CONTROL_CPU_EASY;
    case CpuLevel::kHard: return CONTROL_CPU_HARD;
    default: return CONTROL_CPU_NORMAL;
  }
}

/// Frames enough for the four-second countdown and then some: a countdown that never ends is a
/// match that never starts.
constexpr int kCountdownFrameLimit = 10 * 60;

GameObjectManager* ObjectManager(Engine& engine) {
  for (System* system : engine.systems) {
    if (auto* manager = dynamic_cast<GameObjectManager*>(system)) return manager;
  }
  return nullptr;
}

/// Hands the program's standard output to a sink for its lifetime: the game's own debug lines
/// (the power-up generator's, for one) would drown the results.
class QuietOutput {
 public:
  // sink_ is declared before saved_, so its buffer exists when it is swapped in here, and the
  // destructor puts the old buffer back before sink_ goes away.
  QuietOutput() : saved_(std::cout.rdbuf(sink_.rdbuf())) {}
  ~QuietOutput() { std::cout.rdbuf(saved_); }
  QuietOutput(const QuietOutput&) = delete;
  QuietOutput& operator=(const QuietOutput&) = delete;

 private:
  std::ostringstream sink_;
  std::streambuf* saved_;
};
}  // namespace

int ArenaNumber(const std::string& name) {
  for (int i = 0; i < 4; ++i) {
    if (Lower(name) == Lower(kArenaNames[i])) return i;
  }
  return -1;
}

std::string AnimalNamed(const std::string& name) {
  for (const char* animal : kAnimalNames) {
    if (Lower(name) == Lower(animal)) return animal;
  }
  return "";
}

bool StartHeadlessMatch(Engine& engine, int level, const Contender& p1, const Contender& p2,
                        const bool computer[2]) {
  GameStateManager* states = nullptr;
  for (System* system : engine.systems) {
    // The assignment is intended: if no system matches, the last failed cast leaves states null
    // for the check below.
    if ((states = dynamic_cast<GameStateManager*>(system))) break;
  }
  const int characters[2] = {CharacterIndex(AnimalNamed(p1.animal)),
                             CharacterIndex(AnimalNamed(p2.animal))};
  if (!states || level < 0 || level > 3 || characters[0] < 0 || characters[1] < 0) return false;
  states->p1Cursor = characters[0];
  states->p2Cursor = characters[1];
  // A null computer array means both sides are computer players; {false, true} leaves player 1 to
  // a person.
  states->p1Control = computer && !computer[0] ? CONTROL_PERSON : ControlFor(p1.level);
  states->p2Control = computer && !computer[1] ? CONTROL_PERSON : ControlFor(p2.level);
  SendInt choose(MSG_CHANGE_STATE, level + 1);
  engine.SendToSystem("GameStateManager", &choose);
  // At most 600 frames, ten seconds of game time; the flag is tested before each frame, so none
  // runs once the countdown is over.
  for (int i = 0; i < kCountdownFrameLimit && CurrentGameFlags().countdownActive; ++i) {
    engine.RunFrame();
  }
  return states->state == STATE_MATCH && !CurrentGameFlags().countdownActive;
}

MatchResult PlayHeadlessMatch(const MatchSetup& setup, const bool computer[2],
                              const FrameWatch& watch, ImageInfoCache* images) {
  MatchResult result;
  const int level = ArenaNumber(setup.arena);
  if (level < 0) return result;

  GameOptions options;
  options.window = false;
  options.steppedClock = true;
  options.messageBoxes = false;
  options.audio = false;
  options.seed = setup.seed;
  options.imageInfo = images;
  // Declared before game, so game is destroyed first and what it prints while going down is still
  // swallowed.
  QuietOutput quiet;
  Game game(options);
  if (game.Start() != StartResult::kStarted) return result;
  game.ShowWindow();
  Engine& engine = game.engine();
  CurrentSettings().roundsToWin = setup.roundsToWin;

  if (!StartHeadlessMatch(engine, level, setup.players[0], setup.players[1], computer)) {
    game.Stop();
    return result;
  }
  result.played = true;

  GameObjectManager* manager = ObjectManager(engine);
  const RoundScore& score = CurrentRoundScore();
  // First to 3 can take 2 * 3 - 1 = 5 rounds, so the default cap of 18000 gives 90000 frames,
  // shared by the whole match.
  const int mostRounds = 2 * score.roundsToWin - 1;
  const int frameLimit = setup.frameCap * mostRounds;
  int previous[2] = {0, 0};
  for (int frame = 1; frame <= frameLimit; ++frame) {
    engine.RunFrame();
    result.frames = frame;
    const CollisionState& hits = CurrentCollisionState();
    const int now[2] = {hits.hitCount1, hits.hitCount2};
    // result.rounds still holds the wins seen up to the previous frame, so a difference means a
    // round has just ended.
    const bool roundEnded = score.wins[0] != result.rounds[0] || score.wins[1] != result.rounds[1];
    if (roundEnded || CurrentMatchEnd().matchOver) {
      // The losing hit resets both counters at once: the loser took the rest of its seven. The
      // next round (if any) starts both at 0 again.
      const int loser = manager ? manager->loser : 0;
      // With loser 0 and five hits already counted against that side, the remaining 7 - 5 = 2 go
      // to player 2.
      result.hits[1 - loser] += 7 - previous[loser];
      result.rounds[0] = score.wins[0];
      result.rounds[1] = score.wins[1];
      previous[0] = previous[1] = 0;
      if (CurrentMatchEnd().matchOver) {
        result.winner = 2 - loser;
        break;
      }
    } else {
      for (int side = 0; side < 2; ++side) {
        // The counters hold hits taken, so a rise on one side is credited to the other.
        if (now[side] > previous[side]) result.hits[1 - side] += now[side] - previous[side];
        previous[side] = now[side];
      }
    }
    // The break above skips the watcher on the deciding frame. Stopping here, or running out of
    // frames, leaves winner at 0 with the hits and rounds so far.
    if (watch && !watch(engine, frame)) break;
  }
  game.Stop();
  return result;
}
