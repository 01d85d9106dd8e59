// The rules of changing a binding: the keys a player may not take, where a key or pad input
// already sits, and the swap that settles a clash.
#include "gameplay/BindingEdit.h"

#include <gtest/gtest.h>

#include <initializer_list>

#include "platform/Gamepad.h"
#include "platform/VirtualKeys.h"

namespace {

// Pad bindings are kept as plain 32-bit numbers, so the same field can hold a button, a stick
// direction such as kPadStickLeft, or kPadUnbound. The casts bring the two buttons into that form.
constexpr std::int32_t kA = static_cast<std::int32_t>(GamepadButton::A);
constexpr std::int32_t kB = static_cast<std::int32_t>(GamepadButton::B);

// An empty reason means that the key may be bound; the refused keys must come with some text,
// whose wording is left open here.
TEST(BindingEdit, TheGamesOwnKeysAreRefusedWithAReasonAndOthersAreNot) {
  for (int vk : std::initializer_list<int>{VK_ESCAPE, VK_RETURN, VK_F2, VK_F5, VK_F11, VK_F12, 'N',
                                          VK_LBUTTON}) {
    EXPECT_FALSE(RefusedKeyReason(static_cast<std::uint8_t>(vk)).empty()) << vk;
  }
  for (int vk : std::initializer_list<int>{'G', 'W', VK_SPACE, VK_SHIFT, VK_F1, VK_UP}) {
    EXPECT_TRUE(RefusedKeyReason(static_cast<std::uint8_t>(vk)).empty()) << vk;
  }
}

TEST(BindingEdit, KeysClashAcrossBothPlayersAndPadInputsWithinOne) {
  // The expected cells rest on the default bindings, for example Up as player 2's jump and B as
  // the spread throw on both pads. A changed default needs changed rows here.
  const Settings settings;
  struct Case {
    const char* what;
    BindingCell cell;
    std::int32_t value;
    bool clash;
    BindingCell other;
  };
  // Keys are searched over both players, pad inputs within the cell's own player. Left in player
  // 2's left cell is no clash, because a cell is not compared with itself.
  const Case cases[] = {
      {"player 2's jump key", {0, kActionJump, false}, VK_UP, true, {1, kActionJump, false}},
      {"player 1's own throw key", {0, kActionJump, false}, 'Y', true,
       {0, kActionChargedThrow, false}},
      {"a free key", {0, kActionJump, false}, 'G', false, {}},
      {"the key the cell has", {1, kActionLeft, false}, VK_LEFT, false, {}},
      {"the same player's pad B", {0, kActionJump, true}, kB, true,
       {0, kActionSpreadThrow, true}},
      {"the other player's pad input is on another pad", {1, kActionDown, true},
       kPadRightTrigger, true, {1, kActionChargedThrow, true}},
      {"no binding clashes with nothing", {0, kActionJump, true}, kPadUnbound, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // No row expects the cell 9, 9, so a clash reported without filling in the other cell fails
    // the comparison. Without a clash its content is not checked.
    BindingCell other{9, 9, false};
    EXPECT_EQ(FindClash(settings, c.cell, c.value, other), c.clash);
    if (c.clash) {
      EXPECT_EQ(other, c.other);
    }
  }
  // Player 1's pad B is no clash for player 2, who plays on a pad of their own.
  Settings apart;
  // B is by default player 2's spread throw too. Moving that to Y leaves B on player 1's pad
  // alone, so a clash found here could come only from searching the wrong pad.
  apart.bindings[1].pad[kActionSpreadThrow] = static_cast<std::int32_t>(GamepadButton::Y);
  BindingCell other;
  EXPECT_FALSE(FindClash(apart, {1, kActionJump, true}, kB, other));
}

TEST(BindingEdit, ASwapGivesEachCellTheOthersValue) {
  Settings settings;
  SwapBindings(settings, {0, kActionJump, false}, {1, kActionJump, false});
  EXPECT_EQ(settings.bindings[0].keys[kActionJump], VK_UP);
  EXPECT_EQ(settings.bindings[1].keys[kActionJump], 'W');
  // A swap within one player's pad: left held the stick and the spread throw held B. Player 1 has
  // the same defaults, so a swap on the wrong player would show in the last check.
  SwapBindings(settings, {1, kActionLeft, true}, {1, kActionSpreadThrow, true});
  EXPECT_EQ(settings.bindings[1].pad[kActionLeft], kB);
  EXPECT_EQ(settings.bindings[1].pad[kActionSpreadThrow], kPadStickLeft);
  EXPECT_EQ(settings.bindings[0].pad[kActionLeft], kPadStickLeft) << "player 1's pad untouched";
}

TEST(BindingEdit, ValuesAreNamedAsThePageShowsThem) {
  EXPECT_EQ(BindingName({0, kActionJump, false}, 'W'), "W");
  EXPECT_EQ(BindingName({0, kActionJump, false}, 0), "-");
  EXPECT_EQ(BindingName({0, kActionJump, true}, kA), "A");
  EXPECT_EQ(BindingName({0, kActionJump, true}, kPadStickLeft), "Stick left");
  EXPECT_EQ(BindingName({0, kActionJump, true}, kPadRightTrigger), "R trigger");
  EXPECT_EQ(BindingName({0, kActionJump, true}, kPadUnbound), "-");
  // A number that names no pad input gets the same dash as an unbound one.
  EXPECT_EQ(BindingName({0, kActionJump, true}, 9999), "-");
  EXPECT_STREQ(ActionName(kActionChargedThrow), "Charged throw");
}

}  // namespace
