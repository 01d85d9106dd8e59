#pragma once
// What the game flow does to the objects of a screen: find them by name, change their frame,
// hide them, and run a menu item's action. Every function takes a null object as "absent" and
// does nothing, so a screen file without some object is simply shown without it.
#include <cstdint>

class GameObject;

/// The three kinds of menu item; each list of the game state manager holds one kind.
enum class MenuKind { kMenu, kPause, kOption };

/// The live object of that name among the screen's backgrounds and pictures (the "BGFactory"
/// group), or null.
GameObject* FindScreenObject(const char* name);

/// Shows frame on the object's "Model" component.
void ShowFrame(GameObject* object, std::int32_t frame);

/// Takes the object's sprite off the screen (the object stays).
void HideSprite(GameObject* object);

/// The first frame of the item's present look: an option item has a look of three frames per
/// value it shows; every other item has one, starting at 0.
std::int32_t BaseFrame(GameObject* item, MenuKind kind);

/// Steps the value of an item that has values (an option's volume or rounds) by -1 or +1;
/// other items ignore it.
void StepItem(GameObject* item, MenuKind kind, int step);

/// Runs the item's action through its component of that kind; true when the action replaced the
/// screen (the item may be gone: the caller must not touch it again). Loads and destroy-alls the
/// action asks for are carried out when it has returned. False without such a component.
bool ActivateItem(GameObject* item, MenuKind kind);
