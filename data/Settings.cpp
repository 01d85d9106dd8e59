/*
 * Supplies the default controls, the comparison that tells whether two sets of settings differ,
 * and access to the current record.
 */
#include "data/Settings.h"

#include <algorithm>

#include "engine/Engine.h"

namespace {
// Virtual-key codes: letters are their capitals; 0x25 ... 0x28 are left, up, right, down.
constexpr std::uint8_t kLeftArrow = 0x25;
constexpr std::uint8_t kUpArrow = 0x26;
constexpr std::uint8_t kRightArrow = 0x27;
constexpr std::uint8_t kDownArrow = 0x28;
constexpr std::int32_t kPadA = 0;
constexpr std::int32_t kPadB = 1;
constexpr std::int32_t kPadX = 2;
}  // namespace

PlayerBindings DefaultBindings(int slot) {
  PlayerBindings bindings;
  // Ordered as PlayerAction is: left, right, down, jump, charged throw, spread throw. So
  // player1[3], 'W', is jump. The other two tables must keep the same order.
  const std::uint8_t player1[kPlayerActionCount] = {'A', 'D', 'S', 'W', 'Y', 'T'};
  const std::uint8_t player2[kPlayerActionCount] = {kLeftArrow, kRightArrow, kDownArrow,
                                                    kUpArrow,   'K',         'J'};
  const std::int32_t pad[kPlayerActionCount] = {kPadStickLeft, kPadStickRight,   kPadX,
                                                kPadA,         kPadRightTrigger, kPadB};
  for (int action = 0; action < kPlayerActionCount; ++action) {
    // Any slot other than 0 gets player 2's keys; the pad inputs are the same for both.
    bindings.keys[action] = slot == 0 ? player1[action] : player2[action];
    bindings.pad[action] = pad[action];
  }
  return bindings;
}

// Compares element by element, since == on the arrays themselves would compare addresses.
bool operator==(const PlayerBindings& a, const PlayerBindings& b) {
  return std::equal(a.keys, a.keys + kPlayerActionCount, b.keys) &&
         std::equal(a.pad, a.pad + kPlayerActionCount, b.pad);
}

// Order counts in the pairs: lastAnimals of {0, 1} and {1, 0} are different settings.
bool operator==(const Settings& a, const Settings& b) {
  return a.soundOn == b.soundOn && a.fullScreen == b.fullScreen &&
         a.musicVolume == b.musicVolume && a.effectsVolume == b.effectsVolume &&
         a.roundsToWin == b.roundsToWin && a.bindings[0] == b.bindings[0] &&
         a.bindings[1] == b.bindings[1] && std::equal(a.lastAnimals, a.lastAnimals + 2, b.lastAnimals) &&
         std::equal(a.lastControls, a.lastControls + 2, b.lastControls) &&
         a.lastLevel == b.lastLevel;
}

Settings& CurrentSettings() { return CurrentRecord<Settings>(); }
