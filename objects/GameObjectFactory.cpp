/*
 * Keeps the registry of named factories and carries out the requests that build or replace the
 * world: creating an object, loading and saving levels, adding a character, restarting a match.
 * Requests enter through HandleMessage, which runs those that alter the whole world at once or
 * hands them to DeferWorldChange. Objects belong to the object manager's map, fetched by message
 * through LiveObjects, with one list per factory name. Loading only creates objects; their
 * components are bound by a separate MSG_INIT_COMPONENTS, which has to come afterwards. Initialize
 * restores factories and component prototypes from their makers, so the engine can start again
 * after Shutdown.
 */
#include "objects/GameObjectFactory.h"

#include <iostream>

#include "data/JsonSerializer.h"
#include "data/LevelFolders.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/LevelReader.h"
#include "objects/LevelTheme.h"
#include "objects/LoadedLevel.h"
#include "objects/LevelWriter.h"
#include "objects/ObjectClasses.h"
#include "objects/SpriteControl.h"
#include "objects/WorldChanges.h"

namespace {
// Factories still registered when the process ends (no engine shut down) go with the registry.
struct FactoryRegistryHolder {
  FactoryMap factories;
  ~FactoryRegistryHolder() {
    for (auto& entry : factories) delete entry.second;
  }
};
}  // namespace

FactoryMap& FactoryRegistry() {
  // Built on first call, so a registration that runs during static initialisation already finds
  // it.
  static FactoryRegistryHolder holder;
  return holder.factories;
}

// Uses find, not the index operator, so that asking for an unknown name does not leave a null
// entry behind.
GameObjectFactory* FindFactory(const std::string& name) {
  FactoryMap& factories = FactoryRegistry();
  auto it = factories.find(name);
  return it == factories.end() ? nullptr : it->second;
}

// Kept apart from the registry because Shutdown empties that one; this list survives and lets
// RestoreFactories make the factories again.
std::vector<std::pair<std::string, FactoryMaker>>& FactoryMakers() {
  static std::vector<std::pair<std::string, FactoryMaker>> makers;
  return makers;
}

void AddFactoryMaker(const std::string& name, FactoryMaker make) {
  auto& makers = FactoryMakers();
  bool known = false;
  for (const auto& entry : makers) known = known || entry.first == name;
  if (!known) makers.emplace_back(name, make);
  // A reference to the map's slot: a new name starts as null and is filled in place, while a
  // factory already there is kept.
  GameObjectFactory*& slot = FactoryRegistry()[name];
  if (!slot) slot = make();
}

void RestoreFactories() {
  FactoryMap& factories = FactoryRegistry();
  for (const auto& [name, make] : FactoryMakers()) {
    if (factories.find(name) == factories.end()) factories[name] = make();
  }
}

// Explicit ranges keep the test independent of the locale. "arena_2" passes; "a/b", "a.b" and the
// empty name fail, so a name cannot carry a folder or an extension of its own.
bool IsValidLevelName(const std::string& name) {
  if (name.empty() || name.size() > 31) return false;
  for (char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') ||
                    c == '_' || c == '-';
    if (!ok) return false;
  }
  return true;
}

namespace {
// Delivery has finished when the call returns, so the request can live on the stack and its answer
// be read at once. Callers take null to mean that there is no object manager.
ObjectMap* LiveObjects() {
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  return request.objectMap;
}

// Loads and saves are stopped before any clearing when the name could not be a level file.
bool AcceptLevelName(const std::string& name, const char* what) {
  if (IsValidLevelName(name)) return true;
  std::cout << what << " refused: level name \"" << JsonSerializer::Printable(name)
            << "\" must be 1 to 31 letters, digits, '_' or '-'" << std::endl;
  return false;
}

// Consulted only for objects made by CreateFromEditor; other types get no Model component there.
bool TypeGetsModel(std::int32_t type) {
  switch (type) {
    case 2: case 3: case 8: case 9: case 12: case 19: case 21: return true;
    default: return false;
  }
}
}  // namespace

// The factory and the map are both checked before anything is made, so no object comes into being
// without a list to own it. On success the map's list owns the object and the returned pointer is
// only borrowed; null means that nothing was added.
GameObject* CreateObject(const std::string& factoryName, const Vec3& position, const Vec3& scale,
                         float rotation, std::int32_t type) {
  GameObjectFactory* factory = FindFactory(factoryName);
  if (!factory) {
    std::cout << "CreateObject: no factory named \"" << JsonSerializer::Printable(factoryName) << "\""
              << std::endl;
    return nullptr;
  }
  ObjectMap* map = LiveObjects();
  if (!map) {
    std::cout << "CreateObject: no object manager to own a \"" << JsonSerializer::Printable(factoryName)
              << "\" object"
              << std::endl;
    return nullptr;
  }
  GameObject* object = factory->Create(&position, &scale, rotation, type);
  if (!object) return nullptr;
  GameObjectManager::GiveId(*object);
  // The reference makes the new list land in the map itself, under a factory name that had none
  // yet.
  ObjectList*& list = (*map)[factoryName];
  if (!list) list = new ObjectList();
  list->push_back(object);
  return object;
}

GameObject* GameObjectFactory::Create(const Vec3*, const Vec3*, float, std::int32_t) {
  return nullptr;
}

void GameObjectFactory::Update(float) {}

// Factories are restored before the lists are made, since the loop below walks the registry.
// Existing lists are kept with their objects.
void GameObjectFactory::Initialize() {
  RestoreFactories();
  RestoreComponentPrototypes();
  ObjectMap* map = LiveObjects();
  if (!map) {
    std::cout << "Factory: no object manager; object lists not created" << std::endl;
    return;
  }
  for (const auto& entry : FactoryRegistry()) {
    ObjectList*& list = (*map)[entry.first];
    if (!list) list = new ObjectList();
  }
}

void GameObjectFactory::Shutdown() {
  for (auto& entry : FactoryRegistry()) delete entry.second;
  // Clearing matters as much as deleting: RestoreFactories only makes names that are absent, so a
  // dangling entry would be kept and used.
  FactoryRegistry().clear();
  DeleteComponentPrototypes();
}

// Returns the message it was given, null included; answers are written into the request's own
// fields.
Message* GameObjectFactory::HandleMessage(Message* message) {
  if (!message) return message;
  switch (message->id) {
    // Loads, restarts and what follows them wait while the object manager walks the world
    // (WorldChanges.h); a copy of the request is carried out once the walk has ended.
    case MSG_RESTART_MATCH:
      // A false result means that the change was not put off, so it is carried out here and now.
      if (!DeferWorldChange(WorldChange::kReplaces, [this] { RestartMatch(); })) RestartMatch();
      break;
    case MSG_CREATE_OBJECT: CreateFromEditor(message); break;
    case MSG_LOAD_LEVEL:
      if (auto* request = dynamic_cast<LoadLevel*>(message)) {
        // The sender's request may be gone by the time the walk ends, so the deferred call owns a
        // copy. It is mutable because LoadLevelFile writes its result into the request; after a
        // deferral that result lands in the copy and the sender's loaded field is not updated.
        if (!DeferWorldChange(WorldChange::kReplaces,
                              [this, copy = *request]() mutable { LoadLevelFile(&copy); })) {
          LoadLevelFile(request);
        }
      }
      break;
    case MSG_SAVE_LEVEL: SaveLevelFile(message); break;
    case MSG_LOAD_CHARACTER:
      if (auto* request = dynamic_cast<LoadCharacter*>(message)) {
        if (!DeferWorldChange(WorldChange::kFollows,
                              [this, copy = *request]() mutable { LoadCharacterFile(&copy); })) {
          LoadCharacterFile(request);
        }
      }
      break;
    case MSG_INIT_COMPONENTS:
      // Queued as kFollows, like a character load, because it works on the world that a load
      // leaves behind and does not replace it.
      if (!DeferWorldChange(WorldChange::kFollows, [this] { InitializeComponents(); })) {
        InitializeComponents();
      }
      break;
    case MSG_REQUEST_COMPONENT_MAP:
      if (auto* request = dynamic_cast<RequestComponentMap*>(message)) {
        request->componentMap = &ComponentPrototypes();
      }
      break;
    default: break;
  }
  return message;
}

// Objects and bodies are removed before MSG_START_MATCH, so that the new match does not begin
// among the old one's objects. Resume goes to every system in between.
void GameObjectFactory::RestartMatch() {
  Message destroy(MSG_DESTROY_ALL);
  Engine::Deliver("GameObjectManager", &destroy);
  Message clearBodies(MSG_CLEAR_BODIES);
  Engine::Deliver("Physics", &clearBodies);
  Message resume(MSG_RESUME);
  Engine::DeliverToAll(&resume);
  Message start(MSG_START_MATCH);
  Engine::Deliver("GameStateManager", &start);
}

// The object joins the world before its sprite is made. If the prototype or the model is missing,
// it stays there without a sprite and only a line is printed.
void GameObjectFactory::CreateFromEditor(Message* message) {
  auto* request = dynamic_cast<CreateGameObject*>(message);
  if (!request) return;
  GameObject* object = CreateObject(request->factory, request->position, request->scale,
                                    request->rotation, request->type);
  if (!object) return;
  object->name = request->name;
  object->factoryName = request->factory;

  if (TypeGetsModel(request->type)) {
    GameComponent* prototype = FindPrototype("Model");
    if (!prototype) {
      std::cout << "Create Object: no \"Model\" component is registered; \""
                << JsonSerializer::Printable(request->name)
                << "\" has no sprite" << std::endl;
    } else {
      CreateModelMessage create(request->texturePath, request->name, nullptr, 0);
      Engine::Deliver("Graphics", &create);
      if (!create.model) {
        std::cout << "Create Object: graphics made no model for \""
                  << JsonSerializer::Printable(request->texturePath)
                  << "\"" << std::endl;
      } else {
        GameComponent* component = prototype->CreateWithModel(object, create.model);
        // AddComponent refuses a second component of the same type and leaves ownership with the
        // caller, hence the delete.
        if (component && !object->AddComponent(COMPONENT_MODEL, component)) delete component;
      }
    }
  }
  // Outside the type test, so an object whose own factory gave it a sprite gets its z order too.
  if (SpriteControl* sprite = ObjectSprite(object)) sprite->SetZOrder(request->zOrder);
}

// The name is checked before anything is cleared, so a refused request leaves the current level
// standing. Once past that check the old world is gone, even if the file then cannot be read;
// request->loaded carries what ReadLevel returned.
void GameObjectFactory::LoadLevelFile(Message* message) {
  auto* request = dynamic_cast<LoadLevel*>(message);
  if (!request || !AcceptLevelName(request->name, "Load level")) return;

  Message clearEffects(MSG_CLEAR_EFFECTS);
  Engine::Deliver("Graphics", &clearEffects);
  Message destroy(MSG_DESTROY_ALL);
  Engine::Deliver("GameObjectManager", &destroy);
  Message clearBodies(MSG_CLEAR_BODIES);
  Engine::Deliver("Physics", &clearBodies);

  Message resume(MSG_RESUME);
  Engine::DeliverToAll(&resume);

  CurrentLevelTheme() = ThemeOfLevelName(request->name);
  // Components are bound later, by MSG_INIT_COMPONENTS from whoever asked for the load.
  // A level the player saved over an installed one is read from the player's own folder.
  const std::string path = request->path.empty() ? UserLevelOverride(request->name) : request->path;
  request->loaded = ReadLevel(serializer, request->name, path);
  LoadedLevel& loaded = CurrentLoadedLevel();
  loaded.name = request->name;
  // Counts each accepted request, whatever ReadLevel returned.
  ++loaded.loads;
}

void GameObjectFactory::SaveLevelFile(Message* message) {
  auto* request = dynamic_cast<SaveLevel*>(message);
  if (!request || !AcceptLevelName(request->name, "Save level")) return;
  request->written = WriteLevel(serializer, request->name, request->path);
}

// Adds one side's character to the running world, then ties the projectiles and bars that came
// with it to that player's side. The new objects are found by position, as the newest entries at
// the end of each list, so this relies on CreateObject appending.
void GameObjectFactory::LoadCharacterFile(Message* message) {
  auto* request = dynamic_cast<LoadCharacter*>(message);
  if (!request || !AcceptLevelName(request->name, "Load character")) return;

  // Physics drops the bodies of the objects already present as well. Bodies register in their
  // Initialize, so MSG_INIT_COMPONENTS has to follow before they take part again.
  Message clearBodies(MSG_CLEAR_BODIES);
  Engine::Deliver("Physics", &clearBodies);
  Message resume(MSG_RESUME);
  Engine::DeliverToAll(&resume);

  ObjectMap* map = LiveObjects();
  if (!map) return;
  auto listOf = [map](const char* name) -> ObjectList* {
    auto it = map->find(name);
    return it == map->end() ? nullptr : it->second;
  };
  // The size is taken before reading, as growth of this list is the sign that the file brought a
  // player. The list is looked up again afterwards because it may not exist yet.
  ObjectList* players = listOf("PlayerFactory");
  const std::size_t playersBefore = players ? players->size() : 0;

  // The character's objects join the current world; nothing is destroyed.
  ReadLevel(serializer, request->name);

  // Only a player this file brought is placed and linked: after a file that could not be read,
  // or one without a player, the newest player is the other side's, already in place.
  players = listOf("PlayerFactory");
  if (!players || players->size() <= playersBefore) {
    std::cout << JsonSerializer::Printable(JsonSerializer::PathFor(request->name))
              << ": no player was loaded; nothing placed or linked" << std::endl;
    return;
  }
  auto* player = dynamic_cast<Player*>(players->back());
  if (!player) return;
  const std::int32_t side = PlayerSide(*player);

  // A character file holds one player, its three projectiles and its two bars: the newest
  // entries of those lists are the ones just read.
  if (ObjectList* projectiles = listOf("ProjectilesFactory")) {
    const std::size_t count = projectiles->size();
    // With six projectiles this visits 3, 4 and 5; with two it starts at 0, where count - 3 would
    // wrap round.
    for (std::size_t i = count > 3 ? count - 3 : 0; i < count; ++i) {
      if (auto* projectile = dynamic_cast<Projectiles*>((*projectiles)[i])) {
        projectile->ownerPlayer = side;
      }
    }
  }
  if (ObjectList* bars = listOf("HPFactory"); bars && !bars->empty()) {
    if (auto* bar = dynamic_cast<HP*>(bars->back())) bar->player = side;
  }
  if (ObjectList* bars = listOf("ProjFactory"); bars && !bars->empty()) {
    if (auto* bar = dynamic_cast<ProjBar*>(bars->back())) bar->player = side;
  }
  // The requested position replaces the one read from the file.
  player->position = request->position;
}

// Walks all objects, not just new ones, so a component may be initialised more than once in its
// life, for instance when a character joins a world already set up.
void GameObjectFactory::InitializeComponents() {
  ObjectMap* map = LiveObjects();
  if (!map) return;
  // Sizes are read again at every step: an Initialize may add objects or components.
  for (auto& entry : *map) {
    ObjectList* list = entry.second;
    if (!list) continue;
    // Indexed, not iterated: an object appended during the walk may move the list's storage, which
    // would invalidate iterators. Such an object is reached later in the same loop.
    for (std::size_t i = 0; i < list->size(); ++i) {
      GameObject* object = (*list)[i];
      for (std::size_t c = 0; c < object->components.size(); ++c) {
        GameComponent* component = object->components[c];
        // Set before Initialize, so that the component can already reach its object there.
        component->owner = object;
        component->Initialize();
      }
    }
  }
}
