#include <imgui.h>

#include <filesystem>
#include <iostream>
#include <system_error>
#include <string>

#include "data/JsonSerializer.h"
#include "data/LevelFolders.h"
#include "editor/EditorLevels.h"
#include "editor/EditorPanels.h"
#include "editor/EditorState.h"
#include "editor/EditorWidgets.h"
#include "engine/Engine.h"
#include "objects/GameObjectFactory.h"

bool CheckLevelName(const char* name, bool mustExist, std::string& reason) {
  if (!IsValidLevelName(name)) {
    reason = "Use 1 to 31 letters, digits, '_' or '-'";
    return false;
  }
  if (mustExist && !std::filesystem::exists(LevelReadPath(name))) {
    reason = "No level file " + LevelReadPath(name);
    return false;
  }
  reason.clear();
  return true;
}

namespace {

enum class LevelAction { kSave, kLoad };

/// Carries out what waited for the question (or for nothing, when no change was unsaved).
void CarryOut(EditorState& state) {
  const EditorState::Pending pending = state.pending;
  state.pending = EditorState::Pending::kNothing;
  switch (pending) {
    case EditorState::Pending::kQuit:
      state.quitAllowed = true;
      if (Engine::Instance) Engine::Instance->running = false;
      break;
    case EditorState::Pending::kLoad:
      OpenEditedLevel(state, state.pendingLevel);
      break;
    case EditorState::Pending::kNewLevel: {
      std::string reason;
      if (!MakeNewLevel(state, state.pendingLevel, state.newLevelArena, reason)) {
        std::cout << "New Level: " << reason << std::endl;
      }
      break;
    }
    case EditorState::Pending::kNothing:
      break;
  }
}

/// Asks first when changes are unsaved; otherwise goes ahead at once.
void AskThenCarryOut(EditorState& state, EditorState::Pending pending, const std::string& level) {
  state.pending = pending;
  state.pendingLevel = level;
  if (state.unsavedChanges) {
    state.questionOpen = true;
  } else {
    CarryOut(state);
  }
}

/// False with the reason in the popup when the save failed.
bool SendLevelMessage(EditorState& state, LevelAction action, const std::string& name) {
  if (action == LevelAction::kSave) {
    if (SaveEditedLevel(state, name)) return true;
    state.levelNameProblem = "Not saved: " + LevelSavePath(name) + " (see the console)";
    return false;
  }
  AskThenCarryOut(state, EditorState::Pending::kLoad, name);
  return true;
}

/// A level that was never saved can still be opened from its autosave.
bool OnlyAutosaved(const char* name) {
  return IsValidLevelName(name) && !std::filesystem::exists(LevelReadPath(name)) &&
         std::filesystem::exists(AutosavePath(name));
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
    const bool mustExist = action == LevelAction::kLoad && !OnlyAutosaved(state.levelNameBuffer);
    if (CheckLevelName(state.levelNameBuffer, mustExist, state.levelNameProblem) &&
        SendLevelMessage(state, action, state.levelNameBuffer)) {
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

/// Save, discard or cancel, before unsaved changes would be lost.
void UnsavedQuestion(EditorState& state) {
  const char* title = "Unsaved Changes";
  if (state.questionOpen && !ImGui::IsPopupOpen(title)) ImGui::OpenPopup(title);
  ImGui::SetNextWindowSize(ImVec2(360.0f, 0.0f));
  if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_NoSavedSettings)) return;
  const std::string question = EditedLevelName(state) + " has changes that are not saved.";
  ImGui::TextWrapped("%s", question.c_str());
  bool close = false;
  if (NotedButton("Save")) {
    if (SaveEditedLevel(state, EditedLevelName(state))) {
      close = true;
      CarryOut(state);
    }
  }
  ImGui::SameLine();
  if (NotedButton("Discard")) {
    close = true;
    // Thrown away on purpose: the autosave is not offered back later.
    std::error_code error;
    std::filesystem::remove(AutosavePath(EditedLevelName(state)), error);
    state.unsavedChanges = false;
    CarryOut(state);
  }
  ImGui::SameLine();
  if (NotedButton("Cancel")) {
    close = true;
    state.pending = EditorState::Pending::kNothing;
  }
  if (close) {
    state.questionOpen = false;
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

/// A newer autosave of the level being opened: restore it, or open the saved level.
void RestoreQuestion(EditorState& state) {
  const char* title = "Restore Autosave";
  if (!state.restoreOffer.empty() && !ImGui::IsPopupOpen(title)) ImGui::OpenPopup(title);
  ImGui::SetNextWindowSize(ImVec2(360.0f, 0.0f));
  if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_NoSavedSettings)) return;
  const std::string text = "An autosave of " + state.restoreOffer +
                           " is newer than the saved level.";
  ImGui::TextWrapped("%s", text.c_str());
  bool close = false;
  if (NotedButton("Restore")) {
    const std::string name = state.restoreOffer;
    LoadEditedLevel(state, name, AutosavePath(name));
    // What was restored is not in the level file yet.
    state.unsavedChanges = true;
    close = true;
  }
  ImGui::SameLine();
  // A level that was never saved has only its autosave.
  const bool saved = std::filesystem::exists(LevelReadPath(state.restoreOffer));
  ImGui::BeginDisabled(!saved);
  if (NotedButton("Open Saved Level")) {
    LoadEditedLevel(state, state.restoreOffer);
    close = true;
  }
  ImGui::EndDisabled();
  ImGui::SameLine();
  if (NotedButton("Cancel")) close = true;
  if (close) {
    state.restoreOffer.clear();
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

/// A name, the arena whose theme the level takes, "Create" and "Cancel".
void NewLevelPopup(EditorState& state) {
  const char* title = "New Level";
  if (state.newLevelDialogOpen && !ImGui::IsPopupOpen(title)) ImGui::OpenPopup(title);
  ImGui::SetNextWindowSize(ImVec2(360.0f, 0.0f));
  if (!ImGui::BeginPopupModal(title, nullptr, ImGuiWindowFlags_NoSavedSettings)) return;
  if (ImGui::IsWindowAppearing()) ImGui::SetKeyboardFocusHere();
  ImGui::InputText("##levelName", state.levelNameBuffer, sizeof state.levelNameBuffer);
  NoteItem("New Level/name");
  ItemCombo("Theme", &state.newLevelArena, kThemeArenas, 4);
  if (!state.levelNameProblem.empty()) ImGui::TextWrapped("%s", state.levelNameProblem.c_str());
  bool close = false;
  if (NotedButton("Create")) {
    const std::string name = state.levelNameBuffer;
    if (CheckLevelName(state.levelNameBuffer, false, state.levelNameProblem)) {
      if (std::filesystem::exists(LevelReadPath(name))) {
        state.levelNameProblem = "A level " + name + " exists already: choose another name";
      } else {
        close = true;
        AskThenCarryOut(state, EditorState::Pending::kNewLevel, name);
      }
    }
  }
  ImGui::SameLine();
  if (NotedButton("Cancel")) close = true;
  if (close) {
    state.newLevelDialogOpen = false;
    ImGui::CloseCurrentPopup();
  }
  ImGui::EndPopup();
}

}  // namespace

void DrawMainMenuBar(EditorState& state) {
  if (ImGui::BeginMainMenuBar()) {
    const bool fileOpen = ImGui::BeginMenu("File");
    NoteItem("File");
    if (fileOpen) {
      // While a test match runs, the world is the match, not the level: it is not saved or
      // replaced from here (the level comes back when the match is left).
      const bool editing = !state.testPlaying;
      if (ImGui::MenuItem("New Level", nullptr, false, editing)) {
        OpenLevelPopup(state, state.newLevelDialogOpen);
      }
      NoteItem("New Level");
      if (ImGui::MenuItem("Save File", "Crtl+S", false, editing)) {
        OpenLevelPopup(state, state.saveDialogOpen);
      }
      NoteItem("Save File");
      if (ImGui::MenuItem("Load File", "F1", false, editing)) {
        OpenLevelPopup(state, state.loadDialogOpen);
      }
      NoteItem("Load File");
      if (ImGui::MenuItem("Play This Level", nullptr, false, editing)) StartTestPlay(state);
      NoteItem("Play This Level");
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
    // The edited level, marked while it has changes no file holds.
    state.menuTitle = EditedLevelName(state) + (state.unsavedChanges ? "*" : "");
    ImGui::Separator();
    ImGui::TextUnformatted(state.menuTitle.c_str());
    ImGui::EndMainMenuBar();
  }
  LevelPopup(state, "Save File", "Save", state.saveDialogOpen, LevelAction::kSave);
  LevelPopup(state, "Load File", "Load", state.loadDialogOpen, LevelAction::kLoad);
  NewLevelPopup(state);
  UnsavedQuestion(state);
  RestoreQuestion(state);
}
