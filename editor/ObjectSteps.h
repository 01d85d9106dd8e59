#pragma once
// The history's steps on single objects: made, deleted, moved, and changed in a panel (a field,
// a name, a component added or taken off). Each keeps the object's id and the level text or
// positions it needs.
#include <memory>
#include <string>

#include "editor/EditorHistory.h"
#include "editor/EditorWorld.h"
#include "engine/Vec3.h"

/// The object was made: undo takes it out, redo brings it back from its text.
std::unique_ptr<EditStep> CreateStep(ObjectId id, ObjectPlace place, std::string text,
                                     std::string name);
/// The object was deleted: undo brings it back at its place, redo takes it out again.
std::unique_ptr<EditStep> DeleteStep(ObjectId id, ObjectPlace place, std::string text,
                                     std::string name);
/// The object went from one position to another (where it stands now). The step keeps the
/// places its level file gives, so it holds for an item a menu has moved off screen meanwhile.
std::unique_ptr<EditStep> MoveStep(GameObject& object, const Vec3& from, const Vec3& to);
/// The object's level text went from before to after (label says how: "Edit Crate_2").
std::unique_ptr<EditStep> ChangeStep(ObjectId id, std::string before, std::string after,
                                     std::string label);

/// Puts an object at a position, its body and sprite with it.
void PlaceObject(GameObject& object, const Vec3& position);
/// Where the object's level file puts it, given where it stands now.
Vec3 FilePosition(GameObject& object);
