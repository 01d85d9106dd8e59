/*
 * Holds an object's components in one vector sorted by type number, which the object owns and
 * deletes. Adding re-sorts the vector and lookup relies on that order, so a component's type must
 * not be changed once it is attached. Messages are routed by component name instead, with a linear
 * scan.
 */
#include "objects/GameObject.h"

#include <algorithm>

#include "engine/Messages.h"
#include "objects/GameComponent.h"

GameObject::GameObject() = default;

GameObject::GameObject(const Vec3& position_, const Vec3& scale_, float rotation_,
                       std::int32_t type_, bool isPlayer_)
    : position(position_), scale(scale_), rotation(rotation_), isPlayer(isPlayer_), type(type_) {}

GameObject::~GameObject() {
  for (GameComponent* component : components) delete component;
  components.clear();
}

bool GameObject::AddComponent(std::int32_t componentType, GameComponent* component) {
  if (!component || GetComponent(componentType)) return false;
  // The type is set before the sort because the comparison reads it.
  component->type = componentType;
  components.push_back(component);
  std::stable_sort(components.begin(), components.end(),
                   [](const GameComponent* a, const GameComponent* b) { return a->type < b->type; });
  return true;
}

GameComponent* GameObject::GetComponent(std::int32_t componentType) const {
  // Finds the first type not below the wanted one: with types 2, 3 and 7, a search for 4 stops at
  // 7, which differs, so the result is null.
  auto it = std::lower_bound(
      components.begin(), components.end(), componentType,
      [](const GameComponent* component, std::int32_t wanted) { return component->type < wanted; });
  return (it != components.end() && (*it)->type == componentType) ? *it : nullptr;
}

Message* GameObject::SendToComponent(const std::string& componentName, Message* message) {
  for (GameComponent* component : components) {
    if (component->GetName() == componentName) return component->HandleMessage(message);
  }
  return message;
}

bool IsCharacterType(std::int32_t type) {
  return type == OBJECT_MONKEY || type == OBJECT_ROOSTER || type == OBJECT_TIGER ||
         type == OBJECT_SHEEP;
}

Vec3 CollisionBoxSize(std::int32_t type, const Vec3& scale) {
  // Only the width is fixed: a character scaled to 2 by 3 gets a box of 0.75 by 3.
  if (IsCharacterType(type)) return Vec3{0.75f, scale.y, 0.0f};
  return scale;
}
