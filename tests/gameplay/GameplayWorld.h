#pragma once
// A small world for the gameplay component tests: an Engine whose "Sound", "Graphics" and
// "GameObjectManager" are recorders (the last also hands out an object map it owns), the real
// input state, and stand-in "Body" and "Model" components that keep what they were sent.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "engine/System.h"
#include "gameplay/GameFlags.h"
#include "gameplay/InputStage.h"
#include "gameplay/KeyboardPadSource.h"
#include "gameplay/PlayerController.h"
#include "gameplay/ProjectileShooter.h"
#include "objects/GameComponent.h"
#include "objects/LevelTheme.h"
#include "objects/ObjectClasses.h"
#include "platform/InputState.h"

constexpr float kFrame = 1.0f / 60.0f;

/// A system that keeps the messages it receives; as "GameObjectManager" it also owns a map.
class RecordingSystem : public System {
 public:
  explicit RecordingSystem(std::string name_) : name(std::move(name_)) {}
  ~RecordingSystem() override {
    for (auto& group : map) {
      for (GameObject* object : *group.second) delete object;
      delete group.second;
    }
  }
  Message* HandleMessage(Message* message) override {
    if (auto* request = dynamic_cast<GetObjectMap*>(message)) {
      request->objectMap = &map;
      return message;
    }
    ids.push_back(message->id);
    if (auto* sound = dynamic_cast<PlaySFX*>(message)) sounds.push_back(sound->character);
    if (auto* bar = dynamic_cast<LowerBar*>(message)) bars.push_back(*bar);
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return name; }

  /// Adds an object to the list of that factory; the map owns it.
  template <typename T>
  T* Add(const std::string& factory, std::int32_t type, Vec3 position = {}) {
    ObjectList*& list = map[factory];
    if (!list) list = new ObjectList();
    T* object = new T(position, Vec3{1.0f, 1.0f, 0.0f}, 0.0f, type, false);
    object->factoryName = factory;
    list->push_back(object);
    return object;
  }

  int Count(std::int32_t id) const {
    int n = 0;
    for (std::int32_t i : ids) n += i == id;
    return n;
  }

  std::string name;
  ObjectMap map;
  std::vector<std::int32_t> ids;
  std::vector<std::int32_t> sounds;
  std::vector<LowerBar> bars;
};

/// Stands in for the sprite: remembers every frame it was told to show.
class FrameRecorder : public GameComponent {
 public:
  void Initialize() override {}
  Message* HandleMessage(Message* message) override {
    if (auto* frame = dynamic_cast<SetFrame*>(message)) frames.push_back(frame->frame);
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return "Model"; }
  void EditorUI(bool) override {}
  std::vector<std::int32_t> frames;
};

/// Stands in for a projectile's body: remembers placements and velocities.
class BodyRecorder : public GameComponent {
 public:
  void Initialize() override {}
  Message* HandleMessage(Message* message) override {
    if (auto* place = dynamic_cast<SetVec3*>(message)) placements.push_back(place->vector);
    if (auto* velocity = dynamic_cast<SendVec3*>(message)) {
      if (velocity->id == MSG_BODY_SET_VELOCITY) velocities.push_back(velocity->vector);
    }
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return "Body"; }
  void EditorUI(bool) override {}
  std::vector<Vec3> placements;
  std::vector<Vec3> velocities;
};

/// The keyboard and pads as the test sets them: no polling, so pad records a test writes stay.
class UnpolledKeyboardPadSource : public KeyboardPadSource {
 public:
  void BeginFrame() override {}
};

class GameplayWorld {
 public:
  GameplayWorld() {
    engine.AddSystem(objects = new RecordingSystem("GameObjectManager"));
    engine.AddSystem(graphics = new RecordingSystem("Graphics"));
    engine.AddSystem(sound = new RecordingSystem("Sound"));
    // The engine is new, so every record (flags, animation, shooters, theme, keys) starts afresh.
    input = &engine.records.Get<InputState>();
    SetInputSource(0, &source);
    SetInputSource(1, &source);
  }

  /// A player as the player factory makes it (scales of a Rooster unless changed).
  Player* AddPlayer(std::int32_t playerIndex, Vec3 position = {}) {
    Player* player = objects->Add<Player>("PlayerFactory", OBJECT_ROOSTER, position);
    player->isPlayer = true;
    player->playerIndex = playerIndex;
    player->shotSpeedScale = 1.3f;
    player->moveScale = 1.4f;
    player->jumpScale = 1.4f;
    return player;
  }

  template <typename T>
  static T* Attach(GameObject* object, std::int32_t type, T* component) {
    component->owner = object;
    object->AddComponent(type, component);
    return component;
  }

  /// Key changes reach the players' commands at once, as if a frame's events had been pumped.
  void Press(std::uint8_t vk) {
    input->keys[vk] = 1;
    Refresh();
  }
  /// A release clears the key's latch, as the window procedure does.
  void Release(std::uint8_t vk) {
    input->keys[vk] = 0;
    input->keyLatch[vk] = 0;
    Refresh();
  }
  /// Makes the players' commands from the keys and pad records as they stand.
  void Refresh() { ProduceCommands(); }

  Engine engine;
  UnpolledKeyboardPadSource source;
  RecordingSystem* objects = nullptr;
  RecordingSystem* graphics = nullptr;
  RecordingSystem* sound = nullptr;
  InputState* input = nullptr;
};
