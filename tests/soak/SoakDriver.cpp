#include "soak/SoakDriver.h"

#include <stdexcept>
#include <utility>

#include "data/Settings.h"
#include "game/GameFlow.h"
#include "gameplay/RoundScore.h"
#include "objects/MatchEnd.h"
#include "physics/Collision.h"
#include "platform/VirtualKeys.h"
#include "support/GameHarness.h"

namespace {

using flow::IndexOf;

/// The longest a round may take before the match counts as stuck (five minutes of game time):
/// two computer players usually settle one in well under a minute.
constexpr long kRoundFrameCap = 5 * 60 * 60;

constexpr CpuLevel kLevels[3] = {CpuLevel::kEasy, CpuLevel::kNormal, CpuLevel::kHard};

int Wrap(int cursor) { return (cursor % 4 + 4) % 4; }

std::int32_t ControlFor(CpuLevel level) {
  switch (level) {
    case CpuLevel::kEasy: return CONTROL_CPU_EASY;
    case CpuLevel::kHard: return CONTROL_CPU_HARD;
    default: return CONTROL_CPU_NORMAL;
  }
}

}  // namespace

SoakDriver::SoakDriver(GameHarness& h, bool quickRounds) : h_(h), quickRounds_(quickRounds) {}

bool SoakDriver::SeenEverything() const {
  for (int i = 0; i < 4; ++i) {
    if (arenaMatches_[i] == 0 || animalMatches_[i] == 0) return false;
  }
  return true;
}

void SoakDriver::Step(int n) {
  for (int i = 0; i < n; ++i) {
    h_.Step();
    ++frames_;
    if (eachFrame_) eachFrame_(*this);
  }
}

GameStateManager& SoakDriver::States() { return flow::States(h_); }

void SoakDriver::WaitFor(const std::function<bool()>& done, int limit, const std::string& what) {
  for (int i = 0; i < limit && !done(); ++i) Step();
  if (!done()) {
    Fail("no " + what + " within " + std::to_string(limit) + " frames");
  }
}

void SoakDriver::Fail(const std::string& what) const {
  throw std::runtime_error(what + " (at frame " + std::to_string(frames_) + ")");
}

void SoakDriver::Tap(int vk, int settle) {
  h_.TapKey(vk);
  Step(settle);
}

void SoakDriver::MoveTo(const std::int32_t& index, int target, int key, const std::string& what) {
  if (target < 0) Fail("no item " + what);
  // The highlight moves once per gate (0.3 s at most); half a second between taps is enough.
  for (int i = 0; i < 8 && index != target; ++i) Tap(key, 30);
  if (index != target) {
    Fail("the highlight did not reach " + what);
  }
}

void SoakDriver::Confirm(int screen) {
  h_.PressKey(VK_RETURN);
  WaitFor([&] { return CurrentGameFlags().pressed[screen]; }, 60, "press of Enter");
  h_.ReleaseKey(VK_RETURN);
  WaitFor([&] { return !CurrentGameFlags().pressed[screen]; }, 60, "release of Enter");
  Step(2);
}

void SoakDriver::PlayFor(long frames, std::function<bool()> enough) {
  limit_ = frames;
  enough_ = std::move(enough);
  if (frames_ == 0) ArriveAtMainMenu();
  while (!Done()) PlayLeg(leg_++);
}

void SoakDriver::PlayLeg(int leg) {
  // Two legs in a row play every arena and every animal; each animal plays on either side within
  // four legs, the computer levels go round, and every fourth leg starts with a match in rounds.
  const int animals[2] = {leg % 4, (leg + 2) % 4};
  const CpuLevel levels[2] = {kLevels[leg % 3], kLevels[(leg + 2) % 3]};
  CurrentSettings().roundsToWin = leg % 4 == 3 ? 3 : 1;
  ToCharacterSelect();
  ChooseSide(0, animals[0], levels[0]);
  ChooseSide(1, animals[1], levels[1]);
  Step(30);
  Tap(VK_RETURN, 0);
  WaitFor([&] { return States().state == STATE_LEVEL_SELECT; }, 60, "level select");
  // Each pair of legs starts on two arenas the other's does not reach; the start goes round.
  ChooseArena((2 * leg + leg / 2) % 4 + 1);

  // The next arena, a rematch, then the main menu; every fourth leg instead leaves its last match
  // through the pause menu a few seconds into the fight, with projectiles in flight and the
  // computer players running (decided sooner, it goes on from the panel's Main Menu). Only a
  // leg's first match is played in rounds (they take several times the frames of a single fight):
  // the option is set back during it, as players may, and counts from the next match on.
  const bool leave = leg % 4 == 1;
  for (int choice : {25, 14, 15}) {
    PlayMatch(leave && choice == 15 ? 300 : -1);
    if (Done() || atMainMenu_) return;
    CurrentSettings().roundsToWin = 1;
    ChooseOnPanel(choice);
    if (atMainMenu_) return;
  }
}

void SoakDriver::PlayMatch(long leaveAfter) {
  WaitFor([] { return !CurrentGameFlags().countdownActive; }, 600, "end of the countdown");
  const int level = CurrentGameFlags().selectedLevel;
  if (level < 1 || level > 4) Fail("a match on no arena");
  ++matches_;
  ++arenaMatches_[level - 1];
  const std::vector<Player*> players = flow::Players(h_);
  const int cursors[2] = {Wrap(States().p1Cursor), Wrap(States().p2Cursor)};
  for (int side = 0; side < 2; ++side) {
    if (!players[side] || players[side]->name != kCharacterFiles[cursors[side]]) {
      Fail("player " + std::to_string(side + 1) + " is not the " +
           kCharacterFiles[cursors[side]] + " chosen");
    }
    ++animalMatches_[cursors[side]];
  }

  const long cap = kRoundFrameCap * (2 * CurrentRoundScore().roundsToWin - 1);
  for (long frame = 0; !CurrentMatchEnd().matchOver; ++frame) {
    if (Done()) return;
    if (frame == leaveAfter || frame >= cap) {
      ++(frame == leaveAfter ? leftByPause_ : stuck_);
      LeaveByPauseMenu();
      return;
    }
    // A match to be left is fought at its own pace: a quick round might end it first.
    if (quickRounds_ && leaveAfter < 0) ShortenRound();
    Step();
  }
  WaitFor(
      [&] { return States().menuScreen == MENU_MATCH_END && States().matchEndItems.size() == 3; },
      600, "match-end panel");
}

void SoakDriver::ShortenRound() {
  if (CurrentGameFlags().countdownActive || CurrentRoundScore().breakRunning) return;
  CollisionState& hits = CurrentCollisionState();
  if (hits.hitCount1 < 6) hits.hitCount1 = 6;
  if (hits.hitCount2 < 6) hits.hitCount2 = 6;
}

void SoakDriver::ToCharacterSelect() {
  MoveTo(States().rootIndex, IndexOf(States().mainRootItems, COMPONENT_MENU, 0), VK_DOWN,
         "Play on the main menu");
  Confirm(MENU_ROOT);
  WaitFor([&] { return States().state == STATE_CHARACTER_SELECT; }, 60, "character screen");
  atMainMenu_ = false;
  Step(60);
}

void SoakDriver::ChooseSide(int player, int animal, CpuLevel level) {
  GameStateManager& states = States();
  const std::int32_t& cursor = player == 0 ? states.p1Cursor : states.p2Cursor;
  const std::int32_t& control = player == 0 ? states.p1Control : states.p2Control;
  // Each press of the side's "previous" key (A, Left) goes on to the next animal, counted when
  // the key is let go; held past the screen's gate so it counts, then the gate waited out.
  const int browse = player == 0 ? int{'A'} : int{VK_LEFT};
  for (int i = 0; i < 4 && Wrap(cursor) != animal; ++i) {
    h_.PressKey(browse);
    Step(20);
    h_.ReleaseKey(browse);
    Step(45);
  }
  const int want = ControlFor(level);
  for (int i = 0; i < 4 && control != want; ++i) Tap(player == 0 ? 'Q' : 'P', 10);
  if (Wrap(cursor) != animal || control != want) {
    Fail("player " + std::to_string(player + 1) + " could not take the " +
         kCharacterFiles[animal] + " at " + CpuLevelName(level));
  }
}

void SoakDriver::ChooseArena(int level) {
  Step(40);
  GameStateManager& states = States();
  const int row = (level - 1) / 2;
  const int column = (level - 1) % 2;
  // The grid wraps round, so one way is enough; the highlight starts on the arena chosen last.
  for (int i = 0; i < 3 && states.gridColumn != column; ++i) Tap(VK_RIGHT, 30);
  for (int i = 0; i < 3 && states.gridRow != row; ++i) Tap(VK_DOWN, 30);
  if (states.gridRow != row || states.gridColumn != column) {
    Fail("the level select did not reach arena " + std::to_string(level));
  }
  h_.PressKey(VK_RETURN);
  WaitFor([&] { return states.gridPressed != 0; }, 60, "press on the arena");
  h_.ReleaseKey(VK_RETURN);
  WaitFor([&] { return states.state == STATE_MATCH; }, 60, "match");
  if (CurrentGameFlags().selectedLevel != level) {
    Fail("arena " + std::to_string(CurrentGameFlags().selectedLevel) + " started instead of " +
         std::to_string(level));
  }
}

void SoakDriver::ChooseOnPanel(int type) {
  GameStateManager& states = States();
  const int level = CurrentGameFlags().selectedLevel;
  const char* name = type == 14 ? "Rematch" : type == 25 ? "Next Level" : "Main Menu";
  MoveTo(states.matchEndIndex, IndexOf(states.matchEndItems, COMPONENT_PAUSE_MENU, type), VK_RIGHT,
         name);
  Confirm(MENU_MATCH_END);
  if (type == 15) {
    ++mainMenus_;
    if (states.menuScreen != MENU_CONFIRM) Fail("Main Menu did not ask first");
    MoveTo(states.pauseConfirmIndex, IndexOf(states.pauseConfirmItems, COMPONENT_PAUSE_MENU, 10),
           VK_LEFT, "Yes");
    Confirm(MENU_CONFIRM);
    ArriveAtMainMenu();
    return;
  }
  WaitFor([] { return CurrentGameFlags().countdownActive; }, 10,
          "countdown after " + std::string(name));
  const int expected = type == 14 ? level : level % 4 + 1;
  if (CurrentGameFlags().selectedLevel != expected) {
    Fail(std::string(name) + " started arena " +
         std::to_string(CurrentGameFlags().selectedLevel) + ", not " + std::to_string(expected));
  }
  ++(type == 14 ? rematches_ : nextLevels_);
}

void SoakDriver::LeaveByPauseMenu() {
  GameStateManager& states = States();
  Tap(VK_ESCAPE, 2);
  if (!states.paused) Fail("Escape did not pause the stuck match");
  MoveTo(states.pauseRootIndex, IndexOf(states.pauseRootItems, COMPONENT_PAUSE_MENU, 4), VK_DOWN,
         "the pause menu's main menu");
  Confirm(MENU_ROOT);
  MoveTo(states.pauseConfirmIndex, IndexOf(states.pauseConfirmItems, COMPONENT_PAUSE_MENU, 10),
         VK_LEFT, "Yes");
  Confirm(MENU_CONFIRM);
  ArriveAtMainMenu();
}

void SoakDriver::ArriveAtMainMenu() {
  // At start-up the opening picture shows first.
  WaitFor([&] { return States().state == STATE_MAIN_MENU && States().mainRootItems.size() == 4; },
          frames_ == 0 ? 600 : 60, "main menu");
  atMainMenu_ = true;
  Step(30);
  if (mainMenu_) mainMenu_(*this);
}
