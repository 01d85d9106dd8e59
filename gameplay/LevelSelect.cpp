// The level select of the game state manager: a 2 x 2 grid of arena buttons (row 0 levels 1 and
// 2, row 1 levels 3 and 4). A stick moves the selection only when pushed nearly straight along
// an axis, so a diagonal push never moves it two ways at once. The highlight starts on the arena
// chosen last, kept in the settings; a confirm input held over from the character screen picks
// nothing.
#include "data/Settings.h"
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/MenuInput.h"
#include "gameplay/MenuNavigator.h"
#include "gameplay/ScreenObjects.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {
constexpr float kGridNavPeriod = 0.3f;
constexpr float kGridConfirmPeriod = 0.5f;

bool Within(float value, float low, float high) { return value > low && value < high; }

/// The stick of either pad pushed far along one axis (main in (0.8, 1.2) that way) while the
/// other axis stays in (-0.9, 0.3).
bool StickAlong(float sign, bool vertical) {
  for (int pad = 0; pad < 2; ++pad) {
    const float along = (vertical ? StickY(pad) : StickX(pad)) * sign;
    const float across = vertical ? StickX(pad) : StickY(pad);
    if (Within(along, 0.8f, 1.2f) && Within(across, -0.9f, 0.3f)) return true;
  }
  return false;
}

bool GridConfirmPressed() {
  InputState& input = CurrentInput();
  if (KeyDown(VK_RETURN)) return true;
  for (Gamepad& pad : input.pads) {
    if (pad.IsButtonPressedOnce(GamepadButton::Start) || pad.IsButtonPressedOnce(GamepadButton::A)) {
      return true;
    }
  }
  return false;
}

bool GridConfirmHeld() {
  const int a = static_cast<int>(GamepadButton::A);
  const int start = static_cast<int>(GamepadButton::Start);
  for (const Gamepad& pad : CurrentInput().pads) {
    if (pad.down[a] || pad.down[start]) return true;
  }
  return KeyDown(VK_RETURN);
}
}  // namespace

void GameStateManager::StartAtLastLevel() {
  const int level = CurrentSettings().lastLevel;
  if (level < 1 || level > 4) return;
  gridRow = (level - 1) / 2;
  gridColumn = (level - 1) % 2;
}

void GameStateManager::KeepLevel(std::int32_t level) {
  if (level >= 1 && level <= 4) CurrentSettings().lastLevel = level;
}

void GameStateManager::UpdateLevelSelect(float dt) {
  GameFlags& flags = CurrentGameFlags();
  const int rows = static_cast<int>(levelGrid.size());
  auto cell = [&](int row, int column) -> GameObject* {
    return row < rows ? levelGrid[static_cast<std::size_t>(row)].Live(column) : nullptr;
  };
  if (navMode || padSeen) {
    gridSelection = cell(gridRow, gridColumn);
    ShowFrame(gridSelection, 1);
  }

  int row = gridRow;
  int column = gridColumn;
  bool moved = true;
  if (EitherKeyTriggered('W', VK_UP) || StickAlong(1.0f, true)) {
    row = row == 0 ? 1 : row - 1;
  } else if (EitherKeyTriggered('S', VK_DOWN) || StickAlong(-1.0f, true)) {
    row = row == 1 ? 0 : row + 1;
  } else if (EitherKeyTriggered('A', VK_LEFT) || StickAlong(-1.0f, false)) {
    column = column == 0 ? 1 : column - 1;
  } else if (EitherKeyTriggered('D', VK_RIGHT) || StickAlong(1.0f, false)) {
    column = column == 1 ? 0 : column + 1;
  } else {
    moved = false;
  }
  if (moved) {
    if (!flags.navLatch) {
      ShowFrame(IsLiveObject(gridSelection) ? gridSelection : nullptr, 0);
      gridRow = row;
      gridColumn = column;
      gridSelection = cell(gridRow, gridColumn);
      ShowFrame(gridSelection, 1);
    }
    flags.navLatch = true;
  }

  // The Enter or Start that left the character screen may still be held when this screen
  // opens: it started the choice, it does not make one. Only a press after the input was let go
  // picks an arena.
  if (!GridConfirmHeld()) gridArmed = 1;
  if (gridArmed && GridConfirmPressed()) {
    if (!flags.confirmLatch) gridPressed = 1;
    flags.confirmLatch = true;
  }
  if (gridPressed && !GridConfirmHeld()) {
    if (!flags.confirmLatch) {
      for (MenuList& list : levelGrid) list.Clear();
      gridRow = 0;
      gridColumn = 0;
      gridPressed = 0;
      GameObject* chosen = IsLiveObject(gridSelection) ? gridSelection : nullptr;
      gridSelection = nullptr;
      ShowFrame(chosen, 2);
      flags.confirmLatch = true;
      // A level button starts its match, which replaces this screen and the button with it.
      ActivateItem(chosen, MenuKind::kMenu);
    }
    flags.confirmLatch = true;
  }
  menu_nav::AdvanceGates(dt, kGridNavPeriod, kGridConfirmPeriod);
}
