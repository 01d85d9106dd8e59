/*
 * Builds the window that edits the selected object, refreshing the object list first and then
 * drawing the name, transform and component controls for the selection. Transform and component
 * edits reach the live object in the same frame, while the name waits in a buffer of the editor
 * state until Apply. A changed selection, flagged in that state, reloads the buffer once. New
 * components are made from registered prototypes and attached to the object.
 */
#include <imgui.h>

#include <algorithm>
#include <cstring>
#include <iostream>
#include <string>
#include <vector>

#include "editor/EditorObjects.h"
#include "editor/EditorPanels.h"
#include "editor/EditorState.h"
#include "editor/EditorWidgets.h"
#include "engine/Engine.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "physics/Body.h"

// The combo's index in state.componentKind picks a row here, so the row order is the order on
// screen. The count of 5 is repeated by the item array, the combo and the clamp to 4; a new row
// must change them all.
const ComponentKind kComponentKinds[5] = {
    {"Model", "Model", COMPONENT_MODEL},
    {"PlayerController", "PlayerController", COMPONENT_PLAYER_CONTROLLER},
    {"Body", "Body", COMPONENT_BODY},
    {"Projectile", "Projectile", COMPONENT_PROJECTILE_SHOOTER},
    {"Menu", "MenuComponent", COMPONENT_MENU},
};

namespace {

void LoadNameField(EditorState& state, const GameObject& object) {
  // A longer name is cut to what the field holds.
  const std::size_t length = std::min(object.name.size(), sizeof state.objectNameBuffer - 1);
  std::memcpy(state.objectNameBuffer, object.name.data(), length);
  // memcpy copies the characters alone, and the text field needs the terminator; the length above
  // leaves one byte for it.
  state.objectNameBuffer[length] = '\0';
}

/// The transform fields, straight on the object; a value the game cannot use is refused.
void TransformFields(GameObject& object) {
  // The control edits a packed array, so the vector goes through a copy that is written back only
  // when an edit is accepted.
  float position[2] = {object.position.x, object.position.y};
  if (CheckedDragFloats("Position", position, 2, 0.25f, -10.0f, 10.0f, "%.2f",
                        EditRule::kFinite)) {
    object.position.x = position[0];
    object.position.y = position[1];
  }
  float scale[2] = {object.scale.x, object.scale.y};
  if (CheckedDragFloats("Scale", scale, 2, 0.25f, 0.0f, 10.0f, "%.2f", EditRule::kSize)) {
    object.scale.x = scale[0];
    object.scale.y = scale[1];
  }
  // The collision box follows the scale (a character's stays narrow, as the body sizes it).
  if (auto* body = dynamic_cast<Body*>(object.GetComponent(COMPONENT_BODY))) {
    if (body->shape) body->SizeShapeFromOwner();
  }
  CheckedDragFloats("Rotate", &object.rotation, 1, 0.25f, 0.0f, 360.0f, "%.2f", EditRule::kFinite);
}

/// One tree node per component; true when one was deleted (the list has changed under us).
bool ComponentNodes(EditorState& state, GameObject& object) {
  // A copy, so that the loop does not walk object.components while a delete changes it.
  const std::vector<GameComponent*> components = object.components;
  for (GameComponent* component : components) {
    const std::string name = component->GetName();
    // The pointer as ID keeps equal labels in different components apart.
    ImGui::PushID(component);
    const bool open = ImGui::TreeNode(name.c_str());
    NoteItem("Component/" + name);
    bool deleted = false;
    if (open) {
      DrawComponentPanel(state, *component);
      const std::string button = "Delete " + name;
      if (NotedButton(button.c_str())) {
        DeleteComponent(object, component);
        // Only noted here: returning at once would skip TreePop and PopID and leave ImGui's stacks
        // unbalanced.
        deleted = true;
      }
      ImGui::TreePop();
    }
    ImGui::PopID();
    if (deleted) return true;
  }
  return false;
}

void AddComponentOfKind(const ComponentKind& kind, GameObject& object, ComponentMap* prototypes) {
  GameComponent* prototype = nullptr;
  if (prototypes) {
    auto found = prototypes->find(kind.prototype);
    if (found != prototypes->end()) prototype = found->second;
  }
  if (!prototype) {
    std::cout << "Editor: no component \"" << kind.prototype << "\" is registered to add"
              << std::endl;
    return;
  }
  // An object holds one component of each type: adding a second changes nothing.
  if (object.GetComponent(kind.componentType)) return;
  GameComponent* component = nullptr;
  if (kind.componentType == COMPONENT_MODEL) {
    // A model component needs a model from graphics, so the request is delivered first and the
    // answer read out of it.
    CreateModelMessage request("", object.name, nullptr, 0);
    Engine::Deliver("Graphics", &request);
    component = prototype->CreateWithModel(&object, request.model);
  } else {
    component = prototype->Create(&object);
  }
  if (!component) return;
  // Until AddComponent accepts it the component belongs to this function, so a refused one is
  // deleted here.
  if (!object.AddComponent(kind.componentType, component)) {
    delete component;
    return;
  }
  if (kind.componentType == COMPONENT_BODY) component->Initialize();
}

}  // namespace

void DrawEntityEditor(EditorState& state, ObjectMap* objects, ComponentMap* prototypes) {
  RebuildEditorObjects(state, objects);
  GameObject* object = SelectedObject(state);
  if (!object) return;
  // Handled before Begin, so a selection made while this window is collapsed still refreshes the
  // fields.
  if (state.selectionChanged) {
    LoadNameField(state, *object);
    // The body panel's copies come from the newly selected object's body.
    state.bodyPanelOf = nullptr;
    state.selectionChanged = false;
  }

  const float right = ImGui::GetIO().DisplaySize.x - 10.0f;
  // The pivot (1, 0) puts the window's top right corner at the point: on a display 1280 wide, its
  // right edge is at 1270.
  ImGui::SetNextWindowPos(ImVec2(right, 30.0f), ImGuiCond_FirstUseEver, ImVec2(1.0f, 0.0f));
  if (!ImGui::Begin("Entity Editor", &state.entityEditorOpen, ImGuiWindowFlags_AlwaysAutoResize)) {
    // ImGui wants End for every Begin, even one that returned false.
    ImGui::End();
    return;
  }
  ImGui::InputText("Object Name: ", state.objectNameBuffer, sizeof state.objectNameBuffer);
  NoteItem("Object Name: ");
  if (NotedButton("Apply")) object->name = state.objectNameBuffer;

  TransformFields(*object);
  ImGui::Separator();

  ComponentNodes(state, *object);

  ImGui::Separator();
  const char* items[5];
  for (int i = 0; i < 5; ++i) items[i] = kComponentKinds[i].item;
  ItemCombo("Components", &state.componentKind, items, 5);
  if (NotedButton("Add")) {
    // The clamp keeps a stray index inside the table: 7 would pick row 4.
    AddComponentOfKind(kComponentKinds[std::clamp(state.componentKind, 0, 4)], *object,
                       prototypes);
  }
  ImGui::End();
}
