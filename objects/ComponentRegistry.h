#pragma once
// The component prototype registry: component name -> one prototype, filled during static
// initialisation by RegisterComponent objects (one per component class, beside the class).
#include <string>
#include <utility>
#include <vector>

#include "engine/Messages.h"
// Complete, not declared: RegisterComponent deletes prototypes through GameComponent*.
#include "objects/GameComponent.h"

class GameObject;
class Model;

/// The registry; constructed on first use so registrations from any translation unit find it.
ComponentMap& ComponentPrototypes();

/// The prototype of that name, or null.
GameComponent* FindPrototype(const std::string& name);

/// Deletes every prototype (the factory system's shutdown).
void DeleteComponentPrototypes();

/// How a registered prototype is made again, by name, in registration order.
using PrototypeMaker = GameComponent* (*)();
std::vector<std::pair<std::string, PrototypeMaker>>& PrototypeMakers();

/// Re-creates every registered prototype missing from the registry. A process that starts the
/// engine a second time (the tests do) finds the registry as static initialisation left it,
/// although the first engine's shutdown deleted the prototypes.
void RestoreComponentPrototypes();

/// Defined at namespace scope beside each component class: enters one default-constructed
/// prototype under its name.
template <typename T>
struct RegisterComponent {
  explicit RegisterComponent(const std::string& name) {
    PrototypeMakers().emplace_back(name, []() -> GameComponent* { return new T(); });
    GameComponent*& slot = ComponentPrototypes()[name];
    delete slot;
    slot = new T();
  }
};
