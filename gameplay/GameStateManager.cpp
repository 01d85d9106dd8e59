/*
 * Routes the messages and per-frame updates that carry the game from screen to screen. LoadScreen
 * asks the factory for a screen's level file, and the loaded screen's items come back through
 * HandleMessage as register messages that fill the menu lists. Update settles mouse or highlight
 * mode first, hands the frame to the handler of the current state, and records the mouse position
 * last. Loading and state are separate: LoadScreen never sets state, so its caller has to. Lists
 * must be emptied before a load, not after it, or fresh entries could be lost.
 */
#include "gameplay/GameStateManager.h"

#include <cmath>
#include <iostream>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/ControlsPage.h"
#include "gameplay/GameFlags.h"
#include "gameplay/MenuInput.h"
#include "gameplay/OptionComponent.h"
#include "gameplay/RoundScore.h"
#include "gameplay/ScreenObjects.h"
#include "objects/GameObject.h"
#include "objects/MatchEnd.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"
#include "engine/Printable.h"

const char* const kArenaFiles[4] = {"NewLevel1", "JumpingLevel", "Underwaterlevel", "Winterlevel"};
const char* const kCharacterFiles[4] = {"Rooster", "Monkey", "Sheep", "Tiger"};
const std::int32_t kCharacterTypes[4] = {1, 0, 23, 22};

namespace {
// The message lives on this stack frame, so its pointer is good only until this function returns.
void LoadLevelFile(const char* name) {
  LoadLevel load(name);
  Engine::Deliver("Factory", &load);
}

void InitializeComponents() {
  Message init(MSG_INIT_COMPONENTS);
  Engine::Deliver("Factory", &init);
}

// Gives null when the message is of another type than its id suggests. The handlers test for that,
// so a mismatched message leaves the fields it would have filled unchanged.
template <class T>
T* As(Message* message) {
  return dynamic_cast<T*>(message);
}
}  // namespace

void GameStateManager::Initialize() {
  LoadLevelFile("Opening");
  // RegisterLevelButton checks a button's row against this size, so the two rows must exist before
  // a level select is loaded. LoadScreen later empties the rows but keeps their number.
  levelGrid.assign(2, MenuList());
  StartWithLastControls();
}

void GameStateManager::LoadScreen(std::int32_t id) {
  // Off the match nobody needs a computer player, and there is no score; the next start plugs
  // fresh players in and starts at 0-0.
  if (id < 1 || id > 4) {
    UnplugInputSources();
    ResetRoundScore();
    ShowRounds();
  }
  switch (id) {
    case 0:
      LoadLevelFile("CharacterScreen");
      break;
    case 1: case 2: case 3: case 4:
      ReadSpawnPositions("SpawnPos");
      // Levels count from 1 and the array from 0: id 3 loads kArenaFiles[2], "Underwaterlevel".
      LoadLevelFile(kArenaFiles[id - 1]);
      break;
    case 10:
      p1Cursor = 0;
      p2Cursor = 0;
      // The new screen's items register afresh; entries of an earlier load would be dead.
      mainRootItems.Clear();
      mainConfirmItems.Clear();
      optionItems.Clear();
      LoadLevelFile("Main_Menu");
      InitializeComponents();
      break;
    case 20:
      StartAtLastLevel();
      // Disarmed on entry, so that a confirm still held from the previous screen does not pick an
      // arena at once.
      gridArmed = 0;
      for (MenuList& row : levelGrid) row.Clear();
      LoadLevelFile("Level_Select");
      InitializeComponents();
      break;
    case 100:
      LoadLevelFile("Opening");
      break;
    default:
      break;
  }
}

void GameStateManager::ReturnFromControls() {
  controlsOpen = 0;
  Message show(MSG_SHOW_OPTIONS);
  Engine::Deliver("GameObjectManager", &show);
  // The highlight comes back on the item that opened the page.
  optionItems.DropDead();
  for (int i = 0; i < static_cast<int>(optionItems.size()); ++i) {
    GameObject* item = optionItems.Live(i);
    auto* option = item ? dynamic_cast<OptionComponent*>(item->GetComponent(COMPONENT_OPTION))
                        : nullptr;
    // Items that are gone or carry no option component are passed over too. If nothing matches,
    // optionsIndex stays where it was.
    if (!option || option->menuType != OPTION_CONTROLS) continue;
    // The old item gets its plain frame while optionsIndex still points at it; after the
    // assignment below it could no longer be found.
    if (GameObject* old = optionItems.Live(optionsIndex)) {
      ShowFrame(old, BaseFrame(old, MenuKind::kOption));
    }
    optionsIndex = i;
    break;
  }
}

// Resets indices and input mode only. The item lists keep their entries, so a caller that leaves
// the screen clears them itself, as GoToCharacterSelect does.
void GameStateManager::ResetMenuCursor() {
  navMode = 1;
  mouseMode = 0;
  rootIndex = 0;
  confirmIndex = 0;
  optionsIndex = 0;
}

// Unlike ResetMenuCursor this also empties the lists, including optionItems, which the main menu
// uses as well, and marks the match as not over.
void GameStateManager::ResetPauseMenu() {
  navMode = 1;
  mouseMode = 0;
  pauseRootIndex = 0;
  pauseConfirmIndex = 0;
  matchEndIndex = 0;
  optionsIndex = 0;
  pauseConfirmItems.Clear();
  pauseRootItems.Clear();
  optionItems.Clear();
  matchEndItems.Clear();
  CurrentMatchEnd().matchOver = false;
}

// LoadScreen(0) does not clear the menu lists, so they are emptied here first. As id 0 is no
// arena, that call also unplugs the input sources and resets the round score.
void GameStateManager::GoToCharacterSelect() {
  ResetMenuCursor();
  mainConfirmItems.Clear();
  mainRootItems.Clear();
  optionItems.Clear();
  CurrentGameFlags().selectedLevel = 0;
  LoadScreen(0);
  StartAtLastAnimals();
  state = STATE_CHARACTER_SELECT;
}

void GameStateManager::RegisterLevelButton(Message* message) {
  auto* item = As<SendGameObject>(message);
  if (!item) return;
  // With two rows, groups 0 and 1 pass; -1 or 2 is reported and the button is left out of the
  // grid.
  if (item->group < 0 || static_cast<std::size_t>(item->group) >= levelGrid.size()) {
    std::cout << "GameStateManager: level button \""
              << Printable(item->object ? item->object->name : "")
              << "\" names row " << item->group << "; the level select has rows 0 and 1"
              << std::endl;
    return;
  }
  levelGrid[static_cast<std::size_t>(item->group)].Add(item->object);
}

// Hands back the same message it was given. Queries are answered by writing into that object, so
// the sender reads the reply from its own message.
Message* GameStateManager::HandleMessage(Message* message) {
  if (!message) return message;
  // The controls page opens over a menu; over a running match the players would fight under it.
  ControlsPageHears(message->id, state != STATE_MATCH || paused);
  switch (message->id) {
    case MSG_TOGGLE_PAUSE:
      // Tested before state, so a toggle during the break never reaches SetPaused.
      if (CurrentRoundScore().breakRunning) {
        // The break between rounds is no pause to leave; Escape over a pad notice plays on
        // with the keyboard.
        if (padLostPlayer) ClearPadNotice();
      } else if (state == STATE_MATCH) {
        SetPaused(!paused);
      }
      break;
    case MSG_ROUND_LOST:
      // The verdict travels back to the sender in decidesMatch.
      if (auto* round = As<RoundLost>(message)) round->decidesMatch = CountRound(round->loser);
      break;
    case MSG_START_MATCH:
      StartMatch();
      break;
    case MSG_PLAY_TEST_LEVEL:
      if (auto* request = As<PlayTestLevel>(message)) StartTestMatch(*request);
      break;
    case MSG_GOTO_CHARACTER_SELECT:
      GoToCharacterSelect();
      break;
    case MSG_QUERY_MOUSE_MODE:
      if (auto* reply = As<SendBool>(message)) reply->value = mouseMode != 0;
      break;
    case MSG_UNPAUSE:
      SetPaused(false);
      break;
    case MSG_REGISTER_PAUSE_ITEM_A:
      if (auto* item = As<SendGameObject>(message)) pauseRootItems.Add(item->object);
      break;
    case MSG_REGISTER_PAUSE_ITEM_B:
      if (auto* item = As<SendGameObject>(message)) pauseConfirmItems.Add(item->object);
      break;
    case MSG_RESET_PAUSE_MENU:
      ResetPauseMenu();
      break;
    case MSG_RESET_MENU_CURSOR:
      ResetMenuCursor();
      break;
    case MSG_P1_SELECT_PREV:
      StepCursor(0, -1);
      break;
    case MSG_P1_SELECT_NEXT:
      StepCursor(0, 1);
      break;
    case MSG_P2_SELECT_PREV:
      StepCursor(1, -1);
      break;
    case MSG_P2_SELECT_NEXT:
      StepCursor(1, 1);
      break;
    case MSG_CHANGE_STATE:
      if (auto* value = As<SendInt>(message)) {
        // Only a choice made on the level select is remembered; the same message from another
        // state leaves the last choice alone. This must run before ChangeState, which can move
        // state on.
        if (state == STATE_LEVEL_SELECT) KeepLevel(value->value);
        ChangeState(value->value);
      }
      break;
    case MSG_QUERY_BOTH_READY:
      if (auto* reply = As<SendBool>(message)) reply->value = SideReady(0) && SideReady(1);
      break;
    case MSG_SWITCH_CONTROL:
      // 0 means the first side, and any other value the second, so the index stays within 0 and 1.
      if (auto* value = As<SendInt>(message)) SwitchControl(value->value == 0 ? 0 : 1);
      break;
    case MSG_P1_TOGGLE_READY:
      ToggleLock(0);
      break;
    case MSG_P2_TOGGLE_READY:
      ToggleLock(1);
      break;
    case MSG_MENU_BACK:
      menuScreen = previousScreen;
      break;
    case MSG_SET_MENU_SCREEN:
      if (auto* value = As<SendInt>(message)) menuScreen = value->value;
      break;
    case MSG_REGISTER_BACK_BUTTON:
      if (auto* item = As<SendGameObject>(message)) backButton = item->object;
      break;
    case MSG_GET_MENU_SCREEN:
      if (auto* reply = As<SendInt>(message)) reply->value = menuScreen;
      break;
    case MSG_REGISTER_PAUSE_ITEM_C:
      if (auto* item = As<SendGameObject>(message)) matchEndItems.Add(item->object);
      break;
    case MSG_NEXT_LEVEL: {
      int& level = CurrentGameFlags().selectedLevel;
      // 1 to 3 step up by one, so 3 gives 4. Level 4 wraps to 1, and so do the values that name no
      // arena, 0 and 20. Only the number changes here; nothing is loaded.
      level = level >= 1 && level <= 3 ? level + 1 : 1;
      break;
    }
    case MSG_REGISTER_MENU_ITEM_A:
      if (auto* item = As<SendGameObject>(message)) mainRootItems.Add(item->object);
      break;
    case MSG_REGISTER_OPTION_ITEM:
      if (auto* item = As<SendGameObject>(message)) optionItems.Add(item->object);
      controlsOpen = 0;  // a screen's items register afresh: no page is open over them
      break;
    case MSG_SHOW_CONTROLS:
      controlsOpen = 1;
      break;
    case MSG_HIDE_CONTROLS:
      // Without an open page this does nothing, so a stray hide message cannot bring up the
      // options or move the highlight.
      if (controlsOpen) ReturnFromControls();
      break;
    case MSG_REGISTER_MENU_ITEM_B:
      if (auto* item = As<SendGameObject>(message)) mainConfirmItems.Add(item->object);
      break;
    case MSG_REGISTER_LEVEL_BUTTON:
      RegisterLevelButton(message);
      break;
    case MSG_RESPAWN_PLAYERS:
      RespawnPlayers();
      break;
    case MSG_QUERY_PAUSED:
      if (auto* reply = As<SendBool>(message)) reply->value = paused != 0;
      break;
    case MSG_GOTO_MAIN_MENU:
      if (auto* value = As<SendBool>(message)) goMainMenu = value->value;
      // Set even when the message carries no bool; only goMainMenu depends on the cast.
      state = STATE_MAIN_MENU;
      break;
    default:
      break;
  }
  return message;
}

// Chooses between mouse and highlight control for the frame. Once a pad has answered, padSeen
// stays set and mouse movement or keys no longer switch the mode here.
void GameStateManager::Prologue() {
  InputState& input = CurrentInput();
  if (CurrentMatchEnd().padCheckEnabled) {
    XInputState probe;
    if (ReadPadState(0, probe) || ReadPadState(1, probe)) {
      padSeen = 1;
      navMode = 1;
    }
  }
  if (!padSeen) {
    // The client position's third coordinate is a constant 1; only x and y say the mouse moved.
    const Vec3 cursor = GetMouseClientPosition();
    const float dx = cursor.x - input.mousePosition.x;
    const float dy = cursor.y - input.mousePosition.y;
    // Any movement counts: from a stored (100, 50) to (103, 54) the distance is 5, so the mouse
    // takes over.
    if (std::sqrt(dx * dx + dy * dy) > 0.0f) {
      mouseMode = 1;
      navMode = 0;
    }
    // Runs after the mouse test, so a held key wins when both happen in one frame.
    for (int vk = 0; vk < 256; ++vk) {
      // The mouse buttons share the key table; without this skip a click would end mouse mode.
      if (vk == VK_LBUTTON || vk == VK_RBUTTON) continue;
      if (input.keys[vk]) {
        mouseMode = 0;
        navMode = 1;
        break;
      }
    }
  }
}

// Stores the position that the next Prologue compares against. Outside the level select this
// happens only in mouse mode, so movement made while a key is held stays unrecorded and can still
// switch to the mouse once the key is up.
void GameStateManager::Epilogue() {
  const bool follows = (state == STATE_MAIN_MENU || state == STATE_CHARACTER_SELECT ||
                        state == STATE_MATCH) && mouseMode;
  if (follows || state == STATE_LEVEL_SELECT) CurrentInput().mousePosition = GetMouseClientPosition();
}

// Prologue comes first because it sets the modes for this frame, and WatchPads runs before the
// early return so that pads are watched under an open controls page too.
void GameStateManager::Update(float dt) {
  Prologue();
  WatchPads();
  // The controls page takes every key, pad and click while it shows; the screen under it waits.
  if (ControlsPageOpen()) {
    RunControlsPage();
    // The early return needs its own call, or the stored mouse position would go stale while the
    // page is open.
    Epilogue();
    return;
  }
  switch (state) {
    case STATE_OPENING: UpdateOpening(dt); break;
    case STATE_MAIN_MENU: UpdateMainMenu(dt); break;
    case STATE_CHARACTER_SELECT: UpdateCharacterSelect(dt); break;
    case STATE_LEVEL_SELECT: UpdateLevelSelect(dt); break;
    case STATE_MATCH: UpdateMatch(dt); break;
    default: break;
  }
  Epilogue();
}
