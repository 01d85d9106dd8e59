#pragma once
// The component prototype registry: component name -> one prototype, filled during static
// initialisation by RegisterComponent objects (one per component class, beside the class).
#include <string>

#include "engine/Messages.h"

class GameComponent;
class GameObject;
class Model;

/// The registry; constructed on first use so registrations from any translation unit find it.
ComponentMap& ComponentPrototypes();

/// The prototype of that name, or null.
GameComponent* FindPrototype(const std::string& name);

/// Deletes every prototype (the factory system's shutdown).
void DeleteComponentPrototypes();

/// Defined at namespace scope beside each component class: enters one default-constructed
/// prototype under its name.
template <typename T>
struct RegisterComponent {
  explicit RegisterComponent(const std::string& name) { ComponentPrototypes()[name] = new T(); }
};
