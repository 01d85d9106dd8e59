#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "engine/EntryPoint.h"
#include "editor/HImGui.h"
#include "gameplay/BuffGenerator.h"
#include "gameplay/InputStage.h"
#include "graphics/Graphics.h"
#include "objects/GameObjectFactory.h"
#include "objects/GameObjectManager.h"
#include "physics/Physics.h"
#include "platform/InputState.h"
#include "platform/WindowsSystem.h"

// The registration order is the order of initialising, updating, shutting down and deleting:
// Windows, Factory, GameObjectManager, Physics, Graphics, BuffGenerator, GameStateManager, Sound,
// ImGui. Each system is registered on its own line, in its place.
void RegisterGameSystems(Engine& engine, JsonSerializer& windowSettings) {
  engine.AddSystem(new WindowsSystem(windowSettings));
  engine.AddSystem(new GameObjectFactory());
  engine.AddSystem(new GameObjectManager());
  engine.AddSystem(new Physics());
  engine.AddSystem(new Graphics());
  engine.AddSystem(new BuffGenerator());
  engine.AddSystem(new HImGui());
  // The players' commands and the pause and F5 rules run around the window system's event pump.
  if (gInputState) InstallInputStage(*gInputState);
}
