#pragma once
// A level grown to a given size for the editor's benchmarks: tiles in a grid over the arena.
#include <string>

#include "engine/Engine.h"
#include "engine/Messages.h"

/// Every object of the running level, of every list.
inline int CountObjects(Engine& engine) {
  GetObjectMap request;
  engine.SendToSystem("GameObjectManager", &request);
  int count = 0;
  if (request.objectMap) {
    for (const auto& entry : *request.objectMap) count += static_cast<int>(entry.second->size());
  }
  return count;
}

/// Tiles in a grid over the arena until the level holds `objects` objects.
inline void GrowLevel(Engine& engine, int objects) {
  for (int i = 0; CountObjects(engine) < objects; ++i) {
    CreateGameObject create;
    create.factory = "TilesFactory";
    create.type = 3;
    create.name = "Tile" + std::to_string(i);
    create.texturePath = "Source Files/Assets/Textures/Arenas/NewLevel1/Tile1.png";
    create.position =
        Vec3{-9.0f + static_cast<float>(i % 19), -5.0f + static_cast<float>(i / 19 % 11), 1.0f};
    create.scale = Vec3{1.0f, 1.0f, 1.0f};
    engine.SendToSystem("Factory", &create);
  }
}
