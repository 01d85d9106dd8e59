/*
 * Turns changes of the live world into steps of the history and replays them. Deleting and
 * creating capture the object's id, place and text and pass a step to RecordEdit; panel edits are
 * found by comparing the selected object's text with the copy in state.panelWatch. RecordEdit,
 * undo and redo mark that copy invalid, so the next WatchPanelEdits takes a fresh one instead of
 * recording the same change again. Steps name objects by id, so the object list is rebuilt from
 * the live map before a selection is read or set.
 */
#include "editor/EditorEdits.h"

#include <imgui.h>

#include <algorithm>
#include <set>

#include "editor/EditorDrag.h"
#include "editor/EditorObjects.h"
#include "editor/EditorState.h"
#include "editor/EditorWorld.h"
#include "editor/ObjectSteps.h"
#include "engine/Engine.h"
#include "objects/GameComponent.h"
#include "platform/VirtualKeys.h"

namespace {

// The callers take a null map as a world without objects.
ObjectMap* LiveObjects() {
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  return request.objectMap;
}

std::vector<std::string> ComponentNames(const GameObject& object) {
  std::vector<std::string> names;
  for (GameComponent* component : object.components) names.push_back(component->GetName());
  return names;
}

/// The one name in a and not in b, or empty.
std::string OnlyIn(const std::vector<std::string>& a, const std::vector<std::string>& b) {
  for (const std::string& name : a) {
    if (std::find(b.begin(), b.end(), name) == b.end()) return name;
  }
  return std::string();
}

// What the step is called, after what the edit changed.
std::unique_ptr<EditStep> PanelStep(const PanelWatch& watch, GameObject& object,
                                    const std::string& now) {
  // With components {A} before and {A, B} now, added is "B" and removed is empty, which makes an
  // "Add B" step. When both are set, one component replaced another and the edit falls through to
  // the tests below.
  const std::vector<std::string> components = ComponentNames(object);
  const std::string added = OnlyIn(components, watch.components);
  const std::string removed = OnlyIn(watch.components, components);
  if (!added.empty() && removed.empty()) {
    return ChangeStep(object.id, watch.text, now, "Add " + added + " to " + object.name);
  }
  if (!removed.empty() && added.empty()) {
    return ChangeStep(object.id, watch.text, now, "Remove " + removed + " from " + object.name);
  }
  if (object.position.x != watch.position.x || object.position.y != watch.position.y ||
      object.position.z != watch.position.z) {
    // Only the position changed when the object at its old place reads as before.
    const Vec3 position = object.position;
    object.position = watch.position;
    const bool onlyMoved = ObjectText(object) == watch.text;
    // The object is live, so its present position goes back before anything returns; the step
    // describes a move that is already made.
    object.position = position;
    if (onlyMoved) return MoveStep(object, watch.position, position);
  }
  return ChangeStep(object.id, watch.text, now, "Edit " + object.name);
}

void FocusOn(EditorState& state, ObjectId id) {
  // The body panel's copies may belong to a body the step replaced.
  state.bodyPanelOf = nullptr;
  if (id != 0) SelectObjectById(state, id);
}

}  // namespace

// A null step changes nothing, not even the unsaved flag. The watch is made invalid because its
// text dates from before this step.
void RecordEdit(EditorState& state, std::unique_ptr<EditStep> step) {
  if (!step) return;
  state.history.Record(std::move(step));
  state.unsavedChanges = true;
  state.panelWatch.valid = false;
}

bool UndoEdit(EditorState& state) {
  // The drag ends before the step runs, so it cannot go on moving an object that the step replaces
  // or puts elsewhere.
  state.drag = ObjectDrag{};
  state.panelWatch.valid = false;
  // Asked beforehand, since a failing Undo clears the history and CanUndo would then answer false.
  const bool hadStep = state.history.CanUndo();
  const bool undone = state.history.Undo();
  // Even a step that failed left the level changed from what was saved.
  if (hadStep) state.unsavedChanges = true;
  FocusOn(state, undone ? state.history.lastFocus : 0);
  return undone;
}

bool RedoEdit(EditorState& state) {
  state.drag = ObjectDrag{};
  state.panelWatch.valid = false;
  const bool hadStep = state.history.CanRedo();
  const bool redone = state.history.Redo();
  if (hadStep) state.unsavedChanges = true;
  FocusOn(state, redone ? state.history.lastFocus : 0);
  return redone;
}

void DeleteSelectedWithHistory(EditorState& state) {
  RebuildEditorObjects(state, LiveObjects());
  GameObject* object = SelectedObject(state);
  if (!object) return;
  ObjectPlace place;
  if (!FindObject(object->id, &place) || object->id == 0) {
    // An object the manager never gave an id cannot come back: it goes as it always did.
    DeleteSelectedObject(state);
    return;
  }
  // Id, text and name are copied out first, because the pointer must not be used once
  // RemoveObjectNow has run.
  const ObjectId id = object->id;
  std::string text = ObjectText(*object);
  std::string name = object->name;
  RemoveObjectNow(id);
  // The list still counts the removed object here: with 5 listed and index 4 selected, the
  // selection moves to 3. Index 0 stays 0.
  const int last = static_cast<int>(state.editorObjects.size()) - 1;
  if (state.selectedObject == last && state.selectedObject > 0) --state.selectedObject;
  RebuildEditorObjects(state, LiveObjects());
  state.selectionChanged = true;
  state.drag = ObjectDrag{};
  RecordEdit(state, DeleteStep(id, place, std::move(text), std::move(name)));
}

void RecordCreated(EditorState& state, const std::string& list, std::size_t countBefore) {
  ObjectMap* objects = LiveObjects();
  if (!objects) return;
  auto found = objects->find(list);
  // The new object is expected at the end of its list. With countBefore 3 and a size of 4 it is
  // recorded at index 3; a list that did not grow records nothing.
  if (found == objects->end() || !found->second || found->second->size() <= countBefore) return;
  GameObject* object = found->second->back();
  if (!object || object->id == 0) return;
  RecordEdit(state, CreateStep(object->id, ObjectPlace{list, found->second->size() - 1},
                               ObjectText(*object), object->name));
}

// With "Wall_1" and "Wall_3" taken, base "Wall" gives "Wall_2". The names are gathered from the
// live world, so the name of a deleted object is free again.
std::string UniqueObjectName(const std::string& base) {
  std::set<std::string> taken;
  if (ObjectMap* objects = LiveObjects()) {
    for (const auto& entry : *objects) {
      if (!entry.second) continue;
      for (GameObject* object : *entry.second) taken.insert(object->name);
    }
  }
  for (int n = 1;; ++n) {
    std::string name = base + "_" + std::to_string(n);
    if (!taken.count(name)) return name;
  }
}

// The rebuild comes first because a replayed step may have put a new object under the old id,
// leaving stale pointers in the list. When the id is not found, the selection keeps its clamped
// index.
void SelectObjectById(EditorState& state, ObjectId id) {
  RebuildEditorObjects(state, LiveObjects());
  for (std::size_t i = 0; i < state.editorObjects.size(); ++i) {
    if (state.editorObjects[i]->id == id) {
      state.selectedObject = static_cast<int>(i);
      state.selectionChanged = true;
      return;
    }
  }
}

void WatchPanelEdits(EditorState& state) {
  PanelWatch& watch = state.panelWatch;
  // A control in use (a field being typed into, a slider held) or a drag has not finished.
  if (state.drag.active) return;
  // Waiting until the control is let go makes one step of a whole slider pull or typed word.
  // controlUsed remembers that a control was in use, so a change made without one is taken into
  // the watch but not recorded.
  if (ImGui::IsAnyItemActive()) {
    watch.controlUsed = true;
    return;
  }
  RebuildEditorObjects(state, LiveObjects());
  GameObject* object = SelectedObject(state);
  if (!object || object->id == 0) {
    watch = PanelWatch{};
    return;
  }
  std::string now = ObjectText(*object);
  // The id must match as well, or selecting another object would look like an edit of the first.
  if (watch.valid && watch.id == object->id && now != watch.text && watch.controlUsed) {
    RecordEdit(state, PanelStep(watch, *object, now));
  }
  // Set after RecordEdit, which has just cleared valid: the object as it stands now is what the
  // next edit is compared with.
  watch.valid = true;
  watch.controlUsed = false;
  watch.id = object->id;
  watch.text = std::move(now);
  watch.position = object->position;
  watch.components = ComponentNames(*object);
}

void HandleEditorKeys(EditorState& state) {
  std::vector<int> presses;
  // The queue is emptied even when the presses are then ignored, so keys typed into a text field
  // do not act as shortcuts later.
  presses.swap(state.keyPresses);
  if (state.textFieldActive || state.modalOpen) return;
  for (int vk : presses) {
    if (state.controlDown) {
      // Tested before plain Z, which would match this press too.
      if (vk == 'Z' && state.shiftDown) {
        RedoEdit(state);
      } else if (vk == 'Z') {
        UndoEdit(state);
      } else if (vk == 'Y') {
        RedoEdit(state);
      }
      // With Ctrl held no press reaches the plain keys below, so Ctrl+G does not switch snapping.
      continue;
    }
    switch (vk) {
      case 'G': state.snapToGrid = !state.snapToGrid; break;
      case VK_LEFT: NudgeSelected(state, -1, 0); break;
      case VK_RIGHT: NudgeSelected(state, 1, 0); break;
      case VK_UP: NudgeSelected(state, 0, 1); break;
      case VK_DOWN: NudgeSelected(state, 0, -1); break;
      default: break;
    }
  }
}
