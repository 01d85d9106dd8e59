/*
 * Keeps two tables: the live prototypes by name, and the functions that can make them again.
 * Registration fills both, shutdown empties only the first, and restoring refills it from the
 * second.
 */
#include "objects/ComponentRegistry.h"

#include "objects/GameComponent.h"

namespace {
// Prototypes still registered when the process ends (no engine shut down, as in many tests)
// are deleted with the registry.
struct PrototypeRegistry {
  ComponentMap prototypes;
  ~PrototypeRegistry() {
    for (auto& entry : prototypes) delete entry.second;
  }
};
}  // namespace

ComponentMap& ComponentPrototypes() {
  static PrototypeRegistry registry;
  return registry.prototypes;
}

GameComponent* FindPrototype(const std::string& name) {
  ComponentMap& prototypes = ComponentPrototypes();
  auto it = prototypes.find(name);
  return it == prototypes.end() ? nullptr : it->second;
}

void DeleteComponentPrototypes() {
  for (auto& entry : ComponentPrototypes()) delete entry.second;
  // Clearing straight after the deletes leaves no dangling pointers, so the destructor at process
  // end does not delete the prototypes a second time.
  ComponentPrototypes().clear();
}

std::vector<std::pair<std::string, PrototypeMaker>>& PrototypeMakers() {
  static std::vector<std::pair<std::string, PrototypeMaker>> makers;
  return makers;
}

void AddPrototypeMaker(const std::string& name, PrototypeMaker make) {
  auto& makers = PrototypeMakers();
  bool known = false;
  for (const auto& entry : makers) known = known || entry.first == name;
  if (!known) makers.emplace_back(name, make);
  // Indexing adds a null slot for a new name, and the reference lets the new prototype be stored
  // there without another lookup.
  GameComponent*& slot = ComponentPrototypes()[name];
  if (!slot) slot = make();
}

void RestoreComponentPrototypes() {
  ComponentMap& prototypes = ComponentPrototypes();
  for (const auto& [name, make] : PrototypeMakers()) {
    if (prototypes.find(name) == prototypes.end()) prototypes[name] = make();
  }
}
