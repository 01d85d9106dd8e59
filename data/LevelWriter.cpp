/*
 * Saves the live objects as a level file that ReadLevel can load again. WriteLevel asks the object
 * manager for its lists, drops those WrittenWithLevel excludes and passes the remaining objects to
 * WriteObject, which hands their components to WriteComponent. The JSON is written in sequence, so
 * a key must be followed by its value and every object or array closed in turn. Key and component
 * names have to match those the reader looks for.
 */
#include "data/LevelWriter.h"

#include <iostream>

#include "data/BuffPatterns.h"
#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "objects/ModelAccess.h"
#include "physics/Body.h"

// The menu components carry the item type that a level file stores as "PType".
#if __has_include("gameplay/MenuComponent.h")
#include "gameplay/MenuComponent.h"
// Set only when the header exists, so that MenuTypeOf still builds without that menu class.
#define CRITTER_HAVE_MENU_COMPONENT 1
#endif
#if __has_include("gameplay/PauseMenuComponent.h")
#include "gameplay/PauseMenuComponent.h"
#define CRITTER_HAVE_PAUSE_MENU_COMPONENT 1
#endif
#if __has_include("gameplay/OptionComponent.h")
#include "gameplay/OptionComponent.h"
#define CRITTER_HAVE_OPTION_COMPONENT 1
#endif

namespace {
// What the character files provide is not saved with a level.
bool WrittenWithLevel(const std::string& listName) {
  return listName != "PlayerFactory" && listName != "HPFactory" &&
         listName != "ProjectilesFactory" && listName != "ProjFactory";
}

// A component that is not a Body gives 0, as the cast then yields null.
float MassOf(GameComponent* component) {
  auto* body = dynamic_cast<Body*>(component);
  return body ? body->mass : 0.0f;
}

// Tries the menu classes that were built in, one after another, and reads menuType through the
// first cast that succeeds; any other component gives 0.
std::int32_t MenuTypeOf(GameComponent* component) {
#ifdef CRITTER_HAVE_MENU_COMPONENT
  if (auto* menu = dynamic_cast<MenuComponent*>(component)) return menu->menuType;
#endif
#ifdef CRITTER_HAVE_PAUSE_MENU_COMPONENT
  if (auto* menu = dynamic_cast<PauseMenuComponent*>(component)) return menu->menuType;
#endif
#ifdef CRITTER_HAVE_OPTION_COMPONENT
  if (auto* menu = dynamic_cast<OptionComponent*>(component)) return menu->menuType;
#endif
  (void)component;
  return 0;
}

// The component's name picks the branch, and a branch must write every key ReadComponent demands
// for that kind, or the entry is skipped on load.
void WriteComponent(JsonSerializer& out, GameComponent* component) {
  const std::string name = component->GetName();
  if (name == "Model") {
    out.StartObject();
    out.WriteKey("Component Type");
    out.WriteString(name);
    const Model* model = ComponentModel(component);
    out.WriteKey("Sprite Path");
    out.WriteString(ModelTexturePath(model));
    const std::string animation = ModelAnimationName(model);
    out.WriteKey("Animate Path");
    // ReadComponent takes "0" as no animation; the words "No Animation" would be taken for a path.
    out.WriteString(animation == "No Animation" ? "0" : animation);
    out.WriteKey("Z Order");
    out.WriteInt(ModelZOrder(model));
    out.EndObject();
  } else if (name == "Body") {
    out.StartObject();
    out.WriteKey("Component Type");
    out.WriteString(name);
    out.WriteKey("Mass");
    out.WriteFloat(MassOf(component));
    out.EndObject();
  } else if (name == "PlayerController" || name == "Projectile" || name == "ProjectileComponent") {
    out.StartObject();
    out.WriteKey("Component Type");
    out.WriteString(name);
    out.EndObject();
  } else if (name == "PauseMenuComponent" || name == "MenuComponent" ||
             name == "OptionComponent") {
    out.StartObject();
    out.WriteKey("Component Type");
    out.WriteString(name);
    out.WriteKey("PType");
    out.WriteInt(MenuTypeOf(component));
    out.EndObject();
  }
  // Components a level file has no kind for are not written.
}

// CheckObject requires all seven of these keys, so an object saved without one would be skipped on
// load.
void WriteObject(JsonSerializer& out, GameObject& object) {
  out.StartObject();
  out.WriteKey("Type");
  out.WriteInt(object.type);
  out.WriteKey("Name");
  out.WriteString(object.name);
  out.WriteKey("Factory");
  out.WriteString(object.factoryName);
  out.WriteKey("Position");
  out.WriteVec3(object.position);
  out.WriteKey("Scale");
  out.WriteVec3(object.scale);
  out.WriteKey("Rotation");
  out.WriteFloat(object.rotation);
  out.WriteKey("COMPONENTS");
  out.StartArray();
  for (GameComponent* component : object.components) WriteComponent(out, component);
  out.EndArray();
  out.EndObject();
}
}  // namespace

bool WriteLevel(JsonSerializer& serializer, const std::string& name) {
  GetObjectMap request;
  // Asked before the file is opened, so that a save with no object map leaves the old level as it
  // was.
  if (Engine::Instance) Engine::Instance->SendToSystem("GameObjectManager", &request);
  if (!request.objectMap) {
    std::cout << JsonSerializer::PathFor(name)
              << ": no object manager to save from; the file is unchanged" << std::endl;
    return false;
  }
  if (!serializer.OpenForWrite(name)) return false;
  serializer.BeginWrite();
  serializer.StartObject();
  serializer.WriteKey("BUFFPATTERNS");
  // When this is 0, saved objects of type 8 or 9 are passed over on the next load.
  serializer.WriteInt(gBuffPatterns);
  serializer.WriteKey("OBJECTS");
  serializer.StartArray();
  for (auto& entry : *request.objectMap) {
    // A list may be null in the map, so that is tested before its name.
    if (!entry.second || !WrittenWithLevel(entry.first)) continue;
    for (GameObject* object : *entry.second) WriteObject(serializer, *object);
  }
  serializer.EndArray();
  serializer.EndObject();
  serializer.Close();
  // Asked after Close, so the answer covers the end of the write as well.
  return serializer.LastWriteSucceeded();
}
