#pragma once
// The game state manager on the gameplay test world: a "Factory" that keeps what it was asked
// to load, screen objects with stand-in sprites that remember their frames, and menu items
// registered as their components would register them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameplayWorld.h"
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "objects/GameObject.h"
#include "objects/MatchEnd.h"
#include "platform/VirtualKeys.h"

/// Keeps the loads asked of the factory, in order: "level:Name", "character:Name" (with the
/// position) and "init" for MSG_INIT_COMPONENTS.
class FactoryRecorder : public System {
 public:
  Message* HandleMessage(Message* message) override {
    if (auto* load = dynamic_cast<LoadLevel*>(message)) {
      requests.push_back("level:" + load->name);
    } else if (auto* character = dynamic_cast<LoadCharacter*>(message)) {
      requests.push_back("character:" + character->name);
      positions.push_back(character->position);
    } else if (message->id == MSG_INIT_COMPONENTS) {
      requests.push_back("init");
    }
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return "Factory"; }

  std::vector<std::string> requests;
  std::vector<Vec3> positions;
};

/// Keeps the broadcast pause values (MSG_SET_PAUSE).
class PauseRecorder : public System {
 public:
  Message* HandleMessage(Message* message) override {
    if (auto* value = dynamic_cast<SendInt*>(message); value && value->id == MSG_SET_PAUSE) {
      values.push_back(value->value);
    }
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return "Pauses"; }
  std::vector<std::int32_t> values;
};

class GameStateWorld : public GameplayWorld {
 public:
  GameStateWorld() {
    engine.AddSystem(factory = new FactoryRecorder());
    engine.AddSystem(pauses = new PauseRecorder());
    engine.AddSystem(states = new GameStateManager());
    states->Initialize();
  }

  /// A screen object of the "BGFactory" group with a sprite that remembers its frames.
  FrameRecorder* ScreenObject(const std::string& name, const std::string& factoryName = "BGFactory") {
    GameObject* object = objects->Add<GameObject>(factoryName, 5);
    object->name = name;
    return Attach(object, COMPONENT_MODEL, new FrameRecorder());
  }

  /// An item registered with message id (54, 56, 17 ...), its sprite returned.
  FrameRecorder* Item(std::int32_t id, const std::string& name, std::int32_t row = 0) {
    FrameRecorder* sprite = ScreenObject(name, "MenuFactory");
    SendGameObject registration(id, sprite->owner, row);
    engine.SendToSystem("GameStateManager", &registration);
    return sprite;
  }

  /// One update of the game state manager alone, dt seconds long.
  void Update(float dt = kFrame) { states->Update(dt); }
  void Updates(int n, float dt = kFrame) {
    for (int i = 0; i < n; ++i) Update(dt);
  }

  int Last(const FrameRecorder* sprite) const {
    return sprite->frames.empty() ? -1 : sprite->frames.back();
  }

  /// Drops what was recorded so far.
  void Forget() {
    factory->requests.clear();
    factory->positions.clear();
    sound->ids.clear();
    sound->sounds.clear();
    pauses->values.clear();
  }

  FactoryRecorder* factory = nullptr;
  PauseRecorder* pauses = nullptr;
  GameStateManager* states = nullptr;
};
