#include "editor/EditorInput.h"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <limits>
#include <string>

#include "editor/EditorPanels.h"
#include "editor/EditorState.h"
#include "editor/EditorWidgets.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"

namespace {

/// A context of its own for each test.
class ImGuiInput : public testing::Test {
 protected:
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
  EditorInputHandler(io, WM_MOUSEMOVE, 0, MakeLParam(-3, 700));
  EXPECT_EQ(io.MousePos.x, -3.0f);
  EXPECT_EQ(io.MousePos.y, 700.0f);
  EXPECT_EQ(EditorInputHandler(io, WM_DESTROY, 0, 0), 0);
}

TEST_F(ImGuiInput, AWheelMessageMovesTheWheelOneStepWhateverItsSize) {
  ImGuiIO& io = ImGui::GetIO();
  const auto wheel = [](int delta) {
    return static_cast<WParam>(static_cast<std::uint16_t>(static_cast<std::int16_t>(delta))) << 16;
  };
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
  state.windowRects = {OverlayRect{10, 10, 100, 50}};
  EXPECT_FALSE(OverlayKeepsPress(state, WM_KEYDOWN, 'W', 1));
  state.textFieldActive = true;
  EXPECT_TRUE(OverlayKeepsPress(state, WM_KEYDOWN, 'W', 1));
  EXPECT_FALSE(OverlayKeepsPress(state, WM_KEYDOWN, VK_F2, 1));
  EXPECT_FALSE(OverlayKeepsPress(state, WM_KEYUP, 'W', 1));

  EXPECT_TRUE(OverlayKeepsPress(state, WM_LBUTTONDOWN, 0, MakeLParam(100, 50)));
  EXPECT_FALSE(OverlayKeepsPress(state, WM_LBUTTONDOWN, 0, MakeLParam(101, 50)));
  EXPECT_FALSE(OverlayKeepsPress(state, WM_LBUTTONUP, 0, MakeLParam(50, 20)));
  state.modalOpen = true;
  EXPECT_TRUE(OverlayKeepsPress(state, WM_RBUTTONDOWN, 0, MakeLParam(900, 900)));
}

TEST(LevelNames, OnlyNamesTheLevelFilesAcceptPass) {
  std::string reason;
  EXPECT_TRUE(CheckLevelName("My_Level-2", false, reason));
  EXPECT_TRUE(reason.empty());
  EXPECT_TRUE(CheckLevelName(std::string(31, 'a').c_str(), false, reason));
  for (const std::string& bad : {std::string(), std::string(32, 'a'), std::string("../x"),
                                 std::string("a/b"), std::string("a b")}) {
    EXPECT_FALSE(CheckLevelName(bad.c_str(), false, reason)) << bad;
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reason.find('\n'), std::string::npos);
  }
  EXPECT_TRUE(CheckLevelName("Winterlevel", true, reason)) << reason;
  EXPECT_FALSE(CheckLevelName("NoSuchLevelHere", true, reason));
}

TEST(EditedNumbers, SizesMustBeFiniteAndNotNegative) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float value;
    bool size;
    bool number;
  };
  for (const Case& c : {Case{0.0f, true, true}, Case{2.5f, true, true}, Case{-0.5f, false, true},
                        Case{inf, false, false}, Case{-inf, false, false},
                        Case{nan, false, false}}) {
    EXPECT_EQ(IsUsableSize(c.value), c.size) << c.value;
    EXPECT_EQ(IsUsableNumber(c.value), c.number) << c.value;
  }
}

}  // namespace
