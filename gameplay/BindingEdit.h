#pragma once
// The rules of changing a binding, on a settings record: which keys a player may not take, which
// other binding already holds a key or pad input, and the swap that resolves such a clash. Keys
// clash across both players (they share one keyboard); pad inputs clash only within one player,
// since each player has a pad of their own.
#include <cstdint>
#include <string>

#include "data/Settings.h"

/// One binding: a player's key or pad input for an action.
struct BindingCell {
  int player = 0;
  int action = kActionLeft;
  bool pad = false;
};

bool operator==(const BindingCell& a, const BindingCell& b);

/// Why the key cannot be a player's key ("Enter is kept for the menus"), or empty when it can.
std::string RefusedKeyReason(std::uint8_t vk);

/// The key code or pad input the cell holds.
std::int32_t BindingValue(const Settings& settings, const BindingCell& cell);
void SetBinding(Settings& settings, const BindingCell& cell, std::int32_t value);

/// Finds another cell that holds value where it would clash with cell; true and other set when
/// there is one.
bool FindClash(const Settings& settings, const BindingCell& cell, std::int32_t value,
               BindingCell& other);

/// Gives cell other's value and other cell's old value.
void SwapBindings(Settings& settings, const BindingCell& cell, const BindingCell& other);

/// "Jump", "Charged throw" ...
const char* ActionName(int action);
/// The value as the page shows it: a key name or a pad input name.
std::string BindingName(const BindingCell& cell, std::int32_t value);
