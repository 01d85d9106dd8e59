/*
 * Feeds window messages to EditorInputHandler and looks at what arrives in ImGui's input record,
 * then checks OverlayKeepsPress, which decides from an EditorState whether a press stays with the
 * overlay. The first group needs a live ImGui context, because GetIO reads the current one; the
 * second needs only the state.
 */
#include "editor/EditorInput.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include "editor/EditorState.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"

namespace {

/// A context of its own for each test.
class ImGuiInput : public testing::Test {
 protected:
  // With no other context alive, the new one becomes current, which GetIO relies on. A fresh one
  // each time keeps held keys and wheel movement out of the next test.
  void SetUp() override { context = ImGui::CreateContext(); }
  void TearDown() override { ImGui::DestroyContext(context); }
  ImGuiContext* context = nullptr;
};

TEST_F(ImGuiInput, KeysCharactersButtonsAndTheMouseReachImGui) {
  constexpr int kW = 'W';
  ImGuiIO& io = ImGui::GetIO();
  EXPECT_EQ(EditorInputHandler(io, WM_KEYDOWN, 'W', 1), 1);
  EXPECT_TRUE(io.KeysDown[kW]);
  EditorInputHandler(io, WM_KEYUP, 'W', 1);
  EXPECT_FALSE(io.KeysDown[kW]);
  EditorInputHandler(io, WM_RBUTTONDOWN, 0, 0);
  EXPECT_TRUE(io.MouseDown[1]);
  // The negative x checks that each 16-bit half is read as signed; read as unsigned, -3 would
  // arrive as 65533.
  EditorInputHandler(io, WM_MOUSEMOVE, 0, MakeLParam(-3, 700));
  EXPECT_EQ(io.MousePos.x, -3.0f);
  EXPECT_EQ(io.MousePos.y, 700.0f);
  EXPECT_EQ(EditorInputHandler(io, WM_DESTROY, 0, 0), 0);
}

TEST_F(ImGuiInput, AWheelMessageMovesTheWheelOneStepWhateverItsSize) {
  ImGuiIO& io = ImGui::GetIO();
  // The wheel delta is a signed number in the upper half of the low 32 bits. Going through the
  // unsigned 16-bit type stops a negative delta from filling the bits above it with ones.
  const auto wheel = [](int delta) {
    return static_cast<WParam>(static_cast<std::uint16_t>(static_cast<std::int16_t>(delta))) << 16;
  };
  // Three notches in one message count as a single step down, to -1. The wheel value accumulates,
  // so one step up brings it back to 0.
  EditorInputHandler(io, WM_MOUSEWHEEL, wheel(-3 * WHEEL_DELTA), 0);
  EXPECT_EQ(io.MouseWheel, -1.0f);
  EditorInputHandler(io, WM_MOUSEWHEEL, wheel(WHEEL_DELTA), 0);
  EXPECT_EQ(io.MouseWheel, 0.0f);
}

TEST_F(ImGuiInput, ACharacterZeroIsIgnored) {
  ImGuiIO& io = ImGui::GetIO();
  EditorInputHandler(io, WM_CHAR, 0, 1);
  EXPECT_EQ(io.InputQueueCharacters.Size, 0);
  EditorInputHandler(io, WM_CHAR, 'q', 1);
  ASSERT_EQ(io.InputQueueCharacters.Size, 1);
  EXPECT_EQ(io.InputQueueCharacters[0], 'q');
}

TEST(OverlayKeepsPress, KeysWhileTypingAndButtonsOverItsWindows) {
  EditorState state;
  // The last two numbers are the right and bottom edges, not a size: x = 100 is still inside and
  // 101 is outside, although 10 + 100 would reach 110.
  state.windowRects = {OverlayRect{10, 10, 100, 50}};
  EXPECT_FALSE(OverlayKeepsPress(state, WM_KEYDOWN, 'W', 1));
  state.textFieldActive = true;
  EXPECT_TRUE(OverlayKeepsPress(state, WM_KEYDOWN, 'W', 1));
  // F2 and key releases go through even while a text field is active; only the ordinary key press
  // is kept.
  EXPECT_FALSE(OverlayKeepsPress(state, WM_KEYDOWN, VK_F2, 1));
  EXPECT_FALSE(OverlayKeepsPress(state, WM_KEYUP, 'W', 1));

  EXPECT_TRUE(OverlayKeepsPress(state, WM_LBUTTONDOWN, 0, MakeLParam(100, 50)));
  EXPECT_FALSE(OverlayKeepsPress(state, WM_LBUTTONDOWN, 0, MakeLParam(101, 50)));
  EXPECT_FALSE(OverlayKeepsPress(state, WM_LBUTTONUP, 0, MakeLParam(50, 20)));
  // With a modal window open, a press is kept even at (900, 900), far outside the listed
  // rectangle.
  state.modalOpen = true;
  EXPECT_TRUE(OverlayKeepsPress(state, WM_RBUTTONDOWN, 0, MakeLParam(900, 900)));
}

}  // namespace
