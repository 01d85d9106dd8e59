#pragma once
// A small world for the object-layer tests: an Engine with the real factory system and object
// manager, plus recording systems in the places of the other systems the two talk to, and a
// recording component. Header-only, shared by tests/objects and tests/data.
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "data/JsonSerializer.h"
#include "data/JsonTestFiles.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "engine/System.h"
#include "objects/ComponentRegistry.h"
#include "objects/Factories.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/GameObjectManager.h"
#include "objects/LevelFields.h"

namespace objects_test {

using json_test::JsonFileExists;
using json_test::Lines;
using json_test::TempJsonFile;

/// Remembers the id of every message it receives; onMessage may answer.
class RecordingSystem : public System {
 public:
  RecordingSystem(std::string name_, std::vector<std::string>* bus_ = nullptr)
      : name(std::move(name_)), bus(bus_) {}
  Message* HandleMessage(Message* message) override {
    received.push_back(message->id);
    if (bus) bus->push_back(name + " " + std::to_string(message->id));
    if (onMessage) onMessage(message);
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return name; }
  int Count(std::int32_t id) const {
    int n = 0;
    for (std::int32_t r : received) n += r == id;
    return n;
  }

  std::string name;
  /// Shared by the systems of one world: the order of deliveries across systems.
  std::vector<std::string>* bus;
  std::vector<std::int32_t> received;
  std::function<void(Message*)> onMessage;
};

/// One line per event, shared by all components of a test: "<tag> update", "<tag> msg <id>",
/// "<tag> destroy", "<tag> init".
using EventLog = std::vector<std::string>;

/// A component under any name; remembers what the create slot was given.
class RecordingComponent : public GameComponent {
 public:
  RecordingComponent(std::string name_ = "Recording", EventLog* log_ = nullptr,
                     std::string tag_ = {})
      : name(std::move(name_)), log(log_), tag(std::move(tag_)) {}

  GameComponent* CreateWithMass(GameObject* newOwner, float newMass) override {
    auto* c = Clone(newOwner);
    c->mass = newMass;
    return c;
  }
  GameComponent* Create(GameObject* newOwner) override { return Clone(newOwner); }
  GameComponent* CreateWithType(GameObject* newOwner, std::int32_t newMenuType) override {
    auto* c = Clone(newOwner);
    c->menuType = newMenuType;
    return c;
  }
  GameComponent* CreateWithModel(GameObject* newOwner, Model* newModel) override {
    auto* c = Clone(newOwner);
    c->model = newModel;
    return c;
  }
  /// Standing in for a kind of the level file, it reads that kind's keys as the real component
  /// would; what a save writes for it are the keys with empty values (it holds no real sprite,
  /// body or menu item).
  GameComponent* CreateFromLevel(GameObject* newOwner, LevelFields& fields) override {
    if (name == "Body") {
      float newMass = 0.0f;
      return fields.Float("Mass", newMass) ? CreateWithMass(newOwner, newMass) : nullptr;
    }
    if (IsMenuKind()) {
      std::int32_t newMenuType = 0;
      return fields.Int("PType", newMenuType) ? CreateWithType(newOwner, newMenuType) : nullptr;
    }
    if (name == "Model") {
      std::string sprite;
      std::string animation;
      std::int32_t zOrder = 0;
      if (!fields.String("Sprite Path", sprite) || !fields.String("Animate Path", animation) ||
          !fields.Int("Z Order", zOrder)) {
        return nullptr;
      }
      CreateModelMessage create(sprite, newOwner->name,
                                animation == "0" ? nullptr : animation.c_str(), zOrder);
      Engine::Deliver("Graphics", &create);
      if (!create.model) {
        fields.Problem("no model was made for \"" + sprite + "\"");
        return nullptr;
      }
      return CreateWithModel(newOwner, create.model);
    }
    return Create(newOwner);
  }
  void WriteLevelFields(JsonSerializer& out) override {
    if (name == "Body") {
      out.WriteKey("Mass");
      out.WriteFloat(0.0f);
    } else if (IsMenuKind()) {
      out.WriteKey("PType");
      out.WriteInt(0);
    } else if (name == "Model") {
      out.WriteKey("Sprite Path");
      out.WriteString("");
      out.WriteKey("Animate Path");
      out.WriteString("0");
      out.WriteKey("Z Order");
      out.WriteInt(0);
    }
  }
  void Initialize() override { Note("init"); }
  Message* HandleMessage(Message* message) override {
    Note("msg " + std::to_string(message->id));
    return message;
  }
  void Update(float) override {
    Note("update");
    // The hook may replace the world and so delete this component: it runs from a copy, and
    // nothing of this component is touched after it.
    if (onUpdate) {
      const std::function<void()> hook = onUpdate;
      hook();
    }
  }
  std::string GetName() override { return name; }
  void EditorUI(bool) override {}
  void OnDestroy() override { Note("destroy"); }

  void Note(const std::string& what) {
    if (log) log->push_back(tag + " " + what);
  }

  std::string name;
  EventLog* log;
  std::string tag;
  float mass = 0.0f;
  std::int32_t menuType = 0;
  Model* model = nullptr;
  std::function<void()> onUpdate;

 private:
  bool IsMenuKind() const {
    return name == "PauseMenuComponent" || name == "MenuComponent" || name == "OptionComponent";
  }
  RecordingComponent* Clone(GameObject* newOwner) {
    auto* c = new RecordingComponent(name, log, tag);
    c->owner = newOwner;
    return c;
  }
};

/// The eight component names and type numbers a level file knows.
inline const std::vector<std::pair<std::string, std::int32_t>>& LevelComponentKinds() {
  static const std::vector<std::pair<std::string, std::int32_t>> kinds = {
      {"Body", 2},          {"Model", 3},
      {"PlayerController", 4}, {"Projectile", 6},
      {"ProjectileComponent", 7}, {"PauseMenuComponent", 8},
      {"MenuComponent", 9}, {"OptionComponent", 10}};
  return kinds;
}

/// Whether a component of the game registered itself under that name.
inline bool IsRealComponent(const std::string& name) {
  for (const auto& maker : PrototypeMakers()) {
    if (maker.first == name) return true;
  }
  return false;
}

/// Fills the names of the eight that no real component has registered with recording
/// prototypes. The real prototypes are never replaced; the factory system's shutdown deletes
/// these with the others, and its next Initialize brings back only the real ones.
inline std::vector<std::string> FillMissingPrototypes() {
  std::vector<std::string> filled;
  ComponentMap& prototypes = ComponentPrototypes();
  for (const auto& kind : LevelComponentKinds()) {
    if (prototypes.count(kind.first)) continue;
    prototypes[kind.first] = new RecordingComponent(kind.first);
    filled.push_back(kind.first);
  }
  return filled;
}

/// Engine + factory system + object manager + recording "Physics", "Graphics", "Sound" and
/// "GameStateManager", initialised; shut down and deleted at the end of the test.
class World {
 public:
  World() {
    // The factories the world's objects are made by (idempotent; the benchmarks have no test
    // main that registers them).
    RegisterObjectFactories();
    engine = std::make_unique<Engine>();
    factory = new GameObjectFactory();
    manager = new GameObjectManager();
    physics = new RecordingSystem("Physics", &bus);
    graphics = new RecordingSystem("Graphics", &bus);
    sound = new RecordingSystem("Sound", &bus);
    states = new RecordingSystem("GameStateManager", &bus);
    engine->AddSystem(factory);
    engine->AddSystem(manager);
    engine->AddSystem(physics);
    engine->AddSystem(graphics);
    engine->AddSystem(sound);
    engine->AddSystem(states);
    engine->InitializeAllSystems();
    bus.clear();
  }
  ~World() {
    engine->ShutdownAllSystems();
    engine.reset();
    for (auto& cleanup : atExit) cleanup();
  }
  World(const World&) = delete;
  World& operator=(const World&) = delete;

  ObjectList& List(const std::string& name) { return *manager->objectMap.at(name); }

  GameObject* Make(const std::string& factoryName, const std::string& name,
                   std::int32_t type = 5) {
    GameObject* object = CreateObject(factoryName, {0, 0, 0}, {1, 1, 1}, 0.0f, type);
    object->name = name;
    object->factoryName = factoryName;
    return object;
  }

  /// Attaches a recording component under name/type, logging with tag.
  RecordingComponent* Attach(GameObject* object, std::int32_t type, const std::string& tag,
                             const std::string& name = "Recording") {
    auto* component = new RecordingComponent(name, &log, tag);
    component->owner = object;
    object->AddComponent(type, component);
    return component;
  }

  std::unique_ptr<Engine> engine;
  GameObjectFactory* factory;
  GameObjectManager* manager;
  RecordingSystem* physics;
  RecordingSystem* graphics;
  RecordingSystem* sound;
  RecordingSystem* states;
  EventLog log;
  std::vector<std::string> bus;
  /// Run when the world ends, after its engine is gone: fixtures of higher libraries free there
  /// what they made for the world (graphics' models).
  std::vector<std::function<void()>> atExit;
};

/// Every object in the world's lists.
inline std::size_t ObjectCount(World& w) {
  std::size_t n = 0;
  for (auto& entry : w.manager->objectMap) n += entry.second->size();
  return n;
}

/// The object of that name, or null.
inline GameObject* Named(World& w, const std::string& name) {
  for (auto& entry : w.manager->objectMap) {
    for (GameObject* object : *entry.second) {
      if (object->name == name) return object;
    }
  }
  return nullptr;
}

/// Makes the world's "Graphics" answer MSG_CREATE_MODEL with a token that a recording "Model"
/// component only stores (graphics' tests answer with real models: tests/graphics/ModelWorld.h).
inline void AnswerModelRequests(World& w) {
  static char token;
  w.graphics->onMessage = [](Message* m) {
    if (m->id != MSG_CREATE_MODEL || IsRealComponent("Model")) return;
    static_cast<CreateModelMessage*>(m)->model = reinterpret_cast<Model*>(&token);
  };
}

/// Gives the object a Model component around a model made by the world's "Graphics" (after
/// AnswerModelRequests); null when no model component can be made.
inline GameComponent* AttachModel(World& w, GameObject* object) {
  GameComponent* prototype = FindPrototype("Model");
  if (!prototype) return nullptr;
  CreateModelMessage create("sprite.png", object->name, nullptr, 0);
  w.engine->SendToSystem("Graphics", &create);
  if (!create.model) return nullptr;
  GameComponent* component = prototype->CreateWithModel(object, create.model);
  if (component && !object->AddComponent(COMPONENT_MODEL, component)) {
    delete component;
    return nullptr;
  }
  return component;
}

}  // namespace objects_test
