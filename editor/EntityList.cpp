#include <imgui.h>

#include "editor/EditorDrag.h"
#include "editor/EditorEdits.h"
#include "editor/EditorObjects.h"
#include "editor/EditorPanels.h"
#include "editor/EditorState.h"
#include "editor/EditorWidgets.h"
#include "engine/Engine.h"
#include "graphics/MouseWorld.h"
#include "objects/GameObject.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {

bool ObjectNameAt(void* data, int index, const char** out) {
  const auto* objects = static_cast<const std::vector<GameObject*>*>(data);
  if (index < 0 || index >= static_cast<int>(objects->size())) return false;
  *out = (*objects)[static_cast<std::size_t>(index)]->name.c_str();
  return true;
}

/// A click in the world picks the object under it; the button's latch makes a held button pick
/// once. A click on an overlay window is the overlay's.
void PickInWorld(EditorState& state, ObjectMap* objects) {
  if (!IsKeyTriggered(VK_LBUTTON)) return;
  if (ImGui::IsWindowHovered(ImGuiHoveredFlags_AnyWindow) || ImGui::IsAnyItemHovered()) return;
  const Vec3 point = GetMouseWorldPosition();
  // The picked object follows the pointer while the button stays down.
  if (PickObjectAt(state, objects, point.x, point.y)) {
    if (GameObject* picked = SelectedObject(state)) StartDrag(state, *picked);
  }
}

}  // namespace

void DrawEntityList(EditorState& state, ObjectMap* objects) {
  RebuildEditorObjects(state, objects);
  ImGui::SetNextWindowPos(ImVec2(10.0f, 360.0f), ImGuiCond_FirstUseEver);
  const bool shown =
      ImGui::Begin(" Entities ", &state.entitiesOpen, ImGuiWindowFlags_AlwaysAutoResize);
  // Picking and the names belong to the world, whether or not the window is collapsed.
  const int before = state.selectedObject;
  PickInWorld(state, objects);
  FollowDrag(state);
  if (shown) {
    const int count = static_cast<int>(state.editorObjects.size());
    int listed = state.selectedObject;
    if (ImGui::ListBox("Game Objects", &listed, ObjectNameAt, &state.editorObjects, count, 10)) {
      state.selectedObject = listed;
    }
    NoteItem("Game Objects");
    if (state.selectedObject != before) state.selectionChanged = true;
    ImGui::Text("Total Game Objects: %d", count);
    ImGui::Separator();

    if (NotedButton("Create Object")) state.createObjectOpen = true;
    ImGui::SameLine();
    if (NotedButton("Delete Objects")) DeleteSelectedWithHistory(state);
  }
  if (state.createObjectOpen) DrawCreateObject(state);

  if (state.displayObjectNames) {
    for (GameObject* object : state.editorObjects) {
      if (object->destroyMark) continue;
      RenderName name(object->name, object->position.x, object->position.y, 0.3f,
                      Vec3{0.0f, 0.0f, 0.0f});
      Engine::Deliver("Graphics", &name);
    }
  }
  ImGui::End();
}
