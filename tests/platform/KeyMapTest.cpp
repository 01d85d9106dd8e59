/*
 * Checks the translation between SDL scancodes and Windows virtual-key codes in both directions,
 * and the text shown for a virtual-key code. One table runs forward from scancodes; a second test
 * starts from virtual-key codes, goes back to a scancode and forward again, so the two functions
 * must agree with each other. The functions are called directly, with no window or engine.
 */
#include "platform/KeyMap.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include "platform/VirtualKeys.h"

namespace {

TEST(KeyMap, PhysicalKeysGiveTheGamesVirtualKeyCodes) {
  struct Case {
    SDL_Scancode scancode;
    int vk;
  };
  // Several keys may share one code: both Shift keys give VK_SHIFT, and Enter and keypad Enter
  // both give VK_RETURN. A key without a code, such as F24, gives 0.
  const Case cases[] = {
      {SDL_SCANCODE_W, 'W'},           {SDL_SCANCODE_A, 'A'},          {SDL_SCANCODE_S, 'S'},
      {SDL_SCANCODE_D, 'D'},           {SDL_SCANCODE_T, 'T'},          {SDL_SCANCODE_Y, 'Y'},
      {SDL_SCANCODE_J, 'J'},           {SDL_SCANCODE_K, 'K'},          {SDL_SCANCODE_N, 'N'},
      {SDL_SCANCODE_Z, 'Z'},           {SDL_SCANCODE_0, '0'},          {SDL_SCANCODE_1, '1'},
      {SDL_SCANCODE_9, '9'},           {SDL_SCANCODE_LEFT, VK_LEFT},   {SDL_SCANCODE_UP, VK_UP},
      {SDL_SCANCODE_RIGHT, VK_RIGHT},  {SDL_SCANCODE_DOWN, VK_DOWN},   {SDL_SCANCODE_F2, VK_F2},
      {SDL_SCANCODE_F5, VK_F5},        {SDL_SCANCODE_F11, VK_F11},     {SDL_SCANCODE_F12, VK_F12},
      {SDL_SCANCODE_ESCAPE, VK_ESCAPE}, {SDL_SCANCODE_RETURN, VK_RETURN},
      {SDL_SCANCODE_KP_ENTER, VK_RETURN}, {SDL_SCANCODE_SPACE, VK_SPACE},
      {SDL_SCANCODE_LSHIFT, VK_SHIFT}, {SDL_SCANCODE_RSHIFT, VK_SHIFT},
      {SDL_SCANCODE_RCTRL, VK_CONTROL}, {SDL_SCANCODE_BACKSPACE, VK_BACK},
      {SDL_SCANCODE_UNKNOWN, 0},       {SDL_SCANCODE_F24, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScancodeToVirtualKey(c.scancode), c.vk) << SDL_GetScancodeName(c.scancode);
  }
}

TEST(KeyMap, EveryCodeTheGameReadsHasAKeyThatProducesIt) {
  for (int vk : std::initializer_list<int>{'W', 'A', 'S', 'D', 'T', 'Y', 'J', 'K', 'N', VK_LEFT, VK_UP, VK_RIGHT, VK_DOWN,
                 VK_RETURN, VK_SHIFT, VK_SPACE, VK_ESCAPE, VK_F2, VK_F5, VK_F11, VK_F12}) {
    const SDL_Scancode scancode = VirtualKeyToScancode(static_cast<std::uint8_t>(vk));
    ASSERT_NE(scancode, SDL_SCANCODE_UNKNOWN) << vk;
    EXPECT_EQ(ScancodeToVirtualKey(scancode), vk);
  }
  // Two scancodes give VK_RETURN, so the way back has to settle on one: the main Enter key, not
  // the keypad's.
  EXPECT_EQ(VirtualKeyToScancode(VK_RETURN), SDL_SCANCODE_RETURN);
  EXPECT_EQ(VirtualKeyToScancode(0xFF), SDL_SCANCODE_UNKNOWN);
}

}  // namespace

namespace {

TEST(KeyMap, EveryKeyHasTheNameTheControlsPageShows) {
  struct Case {
    int vk;
    const char* name;
  };
  // Code 0 and a code without a name both show as "-", so the name is never empty here.
  const Case cases[] = {
      {'W', "W"},         {'0', "0"},           {VK_UP, "Up"},     {VK_LEFT, "Left"},
      {VK_SHIFT, "Shift"}, {VK_CONTROL, "Ctrl"}, {VK_MENU, "Alt"},  {VK_SPACE, "Space"},
      {VK_RETURN, "Enter"}, {VK_F5, "F5"},       {0x61, "Keypad 1"}, {0, "-"},
      {0xFF, "-"},
  };
  for (const Case& c : cases) EXPECT_EQ(VirtualKeyName(static_cast<std::uint8_t>(c.vk)), c.name);
}

}  // namespace
