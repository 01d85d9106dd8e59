#pragma once
// The two players' controls as the settings bind them, and the small polled-input tests the
// keyboard-and-pads input source is made of. Keys are virtual-key codes read as held; a pad input
// is a pad button index or one of the settings' stick and trigger inputs.
#include <cstdint>
#include <string>

#include "data/Settings.h"
#include "platform/Gamepad.h"

/// The bindings of player 1 (slot 0) or player 2 (slot 1), as the settings hold them now.
const PlayerBindings& BindingsFor(int slot);
/// Pad 1 for slot 0, pad 2 for slot 1.
Gamepad& PadFor(int slot);

/// The key is down in the key table.
bool KeyHeld(std::uint8_t vk);
/// The left stick pushed left or right, counted only outside the dead zone.
bool StickLeft(const Gamepad& pad);
bool StickRight(const Gamepad& pad);
/// The right trigger past the throw threshold (raw byte above 30).
bool TriggerPulled(const Gamepad& pad);
bool ButtonDown(const Gamepad& pad, GamepadButton button);
/// The bound pad input is held; an unbound or unknown input never is.
bool PadInputHeld(const Gamepad& pad, std::int32_t input);
/// Whether the value names a pad input a player may bind (a button other than Start, the
/// stick's two sides, the right trigger).
bool IsBindablePadInput(std::int32_t input);

/// The player's key for the action is held.
bool ActionKeyHeld(int slot, PlayerAction action);
/// The player's pad input for the action is held on that player's pad.
bool ActionPadHeld(int slot, PlayerAction action);

/// How the controls page names a pad input ("A", "Stick left", "R trigger", "-" for none).
std::string PadInputLabel(std::int32_t input);
