#pragma once
// The editor's view of the world: the list of every live object that the entity list and the
// entity editor index, and the edits that remove objects and components.
#include "engine/Messages.h"

struct EditorState;
class GameComponent;
class GameObject;

/// Every object of the map, factory entry by entry in the map's order, each entry's objects in
/// their stored order; the selection is then kept inside the list (0 when it is empty).
void RebuildEditorObjects(EditorState& state, const ObjectMap* objects);

/// The selected object, or null when the list is empty.
GameObject* SelectedObject(const EditorState& state);

/// Takes the body off the object at once: its box goes, physics forgets it, the object's list
/// drops it and it is deleted. Nothing happens without a body.
void RemoveBody(GameObject& object);

/// Removes one component of the object: the body as RemoveBody does, any other after its
/// shutdown hook.
void DeleteComponent(GameObject& object, GameComponent* component);

/// "Delete Objects": marks the selected object for the object manager and takes its body off
/// at once; the selection moves back when the last object went. Nothing when none is listed.
void DeleteSelectedObject(EditorState& state);

/// Selects the first object, in list order, whose box holds the world point; objects of the
/// "BGFactory" entry are counted but never chosen. False when nothing is hit.
bool PickObjectAt(EditorState& state, const ObjectMap* objects, float x, float y);
