#include "objects/ComponentRegistry.h"

#include "objects/GameComponent.h"

ComponentMap& ComponentPrototypes() {
  static ComponentMap prototypes;
  return prototypes;
}

GameComponent* FindPrototype(const std::string& name) {
  ComponentMap& prototypes = ComponentPrototypes();
  auto it = prototypes.find(name);
  return it == prototypes.end() ? nullptr : it->second;
}

void DeleteComponentPrototypes() {
  for (auto& entry : ComponentPrototypes()) delete entry.second;
  ComponentPrototypes().clear();
}
