#pragma once
// Base of every component. Loaders never construct components directly: each component class has
// one prototype in the registry (ComponentRegistry.h), whose create slot makes a fresh instance
// bound to an owner.
#include <cstdint>
#include <string>

#include "engine/Vec3.h"

class GameObject;
class JsonSerializer;
class LevelFields;
class Message;
class Model;

/// Component type numbers (fixed; an object holds at most one of each, sorted by number).
enum ComponentType : std::int32_t {
  COMPONENT_BODY = 2,
  COMPONENT_MODEL = 3,
  COMPONENT_PLAYER_CONTROLLER = 4,
  COMPONENT_PROJECTILE_SHOOTER = 6,
  COMPONENT_PROJECTILE = 7,
  COMPONENT_PAUSE_MENU = 8,
  COMPONENT_MENU = 9,
  COMPONENT_OPTION = 10,
};

class GameComponent {
 public:
  virtual GameComponent* CreateWithMass(GameObject* /*owner*/, float /*mass*/) { return nullptr; }
  virtual GameComponent* Create(GameObject* /*owner*/) { return nullptr; }
  virtual GameComponent* CreateWithType(GameObject* /*owner*/, std::int32_t /*menuType*/) {
    return nullptr;
  }
  virtual GameComponent* CreateWithModel(GameObject* /*owner*/, Model* /*model*/) {
    return nullptr;
  }
  /// Makes this prototype's component for owner from its level-file entry, reading the fields
  /// the kind stores there (a body its "Mass"). Null when one is missing or wrong: fields has
  /// reported it. Kinds without fields of their own are made by Create.
  virtual GameComponent* CreateFromLevel(GameObject* owner, LevelFields& /*fields*/) {
    return Create(owner);
  }
  /// Writes the component's own fields of its level-file entry, after its "Component Type"; the
  /// same keys CreateFromLevel reads.
  virtual void WriteLevelFields(JsonSerializer& /*out*/) {}
  /// Where the object stands in its level file, given where it stands now: a component that
  /// moves its object away for a while (a hidden menu item) gives back the file's place, so a
  /// save keeps the level as it was made.
  virtual Vec3 LevelFilePosition(const Vec3& live) { return live; }
  /// Binds to systems once every object of a load exists (a body registers with physics).
  virtual void Initialize() = 0;
  virtual Message* HandleMessage(Message* message) = 0;
  virtual void Update(float dt) = 0;
  virtual std::string GetName() = 0;
  /// Draws the component's fields in the editor; reload asks to refill the edited values.
  virtual void EditorUI(bool reload) = 0;
  /// Called by the object manager just before the component is deleted.
  virtual void OnDestroy() {}
  virtual ~GameComponent() = default;

  std::int32_t type = 0;
  GameObject* owner = nullptr;
};
