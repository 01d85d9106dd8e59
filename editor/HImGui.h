#pragma once
// The editor's system ("ImGui", registered last, so the game's frame is drawn when it runs and
// the buffers are swapped after it): it feeds the window messages to Dear ImGui, and while the
// overlay is shown (F2) builds the editor panels and draws them over the frame with its own
// OpenGL renderer. Without a GL context (the null back end) the panels are still built, and
// nothing is drawn. A level load, a restart or a character load drops the selection.
#include <string>

#include "editor/EditorRenderer.h"
#include "engine/Messages.h"
#include "engine/System.h"

struct ImGuiContext;

/// Where ImGui keeps the overlay's window positions and sizes.
constexpr const char* kEditorSettingsFile = "Source Files/Assets/imgui.ini";

class HImGui : public System {
 public:
  /// Makes the ImGui context and takes the window's client size from "Windows".
  HImGui();
  /// Ends ImGui (which saves the settings file once the overlay has shown); the GL objects go
  /// with the context.
  ~HImGui() override;
  HImGui(const HImGui&) = delete;
  HImGui& operator=(const HImGui&) = delete;

  /// Window messages (68) to the input half, the new client size after a screen-mode change (72),
  /// and the world emptied for a load or restart (4) drops the selection.
  Message* HandleMessage(Message* message) override;
  /// The edited level's bookkeeping (test play's end, autosave), F2 (once per press), one ImGui
  /// frame (built and drawn only while the overlay shows), and the question before a quit
  /// would lose unsaved changes.
  void Update(float dt) override;
  std::string GetName() override { return "ImGui"; }
  /// The key map, the window handle, the GL objects (with a context), and the overlay's say
  /// over the key table.
  void Initialize() override;

  /// Read when the overlay first shows and written when the game ends, if it ever showed; null
  /// keeps ImGui off the disk (tests and benchmarks leave the user's layout alone).
  /// An installed game's asset tree is read-only: its layout then goes into the user's data
  /// folder instead.
  const char* settingsFile = kEditorSettingsFile;
  int displayWidth = 0;
  int displayHeight = 0;
  int cursorX = 0;
  int cursorY = 0;
  WindowHandle windowHandle = nullptr;

 private:
  void UpdateOverlay(float dt);
  /// Holds the user's layout file when settingsFile points there.
  std::string settingsPath;
  /// Turns a quit asked for this frame into the save / discard / cancel question while changes
  /// are unsaved.
  void AskBeforeQuitting();
  void BeginEditorFrame(float dt);
  void BuildPanels(float dt);
  /// Records what the frame's windows cover and whether a text field has the keyboard.
  void NoteOverlayArea();

  ImGuiContext* context = nullptr;
  EditorRenderer renderer;
  bool initialized = false;
  bool settingsRead = false;
};
