/*
 * Removes and rebuilds objects of the live world, one at a time by id or as the whole set a save
 * writes. Removal deletes the object, so a caller that wants it back takes its text and place
 * first, through ObjectText and FindObject, and hands both to RestoreObject with the old id.
 * Rebuilding runs in a fixed order: read the text, assign the id, then bind the components. Ids
 * for the whole set are matched purely by position, so LevelObjectIds and AssignLevelObjectIds
 * must walk the same lists in the same order.
 */
#include "editor/EditorWorld.h"

#include <algorithm>
#include <iostream>

#include "data/JsonSerializer.h"
#include "editor/EditorObjects.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "engine/ProblemReport.h"
#include "objects/GameComponent.h"
#include "objects/GameObjectManager.h"
#include "objects/LevelReader.h"
#include "objects/LevelWriter.h"
#include "objects/SpriteControl.h"

namespace {

ObjectMap* LiveObjects() {
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  return request.objectMap;
}

// Sets each owner before Initialize runs, so a component can reach its object from there. The size
// is read again on every pass, so a component appended meanwhile is bound too.
void BindComponents(GameObject& object) {
  for (std::size_t c = 0; c < object.components.size(); ++c) {
    GameComponent* component = object.components[c];
    component->owner = &object;
    component->Initialize();
  }
  // Drawn at its place at once, even while the game is paused.
  if (SpriteControl* sprite = ObjectSprite(&object)) sprite->FollowOwner();
}

// Touches no object list: the caller takes the object out of its list first, or a dangling pointer
// stays there. The swap empties the object's own component list, so an OnDestroy that looks
// through its owner meets no deleted sibling.
void DestroyNow(GameObject* object) {
  RemoveBody(*object);
  std::vector<GameComponent*> components;
  components.swap(object->components);
  for (GameComponent* component : components) {
    component->OnDestroy();
    delete component;
  }
  delete object;
}

}  // namespace

GameObject* FindObject(ObjectId id, ObjectPlace* place) {
  ObjectMap* objects = LiveObjects();
  // Id 0 stands for no object, so it never matches.
  if (!objects || id == 0) return nullptr;
  for (const auto& entry : *objects) {
    if (!entry.second) continue;
    const ObjectList& list = *entry.second;
    for (std::size_t i = 0; i < list.size(); ++i) {
      if (list[i] && list[i]->id == id) {
        if (place) *place = ObjectPlace{entry.first, i};
        return list[i];
      }
    }
  }
  return nullptr;
}

std::string ObjectText(GameObject& object) {
  JsonSerializer out;
  if (!out.OpenMemoryForWrite() || !out.BeginWrite()) return std::string();
  WriteLevelObject(out, object);
  out.Close();
  return out.WrittenText();
}

GameObject* RestoreObject(const std::string& text, const ObjectPlace& place, ObjectId id) {
  ObjectMap* objects = LiveObjects();
  if (!objects) return nullptr;
  JsonSerializer in;
  if (!in.ParseText(text, "editor history")) return nullptr;
  GameObject* object = nullptr;
  {
    ProblemReport report("editor history");
    object = ReadLevelObject(in.document, report, "object");
  }
  if (!object) return nullptr;
  // The id is set before binding, so Initialize already sees the final one.
  GameObjectManager::AssignId(*object, id);
  // ReadLevelObject appended it to its factory's list: it goes back where it stood.
  auto found = objects->find(object->factoryName);
  if (found != objects->end() && found->second) {
    ObjectList& list = *found->second;
    auto at = std::find(list.begin(), list.end(), object);
    if (at != list.end()) {
      list.erase(at);
      // The size is taken after the erase: with three objects left, index 1 inserts before the
      // second, while index 7 is cut to 3 and appends.
      list.insert(list.begin() + static_cast<std::ptrdiff_t>(std::min(place.index, list.size())),
                  object);
    }
  }
  BindComponents(*object);
  return object;
}

bool RemoveObjectNow(ObjectId id) {
  ObjectPlace place;
  GameObject* object = FindObject(id, &place);
  if (!object) return false;
  // FindObject has just succeeded, so the map and this list are known to exist.
  ObjectList& list = *(*LiveObjects())[place.list];
  list.erase(list.begin() + static_cast<std::ptrdiff_t>(place.index));
  DestroyNow(object);
  return true;
}

std::vector<ObjectId> LevelObjectIds() {
  std::vector<ObjectId> ids;
  ObjectMap* objects = LiveObjects();
  if (!objects) return ids;
  for (const auto& entry : *objects) {
    if (!entry.second || !WrittenWithLevel(entry.first)) continue;
    for (GameObject* object : *entry.second) ids.push_back(object->id);
  }
  return ids;
}

void AssignLevelObjectIds(const std::vector<ObjectId>& ids) {
  ObjectMap* objects = LiveObjects();
  if (!objects) return;
  std::size_t next = 0;
  for (const auto& entry : *objects) {
    if (!entry.second || !WrittenWithLevel(entry.first)) continue;
    for (GameObject* object : *entry.second) {
      // With ids 7 and 9 and three objects, the third keeps the id it has.
      if (next == ids.size()) return;
      GameObjectManager::AssignId(*object, ids[next++]);
    }
  }
}

bool ReplaceLevelObjects(const std::string& levelText, const std::vector<ObjectId>& ids) {
  ObjectMap* objects = LiveObjects();
  if (!objects) return false;
  for (auto& entry : *objects) {
    if (!entry.second || !WrittenWithLevel(entry.first)) continue;
    ObjectList doomed;
    doomed.swap(*entry.second);
    for (GameObject* object : doomed) DestroyNow(object);
  }
  // The new objects are read into empty lists, so each list's order is the text's order.
  if (!ReadLevelText(levelText, "editor history")) return false;
  AssignLevelObjectIds(ids);
  // Binding waits until every object is read and carries its final id.
  for (auto& entry : *objects) {
    if (!entry.second || !WrittenWithLevel(entry.first)) continue;
    for (GameObject* object : *entry.second) BindComponents(*object);
  }
  return true;
}
