/*
 * Serialises the live object map, either to a level file or to a string. Both ways ask the object
 * manager for its map by message, open a serializer, run the same document writer and close. On
 * the way down, whole factory lists are filtered by name and single components by whether a level
 * file has a kind for them.
 */
#include "objects/LevelWriter.h"

#include <iostream>

#include "data/BuffPatterns.h"
#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "objects/LevelTheme.h"
#include "objects/LevelComponentKinds.h"

bool WrittenWithLevel(const std::string& listName) {
  return listName != "PlayerFactory" && listName != "HPFactory" &&
         listName != "ProjectilesFactory" && listName != "ProjFactory";
}

namespace {
void WriteComponent(JsonSerializer& out, GameComponent* component) {
  const std::string name = component->GetName();
  // Components a level file has no kind for are not written.
  if (!LevelComponentKindNamed(name)) return;
  out.StartObject();
  out.WriteKey("Component Type");
  out.WriteString(name);
  component->WriteLevelFields(out);
  out.EndObject();
}

}  // namespace

void WriteLevelObject(JsonSerializer& out, GameObject& object) {
  out.StartObject();
  out.WriteKey("Type");
  out.WriteInt(object.type);
  out.WriteKey("Name");
  out.WriteString(object.name);
  out.WriteKey("Factory");
  out.WriteString(object.factoryName);
  // Each component receives the position the one before it returned, so the last to change it
  // decides what is written; object.position is not assigned here.
  Vec3 position = object.position;
  for (GameComponent* component : object.components) {
    position = component->LevelFilePosition(position);
  }
  out.WriteKey("Position");
  out.WriteVec3(position);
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

namespace {
/// name null: no theme is written (the caller keeps the theme itself).
void WriteDocument(JsonSerializer& serializer, const ObjectMap& objects, const std::string* name) {
  serializer.BeginWrite();
  serializer.StartObject();
  serializer.WriteKey("BUFFPATTERNS");
  serializer.WriteInt(CurrentBuffPatterns().current);
  // Only a theme the name does not give is written, so the arenas' files stay as they are.
  if (name && !(CurrentLevelTheme() == ThemeOfLevelName(*name))) {
    // For example, with only winter set, "Winterlevel" gets no key, while a level called "Cave"
    // gets "Winter".
    serializer.WriteKey("THEME");
    serializer.WriteString(ThemeName(CurrentLevelTheme()));
  }
  serializer.WriteKey("OBJECTS");
  serializer.StartArray();
  for (auto& entry : objects) {
    // The null test must come first, as the loop below dereferences the list.
    if (!entry.second || !WrittenWithLevel(entry.first)) continue;
    for (GameObject* object : *entry.second) WriteLevelObject(serializer, *object);
  }
  serializer.EndArray();
  serializer.EndObject();
}

ObjectMap* LiveObjects() {
  // The answer comes back inside the request, so objectMap is read only after delivery; callers
  // take null to mean there is no manager.
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  return request.objectMap;
}
}  // namespace

bool WriteLevel(JsonSerializer& serializer, const std::string& name, const std::string& filePath) {
  ObjectMap* objects = LiveObjects();
  // Checked before anything is opened, so a save without a manager cannot disturb the existing
  // file.
  if (!objects) {
    std::cout << (filePath.empty() ? JsonSerializer::PathFor(name) : filePath)
              << ": no object manager to save from; the file is unchanged" << std::endl;
    return false;
  }
  const bool opened =
      filePath.empty() ? serializer.OpenForWrite(name) : serializer.OpenPathForWrite(filePath);
  if (!opened) return false;
  WriteDocument(serializer, *objects, &name);
  serializer.Close();
  // Asked only after Close, so that a failure while finishing the file counts too.
  return serializer.LastWriteSucceeded();
}

std::string LevelText() {
  ObjectMap* objects = LiveObjects();
  if (!objects) return std::string();
  JsonSerializer serializer;
  // A buffer that cannot be opened also gives an empty string, so callers cannot tell it from a
  // missing manager.
  if (!serializer.OpenMemoryForWrite()) return std::string();
  WriteDocument(serializer, *objects, nullptr);
  serializer.Close();
  return serializer.WrittenText();
}
