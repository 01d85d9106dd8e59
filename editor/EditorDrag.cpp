/*
 * Moves objects by mouse drag or by single steps, and draws the grid they snap to. StartDrag
 * stores the object's id, its position and the pointer's; FollowDrag then runs repeatedly, placing
 * the object until the button is released. Placing happens live, but a whole drag becomes one undo
 * step, recorded at release. Nudging places and records at once, and both paths share the same
 * step size and rounding.
 */
#include "editor/EditorDrag.h"

#include <imgui.h>

#include <algorithm>
#include <cmath>

#include "editor/EditorEdits.h"
#include "editor/EditorObjects.h"
#include "editor/EditorState.h"
#include "editor/EditorWorld.h"
#include "editor/ObjectSteps.h"
#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "graphics/MouseWorld.h"
#include "objects/GameObject.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

float GridStep(const EditorState& state) {
  return kGridSteps[std::clamp(state.gridChoice, 0, 2)];
}

// Rounds x and y to the nearest multiple of step and leaves z alone: with step 0.5, x 1.3 becomes
// 2.6 steps, then 3, then 1.5. step must not be 0.
Vec3 SnapPosition(const Vec3& position, float step) {
  Vec3 snapped = position;
  snapped.x = std::round(position.x / step) * step;
  snapped.y = std::round(position.y / step) * step;
  // -0 and 0 are one place; keep the file from saying "-0.0".
  if (snapped.x == 0.0f) snapped.x = 0.0f;
  if (snapped.y == 0.0f) snapped.y = 0.0f;
  return snapped;
}

void StartDrag(EditorState& state, GameObject& object) {
  state.drag = ObjectDrag{true, object.id, object.position, GetMouseWorldPosition(), false};
}

void FollowDrag(EditorState& state) {
  ObjectDrag& drag = state.drag;
  if (!drag.active) return;
  // Looked up by id on each call, as the object may have gone since the drag began; the drag is
  // then dropped without an undo step.
  GameObject* object = FindObject(drag.id);
  if (!object) {
    drag = ObjectDrag{};
    return;
  }
  if (!CurrentInput().keys[VK_LBUTTON]) {
    const Vec3 end = object->position;
    const bool moved = end.x != drag.start.x || end.y != drag.start.y;
    // Copied out first, because resetting the drag clears its start, which the undo step still
    // needs.
    const Vec3 start = drag.start;
    drag = ObjectDrag{};
    if (moved) RecordEdit(state, MoveStep(*object, start, end));
    return;
  }
  const Vec3 pointer = GetMouseWorldPosition();
  // A click that does not move the pointer leaves the object where it is, even off the grid.
  if (!drag.moved && pointer.x == drag.grab.x && pointer.y == drag.grab.y) return;
  // Stays set for the rest of the drag, so bringing the pointer back to the grab point still
  // places the object there.
  drag.moved = true;
  // Measured from the start of the drag and not from the current position, so snapping never adds
  // up. From x 1.1 with step 0.5, a pointer shift of 0.3 gives 1.4, snapped to 1.5.
  Vec3 target = drag.start;
  target.x += pointer.x - drag.grab.x;
  target.y += pointer.y - drag.grab.y;
  if (state.snapToGrid) target = SnapPosition(target, GridStep(state));
  PlaceObject(*object, target);
}

void NudgeSelected(EditorState& state, int dx, int dy) {
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  // The editor's object list is rebuilt from the current map before the selection is looked up.
  RebuildEditorObjects(state, request.objectMap);
  GameObject* object = SelectedObject(state);
  if (!object) return;
  const float step = GridStep(state);
  const Vec3 start = object->position;
  Vec3 target = start;
  target.x += static_cast<float>(dx) * step;
  target.y += static_cast<float>(dy) * step;
  // Snaps both axes, even for a nudge along one: at (1.2, 0) with step 0.5, one step right gives
  // 1.7, snapped to 1.5, and one step up also pulls x to 1.0.
  if (state.snapToGrid) target = SnapPosition(target, step);
  if (target.x == start.x && target.y == start.y) return;
  PlaceObject(*object, target);
  RecordEdit(state, MoveStep(*object, start, target));
}

void DrawSnapGrid(const EditorState& state) {
  if (!state.snapToGrid) return;
  GetCamera request;
  Engine::Deliver("Graphics", &request);
  static const Camera kDefaultCamera;
  const Mat3& view = request.camera ? request.camera->view : kDefaultCamera.view;
  const float sx = view.At(0, 0);
  const float sy = view.At(1, 1);
  const float tx = view.At(0, 2);
  const float ty = view.At(1, 2);
  // Both scales are divisors below, so a view that flattens an axis draws no grid.
  if (sx == 0.0f || sy == 0.0f) return;
  const ImVec2 size = ImGui::GetIO().DisplaySize;
  const float step = GridStep(state);
  // The world under the client area, from clip space -1 ... 1 back through the view.
  const float left = std::min((-1.0f - tx) / sx, (1.0f - tx) / sx);
  // Taking min and max of both edges keeps left below right even when a negative scale mirrors the
  // view.
  const float right = std::max((-1.0f - tx) / sx, (1.0f - tx) / sx);
  const float bottom = std::min((-1.0f - ty) / sy, (1.0f - ty) / sy);
  const float top = std::max((-1.0f - ty) / sy, (1.0f - ty) / sy);
  // A view zoomed far out would ask for more lines than anyone can see apart.
  if ((right - left) / step > 400.0f || (top - bottom) / step > 400.0f) return;
  ImDrawList* lines = ImGui::GetBackgroundDrawList();
  const ImU32 colour = IM_COL32(255, 255, 255, 40);
  // Starts at the first grid multiple inside the view: left -1.3 with step 0.5 gives -1.0. The
  // lines therefore match the positions SnapPosition produces.
  for (float x = std::ceil(left / step) * step; x <= right; x += step) {
    const float cx = (x * sx + tx + 1.0f) * 0.5f * size.x;
    lines->AddLine(ImVec2(cx, 0.0f), ImVec2(cx, size.y), colour);
  }
  for (float y = std::ceil(bottom / step) * step; y <= top; y += step) {
    // Clip space points up and screen space down, so y is flipped: clip 1 lands at pixel 0, clip
    // -1 at the full height.
    const float cy = (1.0f - (y * sy + ty)) * 0.5f * size.y;
    lines->AddLine(ImVec2(0.0f, cy), ImVec2(size.x, cy), colour);
  }
}
