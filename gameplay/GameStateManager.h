#pragma once
// The "GameStateManager" system drives the game from the opening picture through the main menu,
// the character select and the level select into a match, and back. It draws nothing and owns
// no objects: it asks the factory to load each screen's level file, finds the screen's pictures
// by name and changes their frames, and moves a keyboard and pad highlight over the menu items
// that register with it.
//
// Where things are:
//   GameStateManager.cpp  messages, screen loading, the update's prologue and epilogue
//   MainMenu.cpp          the opening picture's timer and the main menu
//   CharacterSelect.cpp   the two players' portraits, arrows and locks
//   LevelSelect.cpp       the 2 x 2 grid of arenas
//   MatchFlow.cpp         the match start, spawning, the countdown, pause and the match menus
//   SideControl.cpp       who plays each side: a person, or the computer at its three levels
//   PadWatch.cpp          a player's pad unplugged mid-match pauses it and says so
//   RoundFlow.cpp         matches in rounds: the score, the break, the next round, the pips
//   MenuNavigator.cpp     the highlight and the gates every menu shares
// The state that outlives the screens (the gates, the pressed flags, the chosen level, the music
// cues) is in the GameFlags record; the score of a match in rounds in the RoundScore record;
// whether the match is decided is the object manager's (objects/MatchEnd.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/JsonSerializer.h"
#include "data/SpawnPositions.h"
#include "engine/System.h"
#include "gameplay/MenuItem.h"
#include "gameplay/MenuList.h"

class CpuPlayer;
enum class GamepadButton : int;
class GameObject;
class PlayTestLevel;

/// The value of state. 2 and 4 ... 7 are never entered.
enum GameState : std::int32_t {
  STATE_MAIN_MENU = 0,
  STATE_CHARACTER_SELECT = 1,
  STATE_MATCH = 3,
  STATE_LEVEL_SELECT = 8,
  STATE_OPENING = 9,
};

/// Who plays a side: a person at the keyboard or a pad, or the computer at one of its levels.
/// The order is the order a switch goes through them; the control labels' frames follow it.
enum SideControl : std::int32_t {
  CONTROL_PERSON = 0,
  CONTROL_CPU_EASY = 1,
  CONTROL_CPU_NORMAL = 2,
  CONTROL_CPU_HARD = 3,
};
constexpr std::int32_t kSideControlCount = 4;

/// The level files of the four arenas, by selected level 1 ... 4 (index level - 1).
extern const char* const kArenaFiles[4];
/// The character files by character index 0 ... 3 (the portraits' frame order).
extern const char* const kCharacterFiles[4];
/// The object type number of each character's player, by character index.
extern const std::int32_t kCharacterTypes[4];

class GameStateManager : public System {
 public:
  GameStateManager();
  ~GameStateManager() override;
  GameStateManager(const GameStateManager&) = delete;
  GameStateManager& operator=(const GameStateManager&) = delete;

  Message* HandleMessage(Message* message) override;
  void Update(float dt) override;
  std::string GetName() override { return "GameStateManager"; }
  /// Loads the opening picture and makes the level select's two rows.
  void Initialize() override;
  /// Hands the players back to the keyboard and pads: the computer players go with the manager.
  void Shutdown() override;

  /// Asks the factory for a screen's level file: 0 the character screen, 1 ... 4 an arena (the
  /// spawn points are read first), 10 the main menu, 20 the level select, 100 the opening.
  void LoadScreen(std::int32_t id);
  /// The chosen level: 20 goes to the level select, anything else starts that match.
  void ChangeState(std::int32_t level);
  /// A new match at 0-0 (to the rounds the settings ask for): loads the selected arena and both
  /// characters, starts its music and the countdown.
  void StartMatch();
  /// A match on a level the editor wrote (MSG_PLAY_TEST_LEVEL), with the countdown.
  void StartTestMatch(const PlayTestLevel& request);
  /// Leaves a test match: the editor gets the world back (MSG_TEST_PLAY_ENDED).
  void EndTestMatch();
  /// Loads character index character (0 ... 3) for player (0 or 1) at the arena's spawn point.
  void SpawnCharacter(std::int32_t character, std::int32_t player);
  /// Reads the spawn file afresh into spawnTable.
  void ReadSpawnPositions(const std::string& file);
  /// Moves player's side (0 or 1) on to the next SideControl and shows it on its label.
  void SwitchControl(std::int32_t player);

  float countdown = 0.0f;
  std::int32_t state = STATE_OPENING;
  /// The MenuScreen on show (gameplay/MenuItem.h).
  std::int32_t menuScreen = MENU_ROOT;
  /// Where message 30 returns to; never written after construction, so always the root.
  std::int32_t previousScreen = MENU_ROOT;
  std::uint8_t paused = 0;
  JsonSerializer spawnSerializer;
  SpawnTable spawnTable;
  /// The level's missing spawn points were reported since the table was last read: a spawn file
  /// without the level says so once, not once per player.
  std::uint8_t spawnGapSaid = 0;
  std::int32_t p1Cursor = 0;
  std::int32_t p2Cursor = 0;
  std::uint8_t p1Locked = 0;
  std::uint8_t p2Locked = 0;
  /// Who plays each side (SideControl). Kept over every screen until a player changes it, so a
  /// rematch, the next level and the next evening's first match keep the opponent.
  std::int32_t p1Control = CONTROL_PERSON;
  std::int32_t p2Control = CONTROL_PERSON;
  std::uint8_t p1LeftHeld = 0;
  std::uint8_t p1RightHeld = 0;
  std::uint8_t p2LeftHeld = 0;
  std::uint8_t p2RightHeld = 0;
  /// Each pad's A (lock) and Y (who plays) on the character screen: the press was taken and the
  /// button has not been let go since, so a held button acts once, as a held key does.
  std::uint8_t padLockTaken[2] = {0, 0};
  std::uint8_t padSwitchTaken[2] = {0, 0};
  std::uint8_t startPressed = 0;
  /// The character screen's portraits show the cursors the screen started at.
  std::uint8_t portraitsShown = 1;
  std::uint8_t goMainMenu = 0;
  std::int32_t rootIndex = 0;
  std::int32_t confirmIndex = 0;
  MenuList mainRootItems;
  MenuList mainConfirmItems;
  GameObject* backButton = nullptr;
  std::int32_t pauseRootIndex = 0;
  std::int32_t pauseConfirmIndex = 0;
  std::int32_t matchEndIndex = 0;
  MenuList pauseRootItems;
  MenuList pauseConfirmItems;
  MenuList matchEndItems;
  std::vector<MenuList> levelGrid;
  MenuList optionItems;
  std::int32_t optionsIndex = 0;
  /// The controls page is open over the options: their items are hidden and not navigated.
  std::uint8_t controlsOpen = 0;
  GameObject* gridSelection = nullptr;
  std::int32_t gridRow = 0;
  std::int32_t gridColumn = 0;
  std::uint8_t gridPressed = 0;
  /// The level select takes a confirm press: the confirm input has been up since it opened.
  std::uint8_t gridArmed = 1;
  std::uint8_t mouseMode = 0;
  std::uint8_t padSeen = 0;
  std::uint8_t navMode = 1;
  float openingTimer = 4.0f;
  /// Whether user index 0 and 1 had a pad behind them at the last look.
  std::uint8_t padPlugged[2] = {0, 0};
  /// The player (1 or 2) whose pad was pulled out of the running match, 0 for none; the match
  /// stays paused with a notice while it is set.
  std::int32_t padLostPlayer = 0;

 private:
  /// The match menu screen that the match menus' arming belongs to.
  std::int32_t armedScreen = MENU_ROOT;
  /// The computer players of the running match, by side; none for a person's side.
  std::unique_ptr<CpuPlayer> cpuPlayers[2];

  void Prologue();
  void Epilogue();
  void UpdateOpening(float dt);
  void UpdateMainMenu(float dt);
  void UpdateCharacterSelect(float dt);
  void BrowsePlayer(int player);
  void LockPlayer(int player, bool press);
  /// A press of the player's pad button (down now, not taken since it went down); taken only
  /// when open, so a press that comes while it may not act waits for it. taken is the button's
  /// flag of padLockTaken or padSwitchTaken.
  bool TakePadPress(int player, GamepadButton button, std::uint8_t& taken, bool open);
  void UpdateLevelSelect(float dt);
  void UpdateMatch(float dt);
  void RunCountdown(float dt);
  void RunMatchMenus(float dt);
  /// Compares the pad slots with the last look: a playing person's pad gone mid-match pauses it.
  void WatchPads();
  void ClearPadNotice();

  /// The arena and both characters afresh, the computer players plugged in and the countdown
  /// started; the arena's music starts only with a new match (it plays on between rounds).
  void LoadRound(bool newMatch);
  /// A character's HP ran out: counts the round for the other side; true when that decides the
  /// match, else the break before the next round begins.
  bool CountRound(std::int32_t loser);
  /// Runs the break between rounds; true while it runs (nothing else of the match runs then).
  bool RunRoundBreak(float dt);
  /// Draws the round pips, the round's banner and the winner's score line, each while it
  /// belongs on screen, and clears them otherwise.
  void ShowRounds();

  void SetPaused(bool value);
  void GoToCharacterSelect();
  void ResetPauseMenu();
  void ResetMenuCursor();
  /// The controls page closed: the options show again, highlighted on "Controls".
  void ReturnFromControls();
  void StepCursor(int player, int step);
  void ToggleLock(int player);
  void RespawnPlayers();
  void RegisterLevelButton(Message* message);

  /// A side may go on to the level select: locked in, or played by the computer.
  bool SideReady(int player) const;
  /// The control labels show each side's SideControl (their look within it is the mouse's).
  void ShowControls();
  /// Reads Q and P and the pads' Y buttons on the character screen.
  void ReadControlSwitches();
  /// The character screen starts at the animals chosen last (kept in the settings).
  void StartAtLastAnimals();
  /// Shows each portrait at its cursor once the screen's objects are there; false until then.
  bool ShowPortraits();
  /// Keeps the animals on the portraits in the settings record as the last chosen.
  void KeepAnimals();
  /// The level select's highlight starts on the arena chosen last.
  void StartAtLastLevel();
  /// Keeps a level chosen on the level select (1 ... 4) as the last chosen.
  void KeepLevel(std::int32_t level);
  /// Each side starts played as it was when last switched.
  void StartWithLastControls();
  /// Gives each computer side a fresh computer player as its input source and each person's
  /// side the keyboard and pads.
  void PlugInputSources();
  /// The keyboard and pads for both sides, off the match.
  void UnplugInputSources();
};
