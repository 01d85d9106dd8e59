/*
 * Runs the page on which both players change their keys and pad inputs, as a small state machine
 * over one ControlsPageState record. RunControlsPage handles one frame: it turns pad readings into
 * fresh presses and hands them to the handler of the current mode. Choose leads from browsing to
 * waiting for a key or pad input; Offer then binds the answer or switches to the clash mode, where
 * a confirm swaps the two cells. Opening, closing and resetting keep the record, the open flag,
 * the overlay and the hidden options in step.
 */
#include "gameplay/ControlsPage.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/ControlsPageView.h"
#include "gameplay/GameFlags.h"
#include "gameplay/PlayerInput.h"
#include "graphics/Overlay.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowsSystem.h"

namespace {

/// The input value a pad reading binds to, or kPadUnbound for the readings that only navigate.
std::int32_t BindingOfReading(int reading) {
  if (reading < kGamepadButtonCount) return reading;
  switch (reading) {
    case kReadStickLeft: return kPadStickLeft;
    case kReadStickRight: return kPadStickRight;
    case kReadTrigger: return kPadRightTrigger;
    default: return kPadUnbound;
  }
}

void ReadPad(const Gamepad& pad, bool now[kPadReadingCount]) {
  for (int b = 0; b < kGamepadButtonCount; ++b) now[b] = pad.down[b] != 0;
  const bool centred = pad.IsLeftStickInDeadZone();
  const int x = pad.state.Gamepad.sThumbLX;
  const int y = pad.state.Gamepad.sThumbLY;
  // The stronger axis decides, so a diagonal push is one side, never two.
  const bool across = std::abs(x) >= std::abs(y);
  // With x at -20000 and y at 12000, outside the dead zone, only the left reading is set. Equal
  // strengths count as sideways.
  now[kReadStickLeft] = !centred && across && x < 0;
  now[kReadStickRight] = !centred && across && x > 0;
  now[kReadStickUp] = !centred && !across && y > 0;
  now[kReadStickDown] = !centred && !across && y < 0;
  now[kReadTrigger] = TriggerPulled(pad);
}

/// This frame's presses that started on either pad (and the readings remembered for the next).
struct PadPresses {
  bool started[2][kPadReadingCount] = {};

  bool Any(int reading) const { return started[0][reading] || started[1][reading]; }
};

// Compares the pads with the readings of the last call and then stores the new ones, so a second
// call in one frame would report nothing started.
PadPresses TakePadPresses(ControlsPageState& page) {
  PadPresses presses;
  for (int p = 0; p < 2; ++p) {
    bool now[kPadReadingCount];
    ReadPad(CurrentInput().pads[p], now);
    for (int r = 0; r < kPadReadingCount; ++r) {
      presses.started[p][r] = now[r] && !page.padWas[p][r];
      page.padWas[p][r] = now[r];
    }
  }
  return presses;
}

// Only the stored readings matter here: a button already held when the page opens is not taken for
// a new press.
void RememberPads(ControlsPageState& page) { TakePadPresses(page); }

bool ConfirmDown() {
  const int a = static_cast<int>(GamepadButton::A);
  const InputState& input = CurrentInput();
  return input.keys[VK_RETURN] || input.pads[0].down[a] || input.pads[1].down[a];
}

void Tell(const char* system, std::int32_t id) {
  Message message(id);
  Engine::Deliver(system, &message);
}

void Announce(std::int32_t id) {
  Message message(id);
  Engine::DeliverToAll(&message);
}

/// A new mode: a confirm input held now must be let go before it counts again.
void Enter(ControlsPageState& page, ControlsMode mode) {
  page.mode = mode;
  // Keeps the press that led into this mode from confirming in it as well; RunControlsPage arms
  // the page again once the inputs are up.
  page.confirmArmed = !ConfirmDown();
  page.confirmPressed = false;
}

void SetNote(ControlsPageState& page, std::string note, bool warning = false) {
  page.note = std::move(note);
  page.noteIsWarning = warning;
}

std::string PlayerName(int player) { return player == 0 ? "player 1" : "player 2"; }

std::string Describe(const BindingCell& cell) {
  return PlayerName(cell.player) + " " + ActionName(cell.action);
}

void Changed() { Announce(MSG_SETTINGS_CHANGED); }

/// The chosen key or pad input for the highlighted cell: bound at once, or a clash to settle.
void Offer(ControlsPageState& page, std::int32_t value) {
  Settings& settings = CurrentSettings();
  const BindingCell cell = CellAt(page.row, page.column);
  SetNote(page, "");
  if (BindingValue(settings, cell) == value) {
    Enter(page, ControlsMode::kBrowse);
    return;
  }
  BindingCell other;
  // Nothing is written on a clash. The two cells wait in the page until RunClash swaps them or
  // drops the matter.
  if (FindClash(settings, cell, value, other)) {
    page.clashCell = cell;
    page.clashValue = value;
    page.clashOther = other;
    Enter(page, ControlsMode::kClash);
    SetNote(page, BindingName(cell, value) + " is already " + Describe(other) +
                      ": Enter or A swaps them - Esc or B keeps the old one",
            true);
    return;
  }
  SetBinding(settings, cell, value);
  Enter(page, ControlsMode::kBrowse);
  Changed();
}

void Choose(ControlsPageState& page) {
  if (page.row == kControlsBackRow) {
    CloseControlsPage();
    return;
  }
  if (page.row == kControlsDefaultsRow) {
    Settings& settings = CurrentSettings();
    // Both sides are replaced together, since a default key of one player could otherwise meet a
    // changed key of the other.
    settings.bindings[0] = DefaultBindings(0);
    settings.bindings[1] = DefaultBindings(1);
    SetNote(page, "Both players have the default controls again");
    Changed();
    return;
  }
  const BindingCell cell = CellAt(page.row, page.column);
  if (cell.pad) {
    Enter(page, ControlsMode::kWaitPad);
    SetNote(page, "Press a pad button or push the trigger or stick for " + Describe(cell) +
                      " (Esc or Start cancels)");
  } else {
    // Keys already down are not the answer: only a press that starts from now on is.
    InputState& input = CurrentInput();
    for (int vk = 0; vk < 256; ++vk) {
      // The answer is ignored; the call is made to use up the press.
      if (input.keys[vk]) IsKeyTriggered(vk);
    }
    Enter(page, ControlsMode::kWaitKey);
    SetNote(page, "Press a key for " + Describe(cell) + " (Esc cancels)");
  }
}

/// Both keys' presses are taken, so neither is left for a later frame.
bool EitherTriggered(int a, int b) {
  // Separate statements, because a || between the calls would skip the second key when the first
  // was pressed.
  const bool first = IsKeyTriggered(a);
  const bool second = IsKeyTriggered(b);
  return first || second;
}

void Move(ControlsPageState& page, int rows, int columns) {
  // Adding the count keeps the left side of % from going negative: a step up from row 0 gives the
  // last row.
  page.row = (page.row + rows + kControlsRowCount) % kControlsRowCount;
  if (page.row < kPlayerActionCount) {
    page.column = (page.column + columns + kControlsColumnCount) % kControlsColumnCount;
  }
}

/// The cursor on the canvas, from its client position.
bool CursorOnCanvas(float& x, float& y) {
  const Vec3 client = GetMouseClientPosition();
  const WindowState& window = CurrentWindowState();
  if (window.clientWidth <= 0 || window.clientHeight <= 0) return false;
  x = client.x * 1280.0f / static_cast<float>(window.clientWidth);
  // The canvas is 1280 by 720 with y growing upward. In a 640 by 360 window, client (160, 90)
  // becomes (320, 540).
  y = 720.0f - client.y * 720.0f / static_cast<float>(window.clientHeight);
  return true;
}

/// Hover moves the highlight, a click chooses the cell it went down and came up on.
void RunMouse(ControlsPageState& page) {
  const Vec3 client = GetMouseClientPosition();
  const bool down = CurrentInput().keys[VK_LBUTTON] != 0;
  if (!down) page.mouseArmed = true;
  float x = 0.0f;
  float y = 0.0f;
  int row = -1;
  int column = -1;
  const bool onCell = CursorOnCanvas(x, y) && ControlsCellAt(x, y, row, column);
  // A resting mouse must not pull the highlight back from the keys or pad, so hovering needs
  // movement.
  const bool moved = client.x != page.mouseX || client.y != page.mouseY;
  page.mouseX = client.x;
  page.mouseY = client.y;
  if (onCell && moved) {
    page.row = row;
    if (row < kPlayerActionCount) page.column = column;
  }
  const int cell = onCell ? row * kControlsColumnCount + column : -1;
  // Latches the first cell seen under the held button; dragging on does not replace it.
  if (down && page.mouseArmed && page.mouseCell < 0 && cell >= 0) page.mouseCell = cell;
  if (!down && page.mouseCell >= 0) {
    const bool same = page.mouseCell == cell;
    // Cleared before Choose, which may close the page and reset the record.
    page.mouseCell = -1;
    if (same) {
      // The keys may have moved the highlight while the button was held, and Choose acts on the
      // highlight.
      page.row = row;
      if (row < kPlayerActionCount) page.column = column;
      Choose(page);
    }
  }
}

void RunBrowse(ControlsPageState& page, const PadPresses& pads) {
  if (IsKeyTriggered(VK_ESCAPE) || pads.Any(static_cast<int>(GamepadButton::B))) {
    CloseControlsPage();
    return;
  }
  const bool up = EitherTriggered(VK_UP, 'W') || pads.Any(kReadStickUp) ||
                  pads.Any(static_cast<int>(GamepadButton::DPadUp));
  const bool down = EitherTriggered(VK_DOWN, 'S') || pads.Any(kReadStickDown) ||
                    pads.Any(static_cast<int>(GamepadButton::DPadDown));
  const bool left = EitherTriggered(VK_LEFT, 'A') || pads.Any(kReadStickLeft) ||
                    pads.Any(static_cast<int>(GamepadButton::DPadLeft));
  const bool right = EitherTriggered(VK_RIGHT, 'D') || pads.Any(kReadStickRight) ||
                     pads.Any(static_cast<int>(GamepadButton::DPadRight));
  Move(page, (down ? 1 : 0) - (up ? 1 : 0), (right ? 1 : 0) - (left ? 1 : 0));

  // A confirm acts on release: one frame marks the press, a later one with the inputs up chooses.
  // A wait for a key or pad input entered this way thus begins with Enter and A already up.
  if (page.confirmPressed && !ConfirmDown()) {
    page.confirmPressed = false;
    Choose(page);
    return;
  }
  if (page.confirmArmed && ConfirmDown()) page.confirmPressed = true;
  if (!page.confirmPressed) RunMouse(page);
}

void RunWaitKey(ControlsPageState& page, const PadPresses& pads) {
  if (pads.Any(static_cast<int>(GamepadButton::Start))) {
    Enter(page, ControlsMode::kBrowse);
    SetNote(page, "");
    return;
  }
  InputState& input = CurrentInput();
  // Mouse buttons share the key table's first codes; they never bind.
  for (int vk = VK_MBUTTON + 1; vk < 256; ++vk) {
    if (!input.keys[vk] || !IsKeyTriggered(vk)) continue;
    // Tested before RefusedKeyReason, which would turn Esc into a warning instead of a cancel.
    if (vk == VK_ESCAPE) {
      Enter(page, ControlsMode::kBrowse);
      SetNote(page, "");
      return;
    }
    const std::string refused = RefusedKeyReason(static_cast<std::uint8_t>(vk));
    if (!refused.empty()) {
      SetNote(page, refused + ": press another key (Esc cancels)", true);
      // The scan goes on, so an allowed key pressed in the same frame can still be the answer.
      continue;
    }
    Offer(page, vk);
    return;
  }
}

void RunWaitPad(ControlsPageState& page, const PadPresses& pads) {
  if (IsKeyTriggered(VK_ESCAPE) || pads.Any(static_cast<int>(GamepadButton::Start))) {
    Enter(page, ControlsMode::kBrowse);
    SetNote(page, "");
    return;
  }
  for (int reading = 0; reading < kPadReadingCount; ++reading) {
    const std::int32_t value = BindingOfReading(reading);
    // Either pad may answer, whichever player the cell belongs to. B is no cancel here and is
    // tested like the other inputs.
    if (!pads.Any(reading) || !IsBindablePadInput(value)) continue;
    Offer(page, value);
    return;
  }
}

void RunClash(ControlsPageState& page, const PadPresses& pads) {
  if (IsKeyTriggered(VK_ESCAPE) || pads.Any(static_cast<int>(GamepadButton::B))) {
    Enter(page, ControlsMode::kBrowse);
    SetNote(page, "");
    return;
  }
  if (page.confirmPressed && !ConfirmDown()) {
    Settings& settings = CurrentSettings();
    // The chosen cell takes the value, the other cell the chosen cell's old one.
    SwapBindings(settings, page.clashCell, page.clashOther);
    Enter(page, ControlsMode::kBrowse);
    SetNote(page, "Swapped");
    Changed();
    return;
  }
  if (page.confirmArmed && ConfirmDown()) page.confirmPressed = true;
}

}  // namespace

ControlsPageState& CurrentControlsPage() { return CurrentRecord<ControlsPageState>(); }

bool ControlsPageOpen() { return CurrentGameFlags().controlsPageOpen; }

BindingCell CellAt(int row, int column) {
  BindingCell cell;
  cell.player = column >= 2 ? 1 : 0;
  cell.action = row >= 0 && row < kPlayerActionCount ? row : 0;
  // Columns run key, pad, key, pad: column 2 is the key of player index 1 and column 3 that
  // player's pad.
  cell.pad = (column & 1) != 0;
  return cell;
}

void OpenControlsPage() {
  if (ControlsPageOpen()) return;
  ControlsPageState& page = CurrentControlsPage();
  // The reset must come before the pad and mouse readings are stored, or it would wipe them.
  page = ControlsPageState{};
  RememberPads(page);
  const Vec3 client = GetMouseClientPosition();
  // The starting position, so a mouse at rest does not count as moved on the first frame.
  page.mouseX = client.x;
  page.mouseY = client.y;
  CurrentGameFlags().controlsPageOpen = true;
  // The options stay where they are, out of sight and out of the mouse's reach.
  Tell("GameObjectManager", MSG_HIDE_OPTIONS);
  DrawControlsPage(page, CurrentSettings());
}

void CloseControlsPage() {
  if (!ControlsPageOpen()) return;
  // The page is closed before the message goes out, so if that message comes back through
  // ControlsPageHears, DismissControlsPage finds nothing open and returns.
  DismissControlsPage();
  Announce(MSG_HIDE_CONTROLS);
}

void DismissControlsPage() {
  if (!ControlsPageOpen()) return;
  ResetControlsPage();
  Tell("GameObjectManager", MSG_SHOW_OPTIONS);
}

void ResetControlsPage() {
  CurrentControlsPage() = ControlsPageState{};
  CurrentGameFlags().controlsPageOpen = false;
  ClearOverlay(kControlsLayer);
}

void ControlsPageHears(std::int32_t messageId, bool mayOpen) {
  switch (messageId) {
    case MSG_SHOW_CONTROLS:
      // mayOpen holds back opening only; the hiding and leaving messages are obeyed regardless.
      if (mayOpen) OpenControlsPage();
      break;
    case MSG_HIDE_CONTROLS:
      DismissControlsPage();
      break;
    case MSG_GOTO_MAIN_MENU:
    case MSG_GOTO_CHARACTER_SELECT:
    case MSG_CHANGE_STATE:
    case MSG_START_MATCH:
    case MSG_REGISTER_OPTION_ITEM:
    case MSG_TOGGLE_PAUSE:
    case MSG_UNPAUSE:
      // The options it covered are gone or no longer on show: nothing to give back.
      if (ControlsPageOpen()) ResetControlsPage();
      break;
    default:
      break;
  }
}

void RunControlsPage() {
  if (!ControlsPageOpen()) return;
  ControlsPageState& page = CurrentControlsPage();
  if (!ConfirmDown()) page.confirmArmed = true;
  // Taken in every mode, so a button held through a change of mode is not new to the next handler.
  const PadPresses pads = TakePadPresses(page);
  switch (page.mode) {
    case ControlsMode::kBrowse: RunBrowse(page, pads); break;
    case ControlsMode::kWaitKey: RunWaitKey(page, pads); break;
    case ControlsMode::kWaitPad: RunWaitPad(page, pads); break;
    case ControlsMode::kClash: RunClash(page, pads); break;
  }
  // The handler may have closed the page, and drawing then would bring back the overlay just
  // cleared.
  if (ControlsPageOpen()) DrawControlsPage(page, CurrentSettings());
}
