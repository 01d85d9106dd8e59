/*
 * Reads, checks and writes single entries of the two players' binding tables in a Settings record.
 * Each request goes through a BindingCell, which names the player, the action and the key or pad
 * half. An editor asks RefusedKeyReason about a key, then FindClash, and after that calls
 * SetBinding, or SwapBindings when another cell already holds the value. No state is kept here;
 * the caller owns the record.
 */
#include "gameplay/BindingEdit.h"

#include "gameplay/PlayerInput.h"
#include "platform/KeyMap.h"
#include "platform/VirtualKeys.h"

bool operator==(const BindingCell& a, const BindingCell& b) {
  return a.player == b.player && a.action == b.action && a.pad == b.pad;
}

std::string RefusedKeyReason(std::uint8_t vk) {
  switch (vk) {
    case VK_ESCAPE: return "Esc pauses the match";
    case VK_RETURN: return "Enter is kept for the menus";
    case VK_F2: return "F2 opens the level editor";
    case VK_F5: return "F5 switches the under-water rules";
    case VK_F11: return "F11 switches full screen";
    case VK_F12: return "F12 saves a screenshot";
    case 'N': return "N switches the power-up period";
    default: break;
  }
  if (vk <= VK_MBUTTON) return "The mouse buttons are kept for the menus";
  return {};
}

std::int32_t BindingValue(const Settings& settings, const BindingCell& cell) {
  // The mask keeps the index at 0 or 1 whatever number the cell carries.
  const PlayerBindings& bindings = settings.bindings[cell.player & 1];
  const int action = cell.action;
  if (action < 0 || action >= kPlayerActionCount) return kPadUnbound;
  return cell.pad ? bindings.pad[action] : bindings.keys[action];
}

void SetBinding(Settings& settings, const BindingCell& cell, std::int32_t value) {
  PlayerBindings& bindings = settings.bindings[cell.player & 1];
  const int action = cell.action;
  if (action < 0 || action >= kPlayerActionCount) return;
  if (cell.pad) {
    bindings.pad[action] = value;
  } else {
    bindings.keys[action] = static_cast<std::uint8_t>(value);
  }
}

bool FindClash(const Settings& settings, const BindingCell& cell, std::int32_t value,
               BindingCell& other) {
  // Nothing clashes with no binding at all.
  if (cell.pad ? value == kPadUnbound : value == 0) return false;
  for (int player = 0; player < 2; ++player) {
    // Pad cells compare within one player, key cells across both: 'A' held by player 0 clashes for
    // player 1, while the same pad button may serve each of them.
    if (cell.pad && player != (cell.player & 1)) continue;
    for (int action = 0; action < kPlayerActionCount; ++action) {
      const BindingCell candidate{player, action, cell.pad};
      if (candidate == cell) continue;
      if (BindingValue(settings, candidate) == value) {
        other = candidate;
        return true;
      }
    }
  }
  return false;
}

void SwapBindings(Settings& settings, const BindingCell& cell, const BindingCell& other) {
  // Saved first, because the next line overwrites it. With W in cell and A in other, cell ends
  // with A and other with W.
  const std::int32_t mine = BindingValue(settings, cell);
  SetBinding(settings, cell, BindingValue(settings, other));
  SetBinding(settings, other, mine);
}

const char* ActionName(int action) {
  static const char* const kNames[kPlayerActionCount] = {"Left", "Right", "Down",
                                                         "Jump", "Charged throw", "Spread throw"};
  return action >= 0 && action < kPlayerActionCount ? kNames[action] : "";
}

std::string BindingName(const BindingCell& cell, std::int32_t value) {
  if (cell.pad) return PadInputLabel(value);
  if (value <= 0 || value > 255) return "-";
  return VirtualKeyName(static_cast<std::uint8_t>(value));
}
