#pragma once
// Objects are made only by named factories. GameObjectFactory is both the base of the twelve
// concrete factories (which override only the create slots) and, registered with the Engine as
// "Factory", the front door for everything that creates or replaces objects: level and
// character loads, saves, the editor's "Create Object", restarts and component binding.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "data/JsonSerializer.h"
#include "engine/System.h"
#include "engine/Vec3.h"

class GameObject;
class GameObjectFactory;

/// Factory name -> factory; owns the factories. Filled by RegisterObjectFactories (Factories.h).
using FactoryMap = std::unordered_map<std::string, GameObjectFactory*>;
FactoryMap& FactoryRegistry();

/// The factory of that name, or null.
GameObjectFactory* FindFactory(const std::string& name);

/// How a registered factory is made again, in registration order (see RestoreFactories).
using FactoryMaker = GameObjectFactory* (*)();
std::vector<std::pair<std::string, FactoryMaker>>& FactoryMakers();

/// Re-creates every registered factory missing from the registry: a process that starts the
/// engine again after a shutdown (the tests do) gets the registry its registration made.
void RestoreFactories();

/// Enters make under name (once: a name already known keeps its first maker) and makes the
/// factory when the registry has none of that name.
void AddFactoryMaker(const std::string& name, FactoryMaker make);

/// Only letters, digits, '_' and '-', 1 to 31 characters: a level name typed in the editor
/// becomes a file name, so anything that could leave the level folder is refused.
bool IsValidLevelName(const std::string& name);

/// Makes an object with the named factory and appends it to that factory's list in the
/// live-object map, which then owns it. The caller sets name and factoryName. An unknown
/// factory name prints one line and gives null.
GameObject* CreateObject(const std::string& factoryName, const Vec3& position, const Vec3& scale,
                         float rotation, std::int32_t type);

class GameObjectFactory : public System {
 public:
  GameObjectFactory() = default;
  ~GameObjectFactory() override = default;
  GameObjectFactory(const GameObjectFactory&) = delete;
  GameObjectFactory& operator=(const GameObjectFactory&) = delete;

  Message* HandleMessage(Message* message) override;
  void Update(float dt) override;
  std::string GetName() override { return "Factory"; }
  /// One empty object list per registered factory name, in the object manager's map.
  void Initialize() override;
  /// Deletes every factory, then every component prototype.
  void Shutdown() override;

  /// A new object of the factory's class, owned by the caller; null in the factory system.
  virtual GameObject* Create(const Vec3* position, const Vec3* scale, float rotation,
                             std::int32_t type);

  /// Used for every level, screen and character file.
  JsonSerializer serializer;

 private:
  void RestartMatch();
  void CreateFromEditor(Message* message);
  void LoadLevelFile(Message* message);
  void SaveLevelFile(Message* message);
  void LoadCharacterFile(Message* message);
  void InitializeComponents();
};

/// Registers one T under name; calling it again changes nothing.
template <typename T>
void RegisterFactory(const std::string& name) {
  AddFactoryMaker(name, []() -> GameObjectFactory* { return new T(); });
}
