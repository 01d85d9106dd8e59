#pragma once
// Everything in a level is a GameObject: a transform, a name, the factory that made it, an object
// type number and its components, kept sorted by component type for binary-search lookup.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Vec3.h"

class GameComponent;
class Message;

/// An object's identity for as long as the world lasts; 0 is "none". Unlike a pointer it can be
/// kept across an object's removal and return (the editor's undo brings objects back under it).
using ObjectId = std::uint64_t;

/// Object type numbers that the engine's rules depend on; other numbers are scenery and menus.
enum ObjectType : std::int32_t {
  OBJECT_MONKEY = 0,
  OBJECT_ROOSTER = 1,
  OBJECT_PLATFORM = 3,
  OBJECT_PROJECTILE = 7,
  OBJECT_BUFF_SPEED = 8,
  OBJECT_BUFF_SCALE_UP = 9,
  OBJECT_BUFF_SCALE_DOWN = 10,
  OBJECT_SPIKE = 12,
  OBJECT_HEALTH = 19,
  OBJECT_RESULT_MARKER = 20,
  OBJECT_BOUNCE_PAD = 21,
  OBJECT_TIGER = 22,
  OBJECT_SHEEP = 23,
  OBJECT_TRAP = 25,
};

/// The four playable characters (Monkey, Rooster, Tiger, Sheep), told apart by type number.
bool IsCharacterType(std::int32_t type);

/// The size of the box an object of this type collides with, for an object (or sprite) of this
/// scale: a character's box is a narrow 0.75 wide so that it can stand close to a wall; any
/// other object collides with its whole scale. The body and the editor's outline both read it.
Vec3 CollisionBoxSize(std::int32_t type, const Vec3& scale);

class GameObject {
 public:
  GameObject();
  GameObject(const Vec3& position, const Vec3& scale, float rotation, std::int32_t type,
             bool isPlayer);
  /// Deletes every component, in order.
  virtual ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  virtual std::int32_t GetType() { return type; }
  virtual void SetType(std::int32_t newType) { type = newType; }

  /// Attaches component as the given type unless one of that type is present (then the object is
  /// unchanged and the caller still owns the component). Returns whether it was attached.
  bool AddComponent(std::int32_t componentType, GameComponent* component);
  /// The component of that type, or null.
  GameComponent* GetComponent(std::int32_t componentType) const;
  /// Delivers to the first component whose name matches; returns the message.
  Message* SendToComponent(const std::string& componentName, Message* message);

  std::vector<GameComponent*> components;
  Vec3 position;
  Vec3 scale;
  float rotation = 0.0f;
  /// Facing: (1, 0, 0) after last moving left, (0, 1, 0) after last moving right.
  Vec3 direction;
  bool destroyMark = false;
  bool isPlayer = false;
  std::string name;
  std::string factoryName;
  std::int32_t type = 0;
  /// Given by the object manager (GameObjectManager::GiveId); 0 until then.
  ObjectId id = 0;
};
