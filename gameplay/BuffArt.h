#pragma once
// A power-up's sprite follows its kind. The generator re-rolls kinds every few seconds, and a
// badge that kept showing the old symbol would tell the players the wrong thing. A level's
// power-up art names its kind in the file names ("Speed", "ScaleUp", "ScaleDown"); the sprite is
// reloaded from the same files with the new kind's name. Art named otherwise is left alone.
#include <cstdint>
#include <string>

class GameObject;

/// "Speed", "ScaleUp" or "ScaleDown" for types 8, 9 and 10; empty otherwise.
const char* BuffKindName(std::int32_t type);
/// path with the name of kind from replaced by the name of kind to; empty when path names no
/// kind at all.
std::string RenameBuffArt(const std::string& path, std::int32_t to);
/// Reloads the power-up's sprite for its current type when its art names a kind.
void ShowBuffKind(GameObject& buff);
