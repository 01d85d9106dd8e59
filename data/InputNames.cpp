/*
 * Translates between input codes and their names in both directions by scanning two constant
 * tables from the top. Keys take a shortcut first: letters and digits are worked out from the code
 * itself and are not in the key table. Nothing here changes after start-up, and the names returned
 * are string literals, so callers may keep the pointers but must not free them.
 */
#include "data/InputNames.h"

#include <cctype>

#include "data/Settings.h"

namespace {

struct Named {
  std::int32_t code;
  const char* name;
};

// Every code the keyboard can produce (platform/KeyMap), letters and digits aside.
constexpr Named kKeys[] = {
    {0x00, "None"},         {0x08, "Backspace"},      {0x09, "Tab"},
    {0x0D, "Enter"},        {0x10, "Shift"},          {0x11, "Control"},
    {0x12, "Alt"},          {0x13, "Pause"},          {0x14, "CapsLock"},
    {0x1B, "Escape"},       {0x20, "Space"},          {0x21, "PageUp"},
    {0x22, "PageDown"},     {0x23, "End"},            {0x24, "Home"},
    {0x25, "Left"},         {0x26, "Up"},             {0x27, "Right"},
    {0x28, "Down"},         {0x2C, "PrintScreen"},    {0x2D, "Insert"},
    {0x2E, "Delete"},       {0x5B, "LeftSuper"},      {0x5C, "RightSuper"},
    {0x5D, "Menu"},         {0x60, "Keypad0"},        {0x61, "Keypad1"},
    {0x62, "Keypad2"},      {0x63, "Keypad3"},        {0x64, "Keypad4"},
    {0x65, "Keypad5"},      {0x66, "Keypad6"},        {0x67, "Keypad7"},
    {0x68, "Keypad8"},      {0x69, "Keypad9"},        {0x6A, "KeypadMultiply"},
    {0x6B, "KeypadPlus"},   {0x6D, "KeypadMinus"},    {0x6E, "KeypadPeriod"},
    {0x6F, "KeypadDivide"}, {0x70, "F1"},             {0x71, "F2"},
    {0x72, "F3"},           {0x73, "F4"},             {0x74, "F5"},
    {0x75, "F6"},           {0x76, "F7"},             {0x77, "F8"},
    {0x78, "F9"},           {0x79, "F10"},            {0x7A, "F11"},
    {0x7B, "F12"},          {0x90, "NumLock"},        {0x91, "ScrollLock"},
    {0xBA, "Semicolon"},    {0xBB, "Equals"},         {0xBC, "Comma"},
    {0xBD, "Minus"},        {0xBE, "Period"},         {0xBF, "Slash"},
    {0xC0, "Grave"},        {0xDB, "LeftBracket"},    {0xDC, "Backslash"},
    {0xDD, "RightBracket"}, {0xDE, "Apostrophe"},     {0xE2, "NonUSBackslash"},
};

// The pad's buttons in GamepadButton order (platform/Gamepad.h), then the inputs that are not
// buttons.
constexpr Named kPadInputs[] = {
    {0, "A"},
    {1, "B"},
    {2, "X"},
    {3, "Y"},
    {4, "DPadUp"},
    {5, "DPadDown"},
    {6, "DPadLeft"},
    {7, "DPadRight"},
    {8, "LeftShoulder"},
    {9, "RightShoulder"},
    {10, "LeftThumb"},
    {11, "RightThumb"},
    {12, "Start"},
    {13, "Back"},
    {kPadStickLeft, "StickLeft"},
    {kPadStickRight, "StickRight"},
    {kPadRightTrigger, "RightTrigger"},
    {kPadUnbound, "None"},
};

// Compares without regard to case, and matches only when both texts end together: "F1" against
// "F10" stops at i = 2 with '0' left over and fails. The casts matter because tolower is undefined
// for negative char values.
bool SameName(const std::string& a, const char* b) {
  std::size_t i = 0;
  for (; i < a.size() && b[i] != '\0'; ++i) {
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i]))) {
      return false;
    }
  }
  return i == a.size() && b[i] == '\0';
}

template <std::size_t N>
const char* NameIn(const Named (&table)[N], std::int32_t code) {
  for (const Named& entry : table) {
    if (entry.code == code) return entry.name;
  }
  return nullptr;
}

// On a miss code is left as it was, so callers keep their earlier value.
template <std::size_t N>
bool CodeIn(const Named (&table)[N], const std::string& name, std::int32_t& code) {
  for (const Named& entry : table) {
    if (SameName(name, entry.name)) {
      code = entry.code;
      return true;
    }
  }
  return false;
}

// Only capitals count: 0x61 is 'a' in ASCII but Keypad1 as a key code, so accepting small letters
// here would hide table entries.
bool LetterOrDigit(std::uint8_t vk) { return (vk >= 'A' && vk <= 'Z') || (vk >= '0' && vk <= '9'); }

}  // namespace

const char* KeyName(std::uint8_t vk) {
  // A letter's or a digit's name is that one character; its code is its capital.
  if (LetterOrDigit(vk)) {
    // Each character and its terminator fill two bytes, so '7' has index 26 + 7 = 33 and starts at
    // byte 66. The terminators before digits are written \000 because an octal escape takes up to
    // three digits; "\01" would be a single character.
    static const char* const kAlphanumeric =
        "A\0B\0C\0D\0E\0F\0G\0H\0I\0J\0K\0L\0M\0N\0O\0P\0Q\0R\0S\0T\0U\0V\0W\0X\0Y\0Z\0"
        "0\0001\0002\0003\0004\0005\0006\0007\0008\0009";
    const int index = vk >= 'A' ? vk - 'A' : 26 + (vk - '0');
    return kAlphanumeric + 2 * index;
  }
  return NameIn(kKeys, vk);
}

// A one-character name is settled here without the table, which has no names that short: "a" gives
// 0x41, ";" fails. On failure vk is unchanged.
bool KeyFromName(const std::string& name, std::uint8_t& vk) {
  if (name.size() == 1) {
    const unsigned char c = static_cast<unsigned char>(std::toupper(static_cast<unsigned char>(name[0])));
    if (LetterOrDigit(c)) {
      vk = c;
      return true;
    }
    return false;
  }
  std::int32_t code = 0;
  if (!CodeIn(kKeys, name, code)) return false;
  // The narrowing loses nothing, as the table's highest code is 0xE2.
  vk = static_cast<std::uint8_t>(code);
  return true;
}

const char* PadInputName(std::int32_t input) { return NameIn(kPadInputs, input); }

// "None" is a table entry, so it returns true with kPadUnbound; true means a known name, not a
// bound input.
bool PadInputFromName(const std::string& name, std::int32_t& input) {
  return CodeIn(kPadInputs, name, input);
}
