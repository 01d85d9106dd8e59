#pragma once
// The world as the editor's history sees it: objects found by id, kept as their level text, taken
// out and put back at the very place in their list they had, so that a level saved after an undo
// is the level saved before the edit, byte for byte. Everything here works on the live world at
// once; it must not run while the object manager walks the world (the editor runs after it).
#include <cstddef>
#include <string>
#include <vector>

#include "objects/GameObject.h"

/// Where an object stands: its factory list and its index in that list.
struct ObjectPlace {
  std::string list;
  std::size_t index = 0;
};

/// The live object with that id, or null; place (when given) is filled when found.
GameObject* FindObject(ObjectId id, ObjectPlace* place = nullptr);

/// The object's entry as a level file holds it.
std::string ObjectText(GameObject& object);

/// Builds the object of a level entry under id, with its components bound (a body in physics, a
/// sprite in graphics), at place (or its list's end when the list is shorter). Null when the
/// text cannot be read (one line says why).
GameObject* RestoreObject(const std::string& text, const ObjectPlace& place, ObjectId id);

/// Takes the object out of the world at once: its body leaves physics, its sprite graphics, and
/// it is deleted. False when no live object has that id.
bool RemoveObjectNow(ObjectId id);

/// The ids of the objects a save writes, in the order it writes them.
std::vector<ObjectId> LevelObjectIds();

/// Gives the objects a save writes the ids listed, in the same order: a level read back from a
/// file saved from this world (LevelObjectIds taken at the save) gets its ids back. Extra ids or
/// extra objects are left alone.
void AssignLevelObjectIds(const std::vector<ObjectId>& ids);

/// Replaces every object a save writes with the objects of levelText, under ids (as
/// AssignLevelObjectIds) and with their components bound; the players stay. False when the text
/// could not be read (the world then holds no level objects).
bool ReplaceLevelObjects(const std::string& levelText, const std::vector<ObjectId>& ids);
