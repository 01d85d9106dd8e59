#pragma once
// Reading a level, screen or character file into the live world. The root is an object with
// "BUFFPATTERNS" (integer), optionally "THEME" (objects/LevelTheme.h) and "OBJECTS" (array of object entries: "Type", "Name", "Factory",
// "Position", "Scale", "Rotation", "COMPONENTS"); each component entry names its kind in
// "Component Type" and adds that kind's keys, which the kind's component reads itself
// (GameComponent::CreateFromLevel).
//
// Every file is outside input. Each entry is checked before anything is built from it: an object
// entry with a missing key, a value of the wrong type or an unknown factory is reported in one
// line naming the file, the entry and the key, and skipped; a bad component entry skips only
// that component. The other entries load.
#include <string>

#include <rapidjson/document.h>

class GameObject;
class JsonSerializer;
class ProblemReport;

/// Reads file name with serializer and adds its objects to the live-object map; sets the
/// current power-up pattern. Existing objects stay; components are not initialised. False when
/// the file cannot be opened or parsed, or its root is not an object (nothing is created then).
/// With a path, that file is read instead of the level folder's.
bool ReadLevel(JsonSerializer& serializer, const std::string& name, const std::string& filePath = {});

/// The same for level text held in memory (label names it in messages).
bool ReadLevelText(const std::string& text, const std::string& label);

/// Checks one object entry and builds its object with its components, appended to its factory's
/// list; null when the entry was refused (reported through report, under where).
GameObject* ReadLevelObject(const rapidjson::Value& entry, ProblemReport& report,
                            const std::string& where);
