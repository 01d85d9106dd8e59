/*
 * Runs the editor overlay as an engine system and checks its F2 toggle, the reset of its selection
 * and the writing of its settings file. Key presses are simulated by writing the engine's
 * InputState record and running a frame, and the result is read from the EditorVisibility record.
 * The selection lives in the state returned by CurrentEditorState, which the tests set before they
 * send a message.
 */
#include "editor/HImGui.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "editor/EditorState.h"
#include "engine/Engine.h"
#include "objects/EditorVisibility.h"
#include "objects/ObjectsTestWorld.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {

using objects_test::TempJsonFile;
using objects_test::World;

TEST(HImGui, HeldF2TogglesTheEditorOnce) {
  Engine engine;
  InputState& input = engine.records.Get<InputState>();
  auto* overlay = new HImGui();
  overlay->settingsFile = nullptr;
  engine.AddSystem(overlay);
  engine.InitializeAllSystems();
  const EditorVisibility& shown = engine.records.Get<EditorVisibility>();
  input.keys[VK_F2] = 1;
  for (int i = 0; i < 5; ++i) engine.RunFrame();
  EXPECT_TRUE(shown.visible);
  // Another key's press and release changes nothing; F2's own release and press toggle back.
  input.keys[VK_SPACE] = 1;
  engine.RunFrame();
  input.keys[VK_SPACE] = 0;
  input.keyLatch[VK_SPACE] = 0;
  engine.RunFrame();
  EXPECT_TRUE(shown.visible);
  // The key and its latch are both cleared, and a frame runs before the next press so that the
  // overlay can see the release. Without that frame the press would look like the same hold going
  // on.
  input.keys[VK_F2] = 0;
  input.keyLatch[VK_F2] = 0;
  engine.RunFrame();
  input.keys[VK_F2] = 1;
  engine.RunFrame();
  EXPECT_FALSE(shown.visible);
}

TEST(HImGui, RestartDropsTheSelection) {
  World w;
  w.engine->AddSystem(new HImGui());
  w.Make("BGFactory", "bg");
  CurrentEditorState().selectedObject = 4;
  CurrentEditorState().createKind = 2;
  Message restart(MSG_RESTART_MATCH);
  // The restart is addressed to the Factory system and not to the overlay, yet the editor's
  // selection and its kind of object to create must both return to 0.
  w.engine->SendToSystem("Factory", &restart);
  EXPECT_EQ(CurrentEditorState().selectedObject, 0);
  EXPECT_EQ(CurrentEditorState().createKind, 0);
}

TEST(HImGui, ALevelLoadDropsTheSelection) {
  World w;
  w.engine->AddSystem(new HImGui());
  w.Make("BGFactory", "old");
  CurrentEditorState().selectedObject = 3;
  TempJsonFile file("objtest_editor_load",
                    R"({"BUFFPATTERNS": 0, "OBJECTS": [{"Type": 5, "Name": "New",
                        "Factory": "BGFactory", "Position": [0, 0, 0], "Scale": [1, 1, 1],
                        "Rotation": 0, "COMPONENTS": []}]})");
  testing::internal::CaptureStdout();
  // The load replaces the objects, so an index chosen among the old ones no longer means anything.
  LoadLevel load(file.name);
  w.engine->SendToSystem("Factory", &load);
  const std::string said = testing::internal::GetCapturedStdout();
  // One object and not two: "old" has gone and only the one from the file is listed.
  ASSERT_EQ(w.List("BGFactory").size(), 1u) << said;
  EXPECT_EQ(CurrentEditorState().selectedObject, 0);
}

TEST(HImGui, TheSettingsFileIsWrittenOnlyOnceTheOverlayHasShown) {
  const std::string path =
      (std::filesystem::temp_directory_path() / "critter_editor_settings.ini").string();
  for (bool show : {false, true}) {
    // Each pass starts without the file, so its presence afterwards can come only from that pass.
    std::filesystem::remove(path);
    {
      // The inner scope destroys the engine before the file is looked for, so anything written
      // while it shuts down is counted too. The path string lives outside it because the overlay
      // holds only a pointer to its characters.
      Engine engine;
      auto* overlay = new HImGui();
      overlay->settingsFile = path.c_str();
      engine.AddSystem(overlay);
      engine.InitializeAllSystems();
      engine.records.Get<EditorVisibility>().visible = show;
      for (int i = 0; i < 3; ++i) engine.RunFrame();
    }
    EXPECT_EQ(std::filesystem::exists(path), show);
  }
  std::filesystem::remove(path);
}

}  // namespace
