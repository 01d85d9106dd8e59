/*
 * Translates SDL scancodes into one-byte key codes and back, with the forward function as the one
 * source for both directions. Runs of keys that are numbered in step on both sides are computed,
 * and the rest is looked up in a table. The reverse function tries the forward one on scancode
 * after scancode, and the naming function caches those answers, so a new table entry reaches all
 * three.
 */
#include "platform/KeyMap.h"

#include <SDL_keyboard.h>

#include <array>

#include "platform/VirtualKeys.h"

namespace {

// Several scancodes may share one vk, but a scancode belongs here once, because the lookup stops
// at its first match.
struct KeyPair {
  SDL_Scancode scancode;
  std::uint8_t vk;
};

// Letters and digits are computed; everything else is listed here.
constexpr KeyPair kKeys[] = {
    {SDL_SCANCODE_RETURN, VK_RETURN},        {SDL_SCANCODE_KP_ENTER, VK_RETURN},
    {SDL_SCANCODE_ESCAPE, VK_ESCAPE},        {SDL_SCANCODE_BACKSPACE, VK_BACK},
    {SDL_SCANCODE_TAB, VK_TAB},              {SDL_SCANCODE_SPACE, VK_SPACE},
    {SDL_SCANCODE_LSHIFT, VK_SHIFT},         {SDL_SCANCODE_RSHIFT, VK_SHIFT},
    {SDL_SCANCODE_LCTRL, VK_CONTROL},        {SDL_SCANCODE_RCTRL, VK_CONTROL},
    {SDL_SCANCODE_LALT, VK_MENU},            {SDL_SCANCODE_RALT, VK_MENU},
    {SDL_SCANCODE_PAGEUP, VK_PRIOR},         {SDL_SCANCODE_PAGEDOWN, VK_NEXT},
    {SDL_SCANCODE_END, VK_END},              {SDL_SCANCODE_HOME, VK_HOME},
    {SDL_SCANCODE_LEFT, VK_LEFT},            {SDL_SCANCODE_UP, VK_UP},
    {SDL_SCANCODE_RIGHT, VK_RIGHT},          {SDL_SCANCODE_DOWN, VK_DOWN},
    {SDL_SCANCODE_INSERT, VK_INSERT},        {SDL_SCANCODE_DELETE, VK_DELETE},
    {SDL_SCANCODE_CAPSLOCK, 0x14},           {SDL_SCANCODE_PAUSE, 0x13},
    {SDL_SCANCODE_LGUI, 0x5B},               {SDL_SCANCODE_RGUI, 0x5C},
    {SDL_SCANCODE_APPLICATION, 0x5D},        {SDL_SCANCODE_NUMLOCKCLEAR, 0x90},
    {SDL_SCANCODE_SCROLLLOCK, 0x91},         {SDL_SCANCODE_PRINTSCREEN, 0x2C},
    {SDL_SCANCODE_KP_MULTIPLY, 0x6A},        {SDL_SCANCODE_KP_PLUS, 0x6B},
    {SDL_SCANCODE_KP_MINUS, 0x6D},           {SDL_SCANCODE_KP_PERIOD, 0x6E},
    {SDL_SCANCODE_KP_DIVIDE, 0x6F},          {SDL_SCANCODE_SEMICOLON, 0xBA},
    {SDL_SCANCODE_EQUALS, 0xBB},             {SDL_SCANCODE_COMMA, 0xBC},
    {SDL_SCANCODE_MINUS, 0xBD},              {SDL_SCANCODE_PERIOD, 0xBE},
    {SDL_SCANCODE_SLASH, 0xBF},              {SDL_SCANCODE_GRAVE, 0xC0},
    {SDL_SCANCODE_LEFTBRACKET, 0xDB},        {SDL_SCANCODE_BACKSLASH, 0xDC},
    {SDL_SCANCODE_RIGHTBRACKET, 0xDD},       {SDL_SCANCODE_APOSTROPHE, 0xDE},
    {SDL_SCANCODE_NONUSBACKSLASH, 0xE2},
};

}  // namespace

std::uint8_t ScancodeToVirtualKey(SDL_Scancode scancode) {
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    // SDL numbers A to Z without gaps, so the distance from A carries over: W is 22 past A and
    // gives 0x41 + 22 = 0x57.
    return static_cast<std::uint8_t>('A' + (scancode - SDL_SCANCODE_A));
  }
  // SDL orders the digit row 1 ... 9, 0.
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_9) {
    return static_cast<std::uint8_t>('1' + (scancode - SDL_SCANCODE_1));
  }
  if (scancode == SDL_SCANCODE_0) return '0';
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
    return static_cast<std::uint8_t>(VK_F1 + (scancode - SDL_SCANCODE_F1));
  }
  // Keypad 4 gives 0x61 + 3 = 0x64. SDL numbers keypad 0 after keypad 9, so it cannot join this
  // range.
  if (scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_9) {
    return static_cast<std::uint8_t>(0x61 + (scancode - SDL_SCANCODE_KP_1));
  }
  if (scancode == SDL_SCANCODE_KP_0) return 0x60;
  for (const KeyPair& key : kKeys) {
    if (key.scancode == scancode) return key.vk;
  }
  return 0;
}

// Scans upwards, so the lowest scancode wins where several share a code: VK_SHIFT gives 225, the
// left key, before 229, and VK_RETURN gives the main key before the keypad's.
SDL_Scancode VirtualKeyToScancode(std::uint8_t vk) {
  for (int s = SDL_SCANCODE_UNKNOWN + 1; s < SDL_NUM_SCANCODES; ++s) {
    const SDL_Scancode scancode = static_cast<SDL_Scancode>(s);
    if (ScancodeToVirtualKey(scancode) == vk) return scancode;
  }
  return SDL_SCANCODE_UNKNOWN;
}

std::string VirtualKeyName(std::uint8_t vk) {
  // The pairs share one code, so their names drop the side SDL gives them.
  switch (vk) {
    case VK_SHIFT: return "Shift";
    case VK_CONTROL: return "Ctrl";
    case VK_MENU: return "Alt";
    case VK_RETURN: return "Enter";
    default: break;
  }
  // The reverse search runs over every scancode, so it runs once per code.
  static const std::array<SDL_Scancode, 256> kScancodes = [] {
    std::array<SDL_Scancode, 256> table{};
    // The counter is an int, since a std::uint8_t would wrap from 255 to 0 and never end the loop.
    for (int code = 0; code < 256; ++code) {
      table[code] = VirtualKeyToScancode(static_cast<std::uint8_t>(code));
    }
    return table;
  }();
  const SDL_Scancode scancode = kScancodes[vk];
  // SDL answers a scancode it has no name for with an empty string, so the next line tests for
  // that as well as for null.
  const char* name = scancode == SDL_SCANCODE_UNKNOWN ? "" : SDL_GetScancodeName(scancode);
  return name && *name ? std::string(name) : std::string("-");
}
