/*
 * Loads a level on the null back end, shows the editor overlay and checks that its items are laid
 * out and recorded although nothing is drawn, then hides it and checks that its window records are
 * emptied.
 */
#include <gtest/gtest.h>

#include "editor/EditorState.h"
#include "editor/HImGui.h"
#include "engine/Engine.h"
#include "objects/EditorVisibility.h"
#include "support/GameHarness.h"

namespace {

TEST(HeadlessEditor, TheOverlayIsBuiltWithoutDrawingOnTheNullBackEnd) {
  GameHarness h(Backend::kNull);
  dynamic_cast<HImGui&>(*h.FindSystem("ImGui")).settingsFile = nullptr;
  LoadLevel load("NewLevel1");
  h.engine().SendToSystem("Factory", &load);
  h.engine().records.Get<EditorVisibility>().visible = true;
  h.Step(10);
  const EditorState& state = h.engine().records.Get<EditorState>();
  EXPECT_FALSE(state.editorObjects.empty());
  EXPECT_EQ(state.itemRects.count("Create Object"), 1u);
  EXPECT_EQ(state.itemRects.count(": ImGui"), 1u);
  // state refers to the engine's own record, so it shows the change once frames have run.
  h.engine().records.Get<EditorVisibility>().visible = false;
  h.Step(3);
  EXPECT_TRUE(state.windowRects.empty());
}

}  // namespace
