// The JSON layer with the level reader: a level file read into a world of the real factories and
// object manager, with every kind of component the game registers; the world is emptied after
// each input as a level change empties it.
#include <cstddef>
#include <cstdint>

#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "fuzz/FuzzSupport.h"
#include "game/GameSystems.h"
#include "objects/GameObjectFactory.h"
#include "objects/GameObjectManager.h"
#include "objects/LevelReader.h"

namespace {
Engine* engine = nullptr;
GameObjectManager* manager = nullptr;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietStdout();
  RegisterGameTypes();
  engine = new Engine();
  engine->AddSystem(new GameObjectFactory());
  manager = new GameObjectManager();
  engine->AddSystem(manager);
  engine->InitializeAllSystems();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::string name = fuzz::JsonScratchName("level");
  static const fuzz::ScratchFile scratch(JsonSerializer::PathFor(name));
  if (!scratch.Write(data, size)) return 0;
  JsonSerializer serializer;
  ReadLevel(serializer, name);
  manager->DestroyAll();
  return 0;
}
