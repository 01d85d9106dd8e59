#pragma once
// The component kinds a level file knows, by the name its entries give in "Component Type".
// Reading and writing share the list: a component of any other name is neither made from a
// file nor written to one.
#include <string>

#include "objects/GameComponent.h"

struct LevelComponentKind {
  const char* name;
  ComponentType type;
};

/// The kind of that name, or null.
const LevelComponentKind* LevelComponentKindNamed(const std::string& name);
