#pragma once
// A graphics system without a window: no GL context can be made, so nothing is drawn, but
// sprites are created, sorted, animated and placed exactly as in the game. Objects made here are
// owned by the fixture.
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "graphics/Graphics.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameObject.h"
#include "platform/MessageBox.h"

class GraphicsWorld {
 public:
  GraphicsWorld() {
    gMessageBoxesEnabled = false;
    RestoreComponentPrototypes();
    graphics = new Graphics();
    engine.AddSystem(graphics);
    graphics->Initialize();
    gDeltaTime = 1.0f / 60.0f;
  }
  ~GraphicsWorld() {
    // Objects go first, as in the game: their components ask graphics to delete the models.
    objects.clear();
  }

  /// An object of class T with a Model component around a new sprite.
  template <typename T = GameObject>
  T* Sprite(const std::string& name, Vec3 position = {}, std::int32_t zOrder = 0,
            const std::string& texture = "Source Files/Assets/Textures/Test/White.png",
            const char* animation = nullptr) {
    auto object = std::make_unique<T>(position, Vec3{1, 1, 1}, 0.0f, 0, false);
    object->name = name;
    Model* model = graphics->CreateModel(texture, name, animation, zOrder);
    object->AddComponent(COMPONENT_MODEL,
                         FindPrototype("Model")->CreateWithModel(object.get(), model));
    T* raw = object.get();
    objects.push_back(std::move(object));
    return raw;
  }

  static Model* ModelOf(GameObject* object) {
    auto* component = dynamic_cast<ModelComponent*>(object->GetComponent(COMPONENT_MODEL));
    return component ? component->model : nullptr;
  }

  /// One frame: every component's update, then the graphics frame.
  void Frame() {
    for (auto& object : objects) {
      for (GameComponent* component : object->components) component->Update(gDeltaTime);
    }
    graphics->Update(gDeltaTime);
  }

  Engine engine;
  Graphics* graphics = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects;
};
