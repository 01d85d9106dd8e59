#pragma once
// What the player chooses and the game keeps between runs: the options, the two players'
// controls and the last choices made before a match. One record of the engine's; the settings
// file (data/SettingsFile) fills it at start-up and writes it when it changes. Every field has
// its default here, so a missing or broken file simply leaves these.
#include <cstdint>

/// The six actions a player binds, in the order the controls page lists them.
enum PlayerAction : int {
  kActionLeft = 0,
  kActionRight = 1,
  kActionDown = 2,
  kActionJump = 3,
  kActionChargedThrow = 4,
  kActionSpreadThrow = 5,
};
constexpr int kPlayerActionCount = 6;

/// A pad binding is a pad button index (platform/Gamepad.h's GamepadButton, 0 ... 13) or one of
/// these inputs that are not buttons.
constexpr std::int32_t kPadUnbound = -1;
constexpr std::int32_t kPadStickLeft = 100;
constexpr std::int32_t kPadStickRight = 101;
constexpr std::int32_t kPadRightTrigger = 102;

struct PlayerBindings {
  /// Virtual-key codes (platform/VirtualKeys.h), one per PlayerAction.
  std::uint8_t keys[kPlayerActionCount] = {};
  /// Pad inputs, one per PlayerAction.
  std::int32_t pad[kPlayerActionCount] = {};
};

/// Player 1: A D S W, Y and T; player 2: the arrow keys, K and J. On both pads the left stick
/// moves, X is down, A jumps, the right trigger throws charged and B spreads.
PlayerBindings DefaultBindings(int slot);

/// Volumes run from 0 (silent) to this.
constexpr int kMaxVolume = 10;
/// Rounds a match may be played to (wins needed).
constexpr int kRoundChoices[3] = {1, 3, 5};

struct Settings {
  /// The options screen's sound switch: off mutes music and effects alike.
  bool soundOn = true;
  bool fullScreen = false;
  /// 0 ... kMaxVolume, applied on top of each sound's own volume.
  int musicVolume = kMaxVolume;
  int effectsVolume = kMaxVolume;
  /// Round wins that take the match: 1, 3 or 5.
  int roundsToWin = 1;
  PlayerBindings bindings[2] = {DefaultBindings(0), DefaultBindings(1)};
  /// The animals chosen last (character select's cursor, 0 ... 3), or -1 before any choice.
  int lastAnimals[2] = {-1, -1};
  /// Who played each side last: 0 a player, 1 ... 3 the computer at easy, normal, hard.
  int lastControls[2] = {0, 0};
  /// The arena played last, 1 ... 4, or 0 before any.
  int lastLevel = 0;
};

/// Field by field: what the settings file would hold is the same (a field added to Settings is
/// added here too, or its changes are never written).
bool operator==(const PlayerBindings& a, const PlayerBindings& b);
bool operator==(const Settings& a, const Settings& b);
inline bool operator!=(const Settings& a, const Settings& b) { return !(a == b); }

/// The running engine's settings (a detached record while no engine exists).
Settings& CurrentSettings();
