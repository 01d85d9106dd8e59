/*
 * Collects the settings for a new object and sends them to the factory as one request. The inputs
 * live in EditorState, so they last between frames and stay filled in after a creation. Once the
 * request is delivered, the creation is recorded for undo, using the size the kind's object list
 * had before.
 */
#include <imgui.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "editor/EditorEdits.h"
#include "editor/EditorPanels.h"
#include "editor/EditorState.h"
#include "editor/EditorWidgets.h"
#include "engine/Engine.h"

// Each row gives the menu item, the factory name and the object type sent with the request. The
// row number is what createKind stores, and the 7 is repeated in the combo code and, as 6, in the
// clamp at "Create".
const CreateKind kCreateKinds[7] = {
    {"Buff", "BuffFactory", 8},      {"Tiles", "TilesFactory", 3}, {"Spike", "SpikeFactory", 11},
    {"Crate", "LvlObjFactory", 13},  {"Tree", "LvlObjFactory", 14}, {"Bush", "LvlObjFactory", 15},
    {"Background", "BGFactory", 2},
};

namespace {

constexpr const char* kAssetPattern = "Source Files/Assets/*";

void CopyText(const std::string& text, char* buffer, std::size_t size) {
  const std::size_t length = std::min(text.size(), size - 1);
  std::memcpy(buffer, text.data(), length);
  buffer[length] = '\0';
}

/// A float field over an integer; the value is truncated back, within a range an int holds.
void IntegerDrag(const char* label, int* value, float speed, float min, float max) {
  // A float holds whole numbers exactly up to 16777216, so values within the one million limit
  // survive the round trip. The value is written only on a change, so a larger one is not altered
  // by merely being shown.
  float shown = static_cast<float>(*value);
  if (ImGui::DragFloat(label, &shown, speed, min, max, "%.0f") && std::isfinite(shown)) {
    *value = static_cast<int>(std::clamp(shown, -1.0e6f, 1.0e6f));
  }
  NoteItem(label);
}

// Counts the objects listed under a factory's name; a missing map, a missing key and a null list
// all count as 0.
std::size_t ListSize(const char* factory) {
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  if (!request.objectMap) return 0;
  auto found = request.objectMap->find(factory);
  return found == request.objectMap->end() || !found->second ? 0 : found->second->size();
}

}  // namespace

void DrawCreateObject(EditorState& state) {
  ImGui::SetNextWindowPos(ImVec2(420.0f, 30.0f), ImGuiCond_FirstUseEver);
  // ImGui needs End after Begin even when Begin returns false for a collapsed window, hence the
  // call before the early return.
  if (!ImGui::Begin("Create Object", &state.createObjectOpen, ImGuiWindowFlags_AlwaysAutoResize)) {
    ImGui::End();
    return;
  }
  const char* items[7];
  for (int i = 0; i < 7; ++i) items[i] = kCreateKinds[i].item;
  ItemCombo("Game Object", &state.createKind, items, 7);

  ImGui::InputText("Texture Name", state.textureNameBuffer, sizeof state.textureNameBuffer);
  NoteItem("Texture Name");
  if (NotedButton("File Dir")) {
    state.createExplorerOpen = true;
    state.fileExplorer.Open(kAssetPattern, &state.createExplorerOpen, ".Png");
  }
  if (state.createExplorerOpen) {
    const int chosen = state.fileExplorer.Draw();
    if (chosen >= 0) {
      CopyText(state.fileExplorer.PathOf(chosen), state.textureNameBuffer,
               sizeof state.textureNameBuffer);
      state.createExplorerOpen = false;
    }
  }

  CheckedDragFloats("Position", state.createPosition, 2, 0.25f, -10.0f, 10.0f, "%.2f",
                    EditRule::kFinite);
  // Equal limits of 0 and 0 tell ImGui not to bound the drag; the clamp in IntegerDrag still
  // applies.
  IntegerDrag("Z Order", &state.createZOrder, 1.0f, 0.0f, 0.0f);
  CheckedDragFloats("Scale", state.createScale, 2, 0.25f, 0.0f, 20.0f, "%.2f", EditRule::kSize);
  CheckedDragFloats("Rotate", &state.createRotation, 1, 0.25f, 0.0f, 360.0f, "%.2f",
                    EditRule::kFinite);

  if (NotedButton("Create")) {
    // The clamp keeps the index inside the table whatever the state holds.
    const CreateKind& kind = kCreateKinds[std::clamp(state.createKind, 0, 6)];
    CreateGameObject create;
    create.factory = kind.factory;
    create.type = kind.objectType;
    create.texturePath = state.textureNameBuffer;
    create.position = Vec3{state.createPosition[0], state.createPosition[1], 1.0f};
    create.scale = Vec3{state.createScale[0], state.createScale[1], 1.0f};
    create.rotation = state.createRotation;
    create.zOrder = state.createZOrder;
    // A name of its own, so that the lists and the undo menu can tell it apart.
    create.name = UniqueObjectName(kind.item);
    // The size has to be read before delivery, because afterwards the list may already hold the
    // new object.
    const std::size_t before = ListSize(kind.factory);
    Engine::Deliver("Factory", &create);
    RecordCreated(state, kind.factory, before);
  }
  ImGui::End();
}
