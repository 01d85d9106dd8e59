#pragma once
// Readable names for what a player binds: keys by their virtual-key code (platform/VirtualKeys.h)
// and pad inputs (data/Settings.h's pad values), so the settings file says "Space" and
// "RightTrigger" rather than 32 and 102. The tables live here because files are read in this
// layer, which cannot ask the platform.
#include <cstdint>
#include <string>

/// The name of a key ("A", "7", "F3", "Space", "Left", "Keypad4" ...), "None" for 0, or null for
/// a code no key of the keyboard produces.
const char* KeyName(std::uint8_t vk);
/// The code of a key name (letters in either case); false for a name that is no key.
bool KeyFromName(const std::string& name, std::uint8_t& vk);

/// The name of a pad input ("A", "Start", "StickLeft", "RightTrigger", "None" ...), or null for
/// a value that is no pad input.
const char* PadInputName(std::int32_t input);
/// The value of a pad input name (either case); false for a name that is no pad input.
bool PadInputFromName(const std::string& name, std::int32_t& input);
