// The match side of the game state manager: starting a match or one of its rounds (the arena,
// both characters at their spawn points, the arena's music, the four-second countdown), pausing,
// and the pause and match-end menus.
#include <iostream>

#include "data/Settings.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/MenuInput.h"
#include "gameplay/MenuNavigator.h"
#include "gameplay/RoundScore.h"
#include "gameplay/ScreenObjects.h"
#include "objects/GameObject.h"
#include "objects/LevelTheme.h"
#include "objects/MatchEnd.h"

namespace {
constexpr float kMatchNavPeriod = 0.4f;
constexpr float kMatchConfirmPeriod = 0.5f;
constexpr float kCountdownSeconds = 4.0f;

/// The music cue of each arena, by selected level 1 ... 4 (index level - 1).
constexpr std::int32_t kArenaMusic[4] = {MSG_PLAY_UNDERWATER_MUSIC, MSG_PLAY_LEVEL_MUSIC,
                                         MSG_PLAY_JUMPING_MUSIC, MSG_PLAY_WINTER_MUSIC};

/// Where a player stands when the spawn file has no point for the arena.
const Vec3 kFallbackSpawn[2] = {{-5.0f, 0.0f, 0.0f}, {5.0f, 0.0f, 0.0f}};

void InitializeComponents() {
  Message init(MSG_INIT_COMPONENTS);
  Engine::Deliver("Factory", &init);
}
}  // namespace

void GameStateManager::ChangeState(std::int32_t level) {
  CurrentGameFlags().selectedLevel = level;
  startPressed = 0;
  p1Locked = 0;
  p2Locked = 0;
  if (level == 20) {
    LoadScreen(20);
    state = STATE_LEVEL_SELECT;
  } else {
    StartMatch();
  }
}

void GameStateManager::StartMatch() {
  // A rematch and the next level come here too: every match starts at 0-0.
  ResetRoundScore(CurrentSettings().roundsToWin);
  LoadRound(true);
}

void GameStateManager::LoadRound(bool newMatch) {
  const std::int32_t level = CurrentGameFlags().selectedLevel;
  // The arena's pause items register afresh when its components are bound.
  pauseRootItems.Clear();
  pauseConfirmItems.Clear();
  matchEndItems.Clear();
  optionItems.Clear();
  const GameFlags& flags = CurrentGameFlags();
  if (flags.testLevelName.empty()) {
    LoadScreen(level);
  } else {
    ReadSpawnPositions("SpawnPos");
    LoadLevel load(flags.testLevelName, flags.testLevelPath);
    Engine::Deliver("Factory", &load);
  }
  SpawnCharacter(p1Cursor, 0);
  SpawnCharacter(p2Cursor, 1);
  InitializeComponents();
  PlugInputSources();
  if (newMatch && level >= 1 && level <= 4) {
    SendBool music(kArenaMusic[level - 1], true);
    Engine::Deliver("Sound", &music);
  }
  state = STATE_MATCH;
  CurrentGameFlags().countdownActive = true;
  countdown = kCountdownSeconds;
}

void GameStateManager::StartTestMatch(const PlayTestLevel& request) {
  GameFlags& flags = CurrentGameFlags();
  flags.testLevelName = request.name;
  flags.testLevelPath = request.path;
  auto character = [](int index, int fallback) { return index >= 0 && index <= 3 ? index : fallback; };
  p1Cursor = character(request.characters[0], 0);
  p2Cursor = character(request.characters[1], 1);
  // An arena edited keeps its music and spawn points; any other level plays as the arena of its
  // theme (the edited level is loaded, so the current theme is its own).
  const LevelTheme& theme = CurrentLevelTheme();
  flags.selectedLevel = theme.underwater ? 3 : theme.winter ? 4 : 1;
  for (int i = 0; i < 4; ++i) {
    if (request.name == kArenaFiles[i]) flags.selectedLevel = i + 1;
  }
  startPressed = 0;
  p1Locked = 0;
  p2Locked = 0;
  menuScreen = MENU_ROOT;
  ResetPauseMenu();
  SetPaused(false);
  StartMatch();
}

void GameStateManager::EndTestMatch() {
  GameFlags& flags = CurrentGameFlags();
  goMainMenu = 0;
  flags.testLevelName.clear();
  flags.testLevelPath.clear();
  flags.countdownActive = false;
  flags.countdownShowing = false;
  UnplugInputSources();
  SetPaused(false);
  // The editor reloads the edited level; the game under it runs as a match again.
  state = STATE_MATCH;
  Message ended(MSG_TEST_PLAY_ENDED);
  Engine::DeliverToAll(&ended);
}

void GameStateManager::SpawnCharacter(std::int32_t character, std::int32_t player) {
  if (character < 0 || character > 3) return;
  const std::int32_t level = CurrentGameFlags().selectedLevel;
  const std::size_t entry = static_cast<std::size_t>(level - 1);
  const std::size_t side = player == 0 ? 0 : 1;
  Vec3 position = kFallbackSpawn[side];
  // A level may carry its own spawn points (the editor's new levels do).
  if (GameObject* marker = FindScreenObject(side == 0 ? "Spawn1" : "Spawn2")) {
    position = marker->position;
  } else if (level >= 1 && entry < spawnTable.size() && spawnTable[entry].size() > side) {
    position = spawnTable[entry][side];
  } else if (level < 1 || entry >= spawnTable.size() || spawnTable[entry].empty()) {
    if (!spawnGapSaid) {
      std::cout << "SpawnPos: no spawn points for level " << level
                << "; a player without a marker starts at (" << kFallbackSpawn[0].x << ", "
                << kFallbackSpawn[0].y << ") or (" << kFallbackSpawn[1].x << ", "
                << kFallbackSpawn[1].y << ")" << std::endl;
    }
    spawnGapSaid = 1;
  } else {
    std::cout << "SpawnPos: no spawn point of player " << side + 1 << " for level " << level
              << "; the player starts at (" << position.x << ", " << position.y << ")"
              << std::endl;
  }
  LoadCharacter load(kCharacterFiles[character], position);
  Engine::Deliver("Factory", &load);
}

void GameStateManager::ReadSpawnPositions(const std::string& file) {
  // Rebuilt on every read, so a long evening of rematches keeps one entry per arena.
  spawnTable.clear();
  spawnGapSaid = 0;
  ReadSpawnFile(spawnSerializer, file, spawnTable);
}

void GameStateManager::RespawnPlayers() {
  SpawnCharacter(1, 0);
  SpawnCharacter(0, 1);
  InitializeComponents();
}

void GameStateManager::SetPaused(bool value) {
  paused = value ? 1 : 0;
  SendInt setPause(MSG_SET_PAUSE, paused);
  Engine::DeliverToAll(&setPause);
}

void GameStateManager::RunCountdown(float dt) {
  GameFlags& flags = CurrentGameFlags();
  if (!flags.countdownActive) return;
  flags.countdownShowing = true;
  countdown -= dt;
  GameObject* digits = FindScreenObject("Countdown");
  if (digits && countdown >= 0.0f) ShowFrame(digits, static_cast<std::int32_t>(countdown));
  if (countdown <= 0.0f) {
    flags.countdownActive = false;
    flags.countdownShowing = false;
    // "GO" leaves the screen once the match has started.
    HideSprite(digits);
  }
}

void GameStateManager::RunMatchMenus(float dt) {
  GameFlags& flags = CurrentGameFlags();
  bool& matchOver = CurrentMatchEnd().matchOver;
  if (navMode) {
    // The page's back button and the match-end items take a press only once the confirm input
    // has been up since their screen opened, so a press held over from before does not count;
    // a fresh press then counts, from the keyboard as from a pad.
    if (menuScreen != armedScreen) flags.pauseArmed = false;
    armedScreen = menuScreen;
    if (!ConfirmHeld()) flags.pauseArmed = true;
    const bool mayConfirm = flags.pauseArmed;

    if (paused && menuScreen == MENU_MATCH_END) {
      if (mayConfirm) {
        matchOver = true;
        menu_nav::Navigate(matchEndItems, matchEndIndex,
                           {MenuKind::kPause, NavAxis::kLeftRight, PadsRead::kBoth,
                            MENU_MATCH_END},
                           [&matchOver] { matchOver = false; });
      }
    } else if (!matchOver && (menuScreen == MENU_PAGE_ONE || menuScreen == MENU_PAGE_TWO)) {
      if (mayConfirm) {
        const int page = menuScreen;
        menu_nav::NavigateBackButton(backButton, {MenuKind::kPause, NavAxis::kUpDown,
                                                  PadsRead::kBoth, page},
                                     [this] { menuScreen = previousScreen; });
      }
    }
    if (!matchOver && paused && menuScreen == MENU_ROOT) {
      menu_nav::Navigate(pauseRootItems, pauseRootIndex,
                         {MenuKind::kPause, NavAxis::kUpDown, PadsRead::kBoth, MENU_ROOT});
    }
    if (menuScreen == MENU_CONFIRM) {
      menu_nav::Navigate(pauseConfirmItems, pauseConfirmIndex,
                         {MenuKind::kPause, NavAxis::kLeftRight, PadsRead::kBoth, MENU_CONFIRM});
    } else if (menuScreen == MENU_OPTIONS && !controlsOpen) {
      menu_nav::Navigate(
          optionItems, optionsIndex,
          {MenuKind::kOption, NavAxis::kUpDown, PadsRead::kBoth, MENU_OPTIONS, true});
    }
  }
  menu_nav::AdvanceGates(dt, kMatchNavPeriod, kMatchConfirmPeriod);
}

void GameStateManager::UpdateMatch(float dt) {
  if (!RunRoundBreak(dt)) {
    RunCountdown(dt);
    RunMatchMenus(dt);
  }
  ShowRounds();
}
