#pragma once
// Object kinds the physics rules tell apart by type number.
#include <cstdint>

#include "objects/GameObject.h"

/// The four playable characters (Monkey, Rooster, Tiger, Sheep).
inline bool IsCharacterType(std::int32_t type) {
  return type == OBJECT_MONKEY || type == OBJECT_ROOSTER || type == OBJECT_TIGER ||
         type == OBJECT_SHEEP;
}
