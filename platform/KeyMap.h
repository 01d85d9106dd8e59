#pragma once
// Physical key positions (SDL scancodes) to Windows virtual-key codes, so W A S D, T, Y, J and K
// sit in the same place on every keyboard layout. Left and right Shift, Control and Alt share one
// code each, as in the key messages of Windows.
#include <SDL_scancode.h>

#include <cstdint>
#include <string>

/// The virtual-key code of a scancode, or 0 for a key the game has no code for.
std::uint8_t ScancodeToVirtualKey(SDL_Scancode scancode);

/// The scancode that produces vk (the left one of a pair), or SDL_SCANCODE_UNKNOWN.
SDL_Scancode VirtualKeyToScancode(std::uint8_t vk);

/// The key's name as the controls page shows it ("W", "Left", "Shift", "Keypad 4"), or "-" for
/// a code no key produces.
std::string VirtualKeyName(std::uint8_t vk);
