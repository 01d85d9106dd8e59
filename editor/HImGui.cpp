#include "editor/HImGui.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "data/LevelFolders.h"
#include "editor/EditorDrag.h"
#include "editor/EditorEdits.h"
#include "editor/EditorInput.h"
#include "editor/EditorLevels.h"
#include "editor/EditorPanels.h"
#include "editor/EditorSettingsFile.h"
#include "editor/EditorState.h"
#include "engine/Engine.h"
#include "engine/FileBytes.h"
#include "engine/Messages.h"
#include "graphics/GLContext.h"
#include "objects/EditorVisibility.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowsSystem.h"

EditorState& CurrentEditorState() {
  return CurrentRecord<EditorState>();
}

namespace {

bool OverlayShown() {
  return Engine::Instance && Engine::Instance->records.Get<EditorVisibility>().visible;
}

bool KeepPressFromGame(std::uint32_t msg, WParam wParam, LParam lParam) {
  return OverlayShown() && OverlayKeepsPress(CurrentEditorState(), msg, wParam, lParam);
}

ObjectMap* RequestObjectMap() {
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  return request.objectMap;
}

ComponentMap* RequestPrototypes() {
  RequestComponentMap request;
  Engine::Deliver("Factory", &request);
  return request.componentMap;
}

void SetKeyMap(ImGuiIO& io) {
  io.KeyMap[ImGuiKey_Tab] = VK_TAB;
  io.KeyMap[ImGuiKey_LeftArrow] = VK_LEFT;
  io.KeyMap[ImGuiKey_RightArrow] = VK_RIGHT;
  io.KeyMap[ImGuiKey_UpArrow] = VK_UP;
  io.KeyMap[ImGuiKey_DownArrow] = VK_DOWN;
  io.KeyMap[ImGuiKey_PageUp] = VK_PRIOR;
  io.KeyMap[ImGuiKey_PageDown] = VK_NEXT;
  io.KeyMap[ImGuiKey_Home] = VK_HOME;
  io.KeyMap[ImGuiKey_End] = VK_END;
  io.KeyMap[ImGuiKey_Delete] = VK_DELETE;
  io.KeyMap[ImGuiKey_Backspace] = VK_BACK;
  io.KeyMap[ImGuiKey_Enter] = VK_RETURN;
  io.KeyMap[ImGuiKey_Escape] = VK_ESCAPE;
  io.KeyMap[ImGuiKey_A] = 'A';
  io.KeyMap[ImGuiKey_C] = 'C';
  io.KeyMap[ImGuiKey_V] = 'V';
  io.KeyMap[ImGuiKey_X] = 'X';
  io.KeyMap[ImGuiKey_Y] = 'Y';
  io.KeyMap[ImGuiKey_Z] = 'Z';
}

}  // namespace

HImGui::HImGui() {
  ImGuiContext* previous = ImGui::GetCurrentContext();
  context = ImGui::CreateContext();
  ImGui::SetCurrentContext(previous ? previous : context);
  SendVec2Bool size(MSG_GET_WINDOW_SIZE);
  Engine::Deliver("Windows", &size);
  displayWidth = static_cast<int>(size.x);
  displayHeight = static_cast<int>(size.y);
}

HImGui::~HImGui() {
  if (Engine::Instance) {
    InputState& input = Engine::Instance->records.Get<InputState>();
    input.keepPressFromGame = nullptr;
  }
  ImGui::DestroyContext(context);
}

void HImGui::Initialize() {
  ImGui::SetCurrentContext(context);
  ImGuiIO& io = ImGui::GetIO();
  // A game that never opens the editor neither reads nor writes its settings file.
  io.IniFilename = nullptr;
  SetKeyMap(io);

  GetWindowsHandle handle;
  Engine::Deliver("Windows", &handle);
  windowHandle = handle.hwnd;

  if (GLReady()) {
    renderer.CreateDeviceObjects();
    io.BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  } else {
    // Nothing is drawn, but ImGui lays text out with the built atlas.
    unsigned char* pixels = nullptr;
    int width = 0, height = 0;
    io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
    io.Fonts->ClearTexData();
  }
  CurrentInput().keepPressFromGame = KeepPressFromGame;
  initialized = true;
}

Message* HImGui::HandleMessage(Message* message) {
  if (!message) return message;
  switch (message->id) {
    case MSG_WINDOW_EVENT:
      if (auto* event = dynamic_cast<SendWindowsHandle*>(message)) {
        ImGui::SetCurrentContext(context);
        EditorInputHandler(ImGui::GetIO(), event->msg, event->wParam, event->lParam);
        NoteEditorKey(CurrentEditorState(), event->msg, event->wParam, event->lParam);
      }
      break;
    case MSG_WINDOW_RESIZED:
      if (auto* size = dynamic_cast<SendVec2Bool*>(message)) {
        displayWidth = static_cast<int>(size->x);
        displayHeight = static_cast<int>(size->y);
      }
      break;
    case MSG_TEST_PLAY_ENDED:
      // Taken back in the update, outside the game state manager's frame.
      CurrentEditorState().testPlayEnded = true;
      break;
    case MSG_RESUME: {
      // The factory broadcasts the resume after it has emptied the world for a load or a
      // restart: the selected object is gone with it.
      EditorState& state = CurrentEditorState();
      state.selectedObject = 0;
      state.createKind = 0;
      state.editorObjects.clear();
      state.bodyPanelOf = nullptr;
      state.drag = ObjectDrag{};
      state.panelWatch.valid = false;
      break;
    }
    default:
      break;
  }
  return message;
}

void HImGui::BeginEditorFrame(float dt) {
  const WindowState& window = CurrentWindowState();
  cursorX = window.cursorX;
  cursorY = window.cursorY;
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = ImVec2(static_cast<float>(displayWidth), static_cast<float>(displayHeight));
  io.DisplayFramebufferScale = ImVec2(1.0f, 1.0f);
  // ImGui needs time to pass; the engine's first frame has none.
  io.DeltaTime = dt > 0.0f ? dt : 1.0f / 60.0f;
  io.MousePos = ImVec2(static_cast<float>(cursorX), static_cast<float>(cursorY));
  ImGui::NewFrame();
}

void HImGui::Update(float dt) {
  EditorState& state = CurrentEditorState();
  if (state.testPlayEnded) EndTestPlay(state);
  RunEditedLevel(state, dt);
  UpdateOverlay(dt);
  AskBeforeQuitting();
}

void HImGui::AskBeforeQuitting() {
  // The editor runs last in the frame: whoever asked to quit this frame (the window, the main
  // menu, the editor's own Exit) asked before this point, and the loop has not ended yet.
  Engine* engine = Engine::Instance;
  EditorState& state = CurrentEditorState();
  if (!engine || engine->running || !state.unsavedChanges || state.quitAllowed) return;
  engine->running = true;
  state.pending = EditorState::Pending::kQuit;
  state.questionOpen = true;
  engine->records.Get<EditorVisibility>().visible = true;
}

void HImGui::UpdateOverlay(float dt) {
  // One toggle per press of F2: a held F2 toggles once, whatever other keys do.
  if (IsKeyTriggered(VK_F2)) {
    if (Engine::Instance) {
      EditorVisibility& shown = Engine::Instance->records.Get<EditorVisibility>();
      shown.visible = !shown.visible;
    }
  }
  if (!initialized) return;

  ImGui::SetCurrentContext(context);
  if (OverlayShown() && !settingsRead) {
    settingsRead = true;
    // An installed game's asset tree is not the player's to write.
    if (settingsFile && settingsFile == std::string(kEditorSettingsFile)) {
      const std::string assets = "Source Files/Assets";
      const std::string folder = FolderToWrite(assets);
      if (folder != assets) {
        settingsPath = folder + "/imgui.ini";
        settingsFile = settingsPath.c_str();
      }
    }
    if (settingsFile) {
      // ImGui writes the layout back at the end: not over a folder, nor into a pipe, whose open
      // would wait for a reader for ever. Such a file is said once and left alone.
      if (NotAFile(settingsFile).empty()) ImGui::GetIO().IniFilename = settingsFile;
      const std::string kept = ReadEditorSettings(settingsFile);
      ImGui::LoadIniSettingsFromMemory(kept.data(), kept.size());
    }
  }
  BeginEditorFrame(dt);
  EditorState& state = CurrentEditorState();
  if (!OverlayShown()) {
    // Input keeps flowing into ImGui, but nothing is built or drawn.
    ImGui::EndFrame();
    state.windowRects.clear();
    state.modalOpen = false;
    state.textFieldActive = false;
    state.keyPresses.clear();
    state.drag = ObjectDrag{};
    state.panelWatch.valid = false;
    return;
  }
  BuildPanels(dt);
  NoteOverlayArea();
  ImGui::Render();
  if (GLReady()) renderer.RenderDrawLists(ImGui::GetDrawData());
}

void HImGui::BuildPanels(float dt) {
  EditorState& state = CurrentEditorState();
  state.itemRects.clear();
  HandleEditorKeys(state);
  DrawSnapGrid(state);
  DrawMainMenuBar(state);
  if (state.profilerOpen) DrawProfiler(state, dt);
  if (state.entitiesOpen) DrawEntityList(state, RequestObjectMap());
  if (state.entityEditorOpen) DrawEntityEditor(state, RequestObjectMap(), RequestPrototypes());
  // Last: an edit made in any panel this frame is seen once its control lets go.
  WatchPanelEdits(state);
}

void HImGui::NoteOverlayArea() {
  EditorState& state = CurrentEditorState();
  const ImGuiContext& g = *GImGui;
  state.windowRects.clear();
  for (const ImGuiWindow* window : g.Windows) {
    if (!window->Active || window->Hidden) continue;
    state.windowRects.push_back(OverlayRect{window->Pos.x, window->Pos.y,
                                            window->Pos.x + window->Size.x,
                                            window->Pos.y + window->Size.y});
  }
  state.modalOpen = ImGui::GetTopMostPopupModal() != nullptr;
  state.textFieldActive = g.WantTextInputNextFrame == 1;
}
