#pragma once
// Plays the whole game the long way round, by keys, as two people would who let the computer
// fight: from the main menu through the character screen (each side handed to the computer) and
// the level select into a match, then on from the match-end panel with a rematch, the next
// arena, or the main menu and new animals. Every wait is bounded: a screen that does not come is
// a fault, thrown as std::runtime_error naming the step and the frame. With quick rounds each
// round ends at the next hit once the fight is on, so a run of few frames still sees many
// matches, arenas and screens.
#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "gameplay/CpuPlayer.h"

class GameHarness;
class GameStateManager;

class SoakDriver {
 public:
  using Watch = std::function<void(const SoakDriver&)>;

  SoakDriver(GameHarness& h, bool quickRounds);

  /// Called after every frame.
  void OnEachFrame(Watch watch) { eachFrame_ = std::move(watch); }
  /// Called on every arrival at the main menu, the first at start-up included, once the menu
  /// has settled: the one screen the route comes back to again and again, with nothing of a
  /// match left in the world.
  void OnMainMenu(Watch watch) { mainMenu_ = std::move(watch); }

  /// Plays on until at least frames frames have run and enough() holds, if given (it stops at
  /// the first frame after both, or after the menu step under way).
  void PlayFor(long frames, std::function<bool()> enough = nullptr);

  long frames() const { return frames_; }
  int matches() const { return matches_; }
  int rematches() const { return rematches_; }
  int nextLevels() const { return nextLevels_; }
  int mainMenus() const { return mainMenus_; }
  /// Matches started on each arena (1 ... 4 at 0 ... 3) and by each animal on either side.
  int arenaMatches(int arena) const { return arenaMatches_[arena]; }
  int animalMatches(int animal) const { return animalMatches_[animal]; }
  /// Matches left mid-fight through the pause menu, as players do now and then.
  int leftByPause() const { return leftByPause_; }
  /// Matches no side had won after the longest a match may take, left the same way.
  int stuck() const { return stuck_; }
  /// Whether every arena and every animal has played a match.
  bool SeenEverything() const;

 private:
  /// One visit of the main menu: new animals and levels, then the match and the panel's
  /// choices that follow it, back to the main menu.
  void PlayLeg(int leg);
  /// Plays the match to its end, or leaves it through the pause menu after leaveAfter frames of
  /// fighting when that is not negative.
  void PlayMatch(long leaveAfter = -1);
  /// Keeps both players one hit from losing the round while it is fought.
  void ShortenRound();

  void Step(int n = 1);
  bool Done() const { return frames_ >= limit_ && (!enough_ || enough_()); }
  GameStateManager& States();
  [[noreturn]] void Fail(const std::string& what) const;
  /// Steps until done() holds, at most limit frames; throws with what when it does not.
  void WaitFor(const std::function<bool()>& done, int limit, const std::string& what);
  void Tap(int vk, int settle);
  /// Moves index to target with taps of key.
  void MoveTo(const std::int32_t& index, int target, int key, const std::string& what);
  /// Enter pressed on the highlighted item of that screen and let go.
  void Confirm(int screen);

  void ToCharacterSelect();
  void ChooseSide(int player, int animal, CpuLevel level);
  void ChooseArena(int level);
  /// The panel's item of that type (rematch 14, next level 25, main menu 15).
  void ChooseOnPanel(int type);
  void LeaveByPauseMenu();
  /// Waits for the main menu's items and tells the watch.
  void ArriveAtMainMenu();

  GameHarness& h_;
  bool quickRounds_;
  Watch eachFrame_;
  Watch mainMenu_;
  long frames_ = 0;
  long limit_ = 0;
  std::function<bool()> enough_;
  int leg_ = 0;
  int matches_ = 0;
  int rematches_ = 0;
  int nextLevels_ = 0;
  int mainMenus_ = 0;
  int leftByPause_ = 0;
  int stuck_ = 0;
  int arenaMatches_[4] = {};
  int animalMatches_[4] = {};
  bool atMainMenu_ = false;
};
