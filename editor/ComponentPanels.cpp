/*
 * Draws the editor panel for one component, chosen by its runtime type. Body fields are edited
 * through copies in EditorState and reach the body as soon as an edit passes. Sprite names are
 * edited in the component's own buffers and reach the model only on "Change", while its z-order is
 * written back each frame. Both file buttons share one explorer, so the state also remembers which
 * field asked for it.
 */
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>

#include "editor/EditorPanels.h"
#include "editor/EditorState.h"
#include "editor/EditorWidgets.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/GameComponent.h"
#include "physics/Body.h"

// Bodies and sprites live in libraries below the editor, which know nothing of ImGui: their
// panels are drawn here from their public fields. Every other kind draws its own (EditorUI).

namespace {

constexpr const char* kAssetPattern = "Source Files/Assets/*";

// Cuts the text to size - 1 bytes so that the terminator fits. size must be at least 1, since size
// - 1 would wrap around at 0.
void CopyText(const std::string& text, char* buffer, std::size_t size) {
  const std::size_t length = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

/// Mass, damping and friction, edited in copies loaded whenever another body is shown. An
/// edit that passes reaches the body at once; the mass also decides whether it moves at all.
void DrawBodyPanel(EditorState& state, Body& body) {
  // The copies are loaded only when the body's address changes. Loading them every frame would
  // overwrite an edit that has not passed yet.
  if (state.bodyPanelOf != &body) {
    state.bodyPanelOf = &body;
    state.bodyMass = body.mass;
    state.bodyDamping = body.damping;
    state.bodyFriction = body.friction;
  }
  if (CheckedInputFloat("Mass", &state.bodyMass, 1.0f, 1.0f, "%.2f", EditRule::kSize)) {
    body.mass = state.bodyMass;
    // Mass, inverse mass and frozen must change together: mass 4 gives 0.25 and a moving body,
    // while mass 0 gives inverse 0 and a frozen one, with no division by zero.
    body.inverseMass = body.mass > 0.0f ? 1.0f / body.mass : 0.0f;
    body.frozen = body.mass <= 0.0f;
  }
  if (CheckedInputFloat("Damping", &state.bodyDamping, 1.0f, 1.0f, "%.2f", EditRule::kSize)) {
    body.damping = state.bodyDamping;
  }
  if (CheckedInputFloat("Friction", &state.bodyFriction, 1.0f, 1.0f, "%.2f", EditRule::kSize)) {
    body.friction = state.bodyFriction;
  }
}

/// An animation field that names no file stands for none.
const char* AnimationPath(const char* text) {
  if (text[0] == '\0' || std::strcmp(text, "0") == 0 || std::strcmp(text, "No Animation") == 0) {
    return nullptr;
  }
  return text;
}

// Works on the component's text buffers, which outlive the frame, so half-typed names survive
// until "Change" hands them to the model.
void DrawModelPanel(EditorState& state, ModelComponent& component) {
  Model* model = component.model;
  if (!model) {
    ImGui::TextUnformatted("No sprite");
    return;
  }
  // An empty buffer is filled from the model on every draw, not just the first, so clearing a
  // field brings the model's current value back. The same holds for the two below.
  if (component.modelName[0] == '\0') {
    CopyText(model->name, component.modelName, sizeof component.modelName);
  }
  if (component.textureName[0] == '\0') {
    CopyText(model->texturePath, component.textureName, sizeof component.textureName);
  }
  if (component.animationName[0] == '\0') {
    CopyText(model->animationName, component.animationName, sizeof component.animationName);
  }
  ImGui::InputText("Model Name", component.modelName, sizeof component.modelName);
  NoteItem("Model Name");
  ImGui::InputText("Texture Name", component.textureName, sizeof component.textureName);
  NoteItem("Model/Texture Name");
  ImGui::SameLine();
  if (NotedButton("File Dir")) {
    state.modelExplorerOpen = true;
    // The target routes the later choice: 0 fills the texture buffer, anything else the animation
    // buffer. Pressing the other button while the explorer is open redirects it.
    state.modelExplorerTarget = 0;
    state.modelExplorer.Open(kAssetPattern, &state.modelExplorerOpen, ".Png");
  }
  ImGui::InputText("Animation Name", component.animationName, sizeof component.animationName);
  NoteItem("Animation Name");
  ImGui::SameLine();
  if (NotedButton("Ani Dir")) {
    state.modelExplorerOpen = true;
    state.modelExplorerTarget = 1;
    state.modelExplorer.Open(kAssetPattern, &state.modelExplorerOpen, ".Txt");
  }
  if (state.modelExplorerOpen) {
    const int chosen = state.modelExplorer.Draw();
    // A negative result means nothing was chosen in this frame, so the explorer stays open.
    if (chosen >= 0) {
      const std::string path = state.modelExplorer.PathOf(chosen);
      if (state.modelExplorerTarget == 0) {
        CopyText(path, component.textureName, sizeof component.textureName);
      } else {
        CopyText(path, component.animationName, sizeof component.animationName);
      }
      state.modelExplorerOpen = false;
    }
  }
  float zOrder = static_cast<float>(model->zOrder);
  ImGui::DragFloat("Z-Order", &zOrder, 1.0f, 0.0f, 100.0f, "%.0f");
  NoteItem("Z-Order");
  // The drag limits do not bind a typed value, so it is checked and clamped again here; a NaN or
  // infinity must not reach the cast to int.
  if (std::isfinite(zOrder)) model->zOrder = static_cast<int>(std::clamp(zOrder, 0.0f, 100.0f));
  // The names are stored on the model before the load. A null animation path stands for a sprite
  // without one.
  if (NotedButton("Change")) {
    model->name = component.modelName;
    model->texturePath = component.textureName;
    model->LoadTexture(component.textureName, AnimationPath(component.animationName));
  }
}

}  // namespace

void DrawComponentPanel(EditorState& state, GameComponent& component) {
  if (auto* body = dynamic_cast<Body*>(&component)) {
    DrawBodyPanel(state, *body);
  } else if (auto* model = dynamic_cast<ModelComponent*>(&component)) {
    DrawModelPanel(state, *model);
  } else {
    component.EditorUI(false);
  }
}
