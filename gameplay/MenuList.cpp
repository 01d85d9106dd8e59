/*
 * Guards registered item pointers against objects destroyed elsewhere by searching the object
 * manager's lists for the same address, either for the whole list or for one index.
 */
#include "gameplay/MenuList.h"

#include <algorithm>

#include "engine/Engine.h"
#include "engine/Messages.h"

bool IsLiveObject(const GameObject* object) {
  if (!object) return false;
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  // Without a map the object counts as gone.
  if (!request.objectMap) return false;
  for (const auto& entry : *request.objectMap) {
    const ObjectList* list = entry.second;
    if (list && std::find(list->begin(), list->end(), object) != list->end()) return true;
  }
  return false;
}

void MenuList::DropDead() {
  // Later entries move up, so an index held by a caller must be checked again.
  items_.erase(std::remove_if(items_.begin(), items_.end(),
                              [](GameObject* object) { return !IsLiveObject(object); }),
               items_.end());
}

GameObject* MenuList::Live(int i) const {
  // Negatives are rejected before the cast, which would make -1 a huge number.
  if (i < 0 || static_cast<std::size_t>(i) >= items_.size()) return nullptr;
  GameObject* object = items_[static_cast<std::size_t>(i)];
  return IsLiveObject(object) ? object : nullptr;
}
