/*
 * Draws the undo and redo entries and the grid controls. The history decides the labels and
 * whether each entry can be clicked; a click goes to UndoEdit or RedoEdit.
 */
#include <imgui.h>

#include "editor/EditorEdits.h"
#include "editor/EditorPanels.h"
#include "editor/EditorState.h"
#include "editor/EditorWidgets.h"

void DrawEditMenu(EditorState& state) {
  // Refreshed before the menu is tested for being open, so these four fields follow the history
  // even while it is closed.
  state.undoShown = state.history.UndoLabel();
  state.redoShown = state.history.RedoLabel();
  state.undoEnabled = state.history.CanUndo();
  state.redoEnabled = state.history.CanRedo();
  const bool open = ImGui::BeginMenu("Edit");
  NoteItem("Edit");
  if (!open) return;
  // The labels change with the steps; the ids stay, so a held click keeps its item.
  const std::string undo = state.undoShown + "###Undo";
  const std::string redo = state.redoShown + "###Redo";
  if (ImGui::MenuItem(undo.c_str(), "Ctrl+Z", false, state.undoEnabled)) UndoEdit(state);
  NoteItem("Undo");
  if (ImGui::MenuItem(redo.c_str(), "Ctrl+Y", false, state.redoEnabled)) RedoEdit(state);
  NoteItem("Redo");
  ImGui::EndMenu();
}

void DrawSnapControls(EditorState& state) {
  ImGui::Checkbox("Snap (G)", &state.snapToGrid);
  NoteItem("Snap");
  // gridChoice stores the position in this list, and GridStep uses it as an index, so both tables
  // must keep the same order.
  static const char* const kSteps[3] = {"0.25", "0.5", "1"};
  ImGui::SetNextItemWidth(70.0f);
  ItemCombo("Grid", &state.gridChoice, kSteps, 3);
}
