#pragma once
// Writing the live world as a level file. Players, their HP and projectile bars and their
// projectiles come from the character files and are not written. An object's components may
// name the place it is written at (a hidden menu item is away from its place). The file is
// replaced only once the whole document reached the disk; a failed save leaves the old file as
// it was.
#include <string>

class GameObject;
class JsonSerializer;

/// Whether the objects of that factory list are written with a level (the character files'
/// players, bars and projectiles are not).
bool WrittenWithLevel(const std::string& listName);

/// One object's entry of a level file, as a save writes it (inside the "OBJECTS" array).
void WriteLevelObject(JsonSerializer& out, GameObject& object);

/// The live world as a save would write it, byte for byte, without touching the disk, except for
/// the level's theme, which is left out (whoever keeps the text keeps the theme); empty when
/// there is no object manager.
std::string LevelText();

/// Writes every object of the live-object map to the level file name (or to filePath when one is
/// given); true when the file was written completely.
bool WriteLevel(JsonSerializer& serializer, const std::string& name,
                const std::string& filePath = {});
