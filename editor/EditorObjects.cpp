/*
 * Flattens the map of live objects into one list, in which state.selectedObject is an index, and
 * picks or deletes objects through it. The list holds plain pointers, so it has to be rebuilt
 * after objects come or go. Picking counts through the map in the same order as the rebuild, which
 * is what makes its index fit the list.
 */
#include "editor/EditorObjects.h"

#include <algorithm>
#include <cmath>

#include "editor/EditorState.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "physics/Body.h"
#include "physics/Physics.h"

void RebuildEditorObjects(EditorState& state, const ObjectMap* objects) {
  state.editorObjects.clear();
  if (objects) {
    for (const auto& entry : *objects) {
      if (!entry.second) continue;
      state.editorObjects.insert(state.editorObjects.end(), entry.second->begin(),
                                 entry.second->end());
    }
  }
  // Objects destroyed since the selection was made must not leave it pointing past the end.
  const int count = static_cast<int>(state.editorObjects.size());
  // With index 7 selected and 5 objects left, the selection becomes 4.
  state.selectedObject = count == 0 ? 0 : std::clamp(state.selectedObject, 0, count - 1);
}

// Relies on the clamp of the last rebuild; the index is not checked here.
GameObject* SelectedObject(const EditorState& state) {
  if (state.editorObjects.empty()) return nullptr;
  return state.editorObjects[static_cast<std::size_t>(state.selectedObject)];
}

void RemoveBody(GameObject& object) {
  GameComponent* component = object.GetComponent(COMPONENT_BODY);
  auto* body = dynamic_cast<Body*>(component);
  if (!body) return;
  body->shape.reset();
  // Physics lets go of the body before it is deleted, so it keeps no pointer to freed memory.
  if (Physics::Instance) Physics::Instance->RemoveBody(body);
  object.components.erase(std::find(object.components.begin(), object.components.end(), component));
  delete body;
}

void DeleteComponent(GameObject& object, GameComponent* component) {
  if (!component) return;
  auto at = std::find(object.components.begin(), object.components.end(), component);
  // A component the object does not hold is neither destroyed nor deleted.
  if (at == object.components.end()) return;
  if (component->type == COMPONENT_BODY) {
    RemoveBody(object);
    // RemoveBody has erased the component already, so the iterator must not be used again.
    return;
  }
  component->OnDestroy();
  object.components.erase(at);
  delete component;
}

void DeleteSelectedObject(EditorState& state) {
  GameObject* object = SelectedObject(state);
  if (!object) return;
  // The object is only marked and stays listed, while its body goes at once.
  object->destroyMark = true;
  RemoveBody(*object);
  const int last = static_cast<int>(state.editorObjects.size()) - 1;
  if (state.selectedObject == last && state.selectedObject > 0) --state.selectedObject;
}

bool PickObjectAt(EditorState& state, const ObjectMap* objects, float x, float y) {
  if (!objects) return false;
  int index = 0;
  for (const auto& entry : *objects) {
    if (!entry.second) continue;
    const bool background = entry.first == "BGFactory";
    for (GameObject* object : *entry.second) {
      // Edges count as hits: at x 1 with width 2, a click at 2 is 1 away and still picks it. The
      // first match in map order wins.
      if (!background && object &&
          std::fabs(x - object->position.x) <= object->scale.x * 0.5f &&
          std::fabs(y - object->position.y) <= object->scale.y * 0.5f) {
        state.selectedObject = index;
        state.selectionChanged = true;
        return true;
      }
      // Background and null entries are counted although they cannot be picked, because the list
      // holds them too.
      ++index;
    }
  }
  return false;
}
