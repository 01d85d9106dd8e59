#pragma once
// The menu items a screen registered for keyboard and pad navigation, in registration order. The
// list does not own its items (the object manager does), and a level can be destroyed under it
// (a restart, a destroy-all, the editor loading a level), so an entry is only ever used after the
// object manager confirms the object still lives.
#include <cstddef>
#include <vector>

class GameObject;

/// Whether object is one of the object manager's live objects. Compares addresses only: the
/// pointer is never followed before it is found.
bool IsLiveObject(const GameObject* object);

class MenuList {
 public:
  void Add(GameObject* object) { items_.push_back(object); }
  void Clear() { items_.clear(); }
  /// Drops every entry whose object is gone; the others keep their order.
  void DropDead();
  std::size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  /// The item at i when it still lives, else null (also for i out of range).
  GameObject* Live(int i) const;

 private:
  std::vector<GameObject*> items_;
};
