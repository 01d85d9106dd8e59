// The character screen of the game state manager: each player browses the four characters with
// the arrows (the choice changes when the key or stick is let go), locks the choice, and once
// both are locked Enter or Start goes on to the level select. A side the computer plays needs
// no lock (its animal is still browsed with that side's keys). The screen starts at the animals
// chosen last, kept in the settings once both sides were ready.
#include "data/Settings.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/MenuInput.h"
#include "gameplay/MenuNavigator.h"
#include "gameplay/ScreenObjects.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {
constexpr float kSelectNavPeriod = 0.3f;
constexpr float kSelectConfirmPeriod = 0.8f;

/// What one player's side of the screen reads and shows.
struct Side {
  const char* portrait;
  const char* leftArrow;
  const char* rightArrow;
  int lockKey;
  int previousKey;
  int nextKey;
  /// The sound the character makes when it is locked in.
  std::int32_t lockSound;
};

const Side kSides[2] = {
    {"P1Select", "P1LeftArrow", "P1RightArrow", VK_SPACE, 'A', 'D', MSG_SFX_SHOOT},
    {"P2Select", "P2LeftArrow", "P2RightArrow", VK_SHIFT, VK_LEFT, VK_RIGHT, MSG_SFX_DAMAGE},
};

int Wrap(int cursor) { return (cursor % 4 + 4) % 4; }
}  // namespace

void GameStateManager::StartAtLastAnimals() {
  const Settings& settings = CurrentSettings();
  std::int32_t* cursors[2] = {&p1Cursor, &p2Cursor};
  for (int player = 0; player < 2; ++player) {
    const int animal = settings.lastAnimals[player];
    if (animal >= 0 && animal < 4) *cursors[player] = animal;
  }
  portraitsShown = 0;
}

bool GameStateManager::ShowPortraits() {
  GameObject* portraits[2] = {FindScreenObject(kSides[0].portrait),
                              FindScreenObject(kSides[1].portrait)};
  if (!portraits[0] || !portraits[1]) return false;
  ShowFrame(portraits[0], Wrap(p1Cursor) + (p1Locked ? 4 : 0));
  ShowFrame(portraits[1], Wrap(p2Cursor) + (p2Locked ? 4 : 0));
  return true;
}

void GameStateManager::KeepAnimals() {
  Settings& settings = CurrentSettings();
  settings.lastAnimals[0] = Wrap(p1Cursor);
  settings.lastAnimals[1] = Wrap(p2Cursor);
}

void GameStateManager::StepCursor(int player, int step) {
  GameObject* portrait = FindScreenObject(kSides[player].portrait);
  if (!portrait) return;
  std::int32_t& cursor = player == 0 ? p1Cursor : p2Cursor;
  cursor = Wrap(cursor + step);
  ShowFrame(portrait, cursor);
}

void GameStateManager::ToggleLock(int player) {
  GameObject* portrait = FindScreenObject(kSides[player].portrait);
  if (!portrait) return;
  const std::int32_t cursor = player == 0 ? p1Cursor : p2Cursor;
  std::uint8_t& locked = player == 0 ? p1Locked : p2Locked;
  ShowFrame(portrait, locked ? cursor : cursor + 4);
  locked = !locked;
}

bool GameStateManager::TakePadPress(int player, GamepadButton button, std::uint8_t& taken,
                                    bool open) {
  if (!CurrentInput().pads[player].down[static_cast<int>(button)]) {
    taken = 0;
    return false;
  }
  if (taken || !open) return false;
  taken = 1;
  return true;
}

void GameStateManager::LockPlayer(int player, bool press) {
  if (!press) return;
  GameFlags& flags = CurrentGameFlags();
  const bool open = !flags.confirmLatch;
  flags.confirmLatch = true;
  if (!open) return;
  const Side& side = kSides[player];
  GameObject* portrait = FindScreenObject(side.portrait);
  if (!portrait) return;
  const std::int32_t cursor = player == 0 ? p1Cursor : p2Cursor;
  std::uint8_t& locked = player == 0 ? p1Locked : p2Locked;
  if (locked) {
    ShowFrame(portrait, cursor);
    locked = 0;
  } else {
    ShowFrame(portrait, cursor + 4);
    PlaySFX sound(side.lockSound, kCharacterTypes[Wrap(cursor)]);
    Engine::Deliver("Sound", &sound);
    locked = 1;
  }
}

void GameStateManager::BrowsePlayer(int player) {
  const Side& side = kSides[player];
  GameFlags& flags = CurrentGameFlags();
  std::uint8_t& leftHeld = player == 0 ? p1LeftHeld : p2LeftHeld;
  std::uint8_t& rightHeld = player == 0 ? p1RightHeld : p2RightHeld;
  struct Way {
    bool held;
    std::uint8_t& heldFlag;
    const char* arrow;
    int step;
  };
  // Left goes on to the next character and right back to the previous one, as the arrows are
  // drawn on the portraits.
  Way ways[2] = {{KeyDown(side.previousKey) || StickX(player) < 0.0f, leftHeld, side.leftArrow, 1},
                 {KeyDown(side.nextKey) || StickX(player) > 0.0f, rightHeld, side.rightArrow, -1}};
  for (Way& way : ways) {
    if (way.held) {
      if (!flags.navLatch) {
        ShowFrame(FindScreenObject(way.arrow), 1);
        way.heldFlag = 1;
      }
      flags.navLatch = true;
    } else if (way.heldFlag && !flags.navLatch) {
      StepCursor(player, way.step);
      way.heldFlag = 0;
      ShowFrame(FindScreenObject(way.arrow), 0);
      flags.navLatch = true;
    }
  }
}

void GameStateManager::UpdateCharacterSelect(float dt) {
  GameFlags& flags = CurrentGameFlags();
  InputState& input = CurrentInput();
  if (flags.selectMusicPending) {
    SendBool cue(MSG_PLAY_CHARSELECT_MUSIC, true);
    Engine::Deliver("Sound", &cue);
    flags.selectMusicPending = false;
  }
  // The screen may be loaded after the frame that asked for it; its portraits come with it.
  if (!portraitsShown) portraitsShown = ShowPortraits() ? 1 : 0;
  // A lock key is taken only while the confirm gate is open: a press the gate would refuse
  // (the other player locked a moment ago) stays waiting and counts once the gate reopens.
  // A pad's A does the same: it locks or unlocks once per press, however long it is held.
  const bool p1Key = !flags.confirmLatch && IsKeyTriggered(VK_SPACE);
  LockPlayer(0, p1Key ||
                    TakePadPress(0, GamepadButton::A, padLockTaken[0], !flags.confirmLatch));
  const bool p2Key = !flags.confirmLatch && IsKeyTriggered(VK_SHIFT);
  LockPlayer(1, p2Key ||
                    TakePadPress(1, GamepadButton::A, padLockTaken[1], !flags.confirmLatch));
  if (!p1Locked) BrowsePlayer(0);
  if (!p2Locked) BrowsePlayer(1);
  ReadControlSwitches();
  ShowControls();
  if (SideReady(0) && SideReady(1)) KeepAnimals();

  if (SideReady(0) && SideReady(1) &&
      (KeyDown(VK_RETURN) || input.pads[0].IsButtonPressedOnce(GamepadButton::Start) ||
       input.pads[1].IsButtonPressedOnce(GamepadButton::Start))) {
    if (!flags.confirmLatch) {
      startPressed = 1;
      ShowFrame(FindScreenObject("StartButton"), 2);
    }
    flags.confirmLatch = true;
  }
  menu_nav::AdvanceGates(dt, kSelectNavPeriod, kSelectConfirmPeriod);
  if (startPressed) ChangeState(20);
}
