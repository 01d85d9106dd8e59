#pragma once
// The component prototype registry: component name -> one prototype, filled by each library's
// registration function (RegisterPhysicsComponents ...), which the game calls at start-up.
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

/// Enters make under name (once: a name already known keeps its first maker) and makes the
/// prototype when the registry has none of that name.
void AddPrototypeMaker(const std::string& name, PrototypeMaker make);

/// Registers T under name with one default-constructed prototype. Calling it again, as every
/// start of the game does, changes nothing.
template <typename T>
void RegisterComponent(const std::string& name) {
  AddPrototypeMaker(name, []() -> GameComponent* { return new T(); });
}
