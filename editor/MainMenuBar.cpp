#include <imgui.h>

#include <filesystem>
#include <string>

#include "data/JsonSerializer.h"
#include "editor/EditorEdits.h"
#include "editor/EditorPanels.h"
#include "editor/EditorState.h"
#include "editor/EditorWidgets.h"
#include "editor/LevelStep.h"
#include "engine/Engine.h"
#include "objects/GameObjectFactory.h"

bool CheckLevelName(const char* name, bool mustExist, std::string& reason) {
  if (!IsValidLevelName(name)) {
    reason = "Use 1 to 31 letters, digits, '_' or '-'";
    return false;
  }
  if (mustExist && !std::filesystem::exists(JsonSerializer::PathFor(name))) {
    reason = "No level file " + JsonSerializer::PathFor(name);
    return false;
  }
  reason.clear();
  return true;
}

namespace {

enum class LevelAction { kSave, kLoad };

void SendLevelMessage(LevelAction action, const std::string& name) {
  if (action == LevelAction::kSave) {
    SaveLevel save(name);
    Engine::Deliver("Factory", &save);
    return;
  }
  EditorState& state = CurrentEditorState();
  LevelSnapshot before = TakeLevelSnapshot(state.levelName);
  LoadLevel load(name);
  Engine::Deliver("Factory", &load);
  // The players come back at the new level's spawn points.
  Message respawn(MSG_RESPAWN_PLAYERS);
  Engine::Deliver("GameStateManager", &respawn);
  // Undo brings the level back that was there before the load; the level just loaded is the
  // file's, with nothing unsaved.
  RecordEdit(state, LoadStep(std::move(before), TakeLevelSnapshot(name)));
  state.unsavedChanges = false;
}

/// The save or load popup: a name field, the action's button and "Cancel". A refused name keeps
/// the popup open with the reason under the field.
void LevelPopup(EditorState& state, const char* title, const char* button, bool& wanted,
                LevelAction action) {
  if (wanted && !ImGui::IsPopupOpen(title)) ImGui::OpenPopup(title);
  ImGui::SetNextWindowSize(ImVec2(320.0f, 0.0f));
  if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_NoSavedSettings)) return;
  if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
  ImGui::InputText("##levelName", state.levelNameBuffer, sizeof state.levelNameBuffer);
  NoteItem(std::string(title) + "/name");
  if (!state.levelNameProblem.empty()) ImGui::TextUnformatted(state.levelNameProblem.c_str());
  if (NotedButton(button)) {
    if (CheckLevelName(state.levelNameBuffer, action == LevelAction::kLoad,
                       state.levelNameProblem)) {
      SendLevelMessage(action, state.levelNameBuffer);
      wanted = false;
      ImGui::CloseCurrentPopup();
    }
  }
  ImGui::SameLine();
  if (NotedButton("Cancel")) {
    wanted = false;
    state.levelNameProblem.clear();
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

void OpenLevelPopup(EditorState& state, bool& wanted) {
  wanted = true;
  state.levelNameBuffer[0] = '\0';
  state.levelNameProblem.clear();
}

}  // namespace

void DrawMainMenuBar(EditorState& state) {
  if (ImGui::BeginMainMenuBar()) {
    const bool fileOpen = ImGui::BeginMenu("File");
    NoteItem("File");
    if (fileOpen) {
      if (ImGui::MenuItem("Save File", "Crtl+S")) OpenLevelPopup(state, state.saveDialogOpen);
      NoteItem("Save File");
      if (ImGui::MenuItem("Load File", "F1")) OpenLevelPopup(state, state.loadDialogOpen);
      NoteItem("Load File");
      if (ImGui::MenuItem("Full Screen", "F11")) {
        SendInt toggle(MSG_TOGGLE_FULLSCREEN, 1);
        Engine::Deliver("Windows", &toggle);
      }
      NoteItem("Full Screen");
      if (ImGui::MenuItem("Exit", "ALT+F4") && Engine::Instance) Engine::Instance->running = false;
      NoteItem("Exit");
      ImGui::EndMenu();
    }
    DrawEditMenu(state);
    DrawSnapControls(state);
    ImGui::EndMainMenuBar();
  }
  LevelPopup(state, "Save File", "Save", state.saveDialogOpen, LevelAction::kSave);
  LevelPopup(state, "Load File", "Load", state.loadDialogOpen, LevelAction::kLoad);
}
