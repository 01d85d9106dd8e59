#pragma once
// The controls page over the options screen: each player's key and pad input for the six
// actions, then "Defaults" and "Back". The arrow keys (or W A S D), a pad's stick and the mouse
// move the highlight; Enter, A or a click (on release) chooses. A key cell then waits for the next
// key, a pad cell for the next pad button, trigger or stick side; Esc (or Start) cancels the
// wait. A key or pad input another action holds is not doubled: both cells show the clash and
// Enter (or A) swaps the two, Esc (or B) keeps the old binding. Every change goes to the
// settings and is announced with MSG_SETTINGS_CHANGED.
//
// The page opens on MSG_SHOW_CONTROLS, from the main menu's options or a paused match's, and
// closes on MSG_HIDE_CONTROLS from anyone (it sends one itself when it closes); while
// it shows (GameFlags::controlsPageOpen) the game state manager runs it instead of the menus, and
// the option items are hidden so no click lands on them.
#include <cstdint>
#include <string>

#include "gameplay/BindingEdit.h"
#include "platform/Gamepad.h"

/// The rows: the six actions, then these two.
constexpr int kControlsDefaultsRow = kPlayerActionCount;
constexpr int kControlsBackRow = kPlayerActionCount + 1;
constexpr int kControlsRowCount = kPlayerActionCount + 2;
/// An action row's cells: player 1's key and pad input, player 2's key and pad input.
constexpr int kControlsColumnCount = 4;

enum class ControlsMode {
  kBrowse,
  /// The highlighted key cell takes the next key.
  kWaitKey,
  /// The highlighted pad cell takes the next pad input.
  kWaitPad,
  /// A chosen key or input is another cell's: swap or keep.
  kClash,
};

/// What a pad reads for the page: its buttons, then the stick's four sides and the trigger.
enum PadReading : int {
  kReadStickLeft = kGamepadButtonCount,
  kReadStickRight,
  kReadTrigger,
  kReadStickUp,
  kReadStickDown,
  kPadReadingCount,
};

/// The page's state, one record of the game state manager's.
struct ControlsPageState {
  int row = 0;
  int column = 0;
  ControlsMode mode = ControlsMode::kBrowse;
  /// In a clash: the cell being bound, the value chosen for it and the cell that holds it.
  BindingCell clashCell;
  std::int32_t clashValue = 0;
  BindingCell clashOther;
  /// One line under the table: what the page waits for, a refused key, the swap offer.
  std::string note;
  bool noteIsWarning = false;
  /// Enter or A takes a press only after it has been up since the page or its mode changed, and
  /// acts on the release.
  bool confirmArmed = false;
  bool confirmPressed = false;
  /// The cell the left button went down on (row * kControlsColumnCount + column), -1 for none;
  /// the button must have been up since the page opened before a press counts.
  int mouseCell = -1;
  bool mouseArmed = false;
  /// The cursor's last client position: the highlight follows the mouse only when it moves.
  float mouseX = -1.0f;
  float mouseY = -1.0f;
  /// Each pad's readings in the last frame, so a press counts when it starts.
  bool padWas[2][kPadReadingCount] = {};
};

ControlsPageState& CurrentControlsPage();
bool ControlsPageOpen();

/// Shows the page with its highlight on player 1's first key.
void OpenControlsPage();
/// Hides the page, shows the options again and broadcasts MSG_HIDE_CONTROLS.
void CloseControlsPage();
/// Hides the page and shows the options again, for a MSG_HIDE_CONTROLS someone else sent.
void DismissControlsPage();
/// The page closed and its state and layer gone, nothing sent (a new screen or engine).
void ResetControlsPage();
/// A message to the game state manager as the page hears it: a show opens the page (when
/// mayOpen), a hide from anyone closes it, and a new screen or a match that plays on again takes
/// it away with the screen it was opened over.
void ControlsPageHears(std::int32_t messageId, bool mayOpen);
/// One frame of the open page: input, then its overlay layer.
void RunControlsPage();

/// The cell the page's row and column stand for (action rows only).
BindingCell CellAt(int row, int column);
