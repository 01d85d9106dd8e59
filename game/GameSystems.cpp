#include "game/GameSystems.h"

#include "audio/Sound.h"
#include "engine/Engine.h"
#include "editor/HImGui.h"
#include "gameplay/BuffGenerator.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/InputStage.h"
#include "gameplay/Registration.h"
#include "graphics/Graphics.h"
#include "graphics/Registration.h"
#include "objects/Factories.h"
#include "objects/GameObjectFactory.h"
#include "objects/GameObjectManager.h"
#include "physics/Physics.h"
#include "physics/Registration.h"
#include "platform/InputState.h"
#include "platform/WindowSettings.h"
#include "platform/WindowsSystem.h"

// Factories first, then components by library; the registries keep this order.
void RegisterGameTypes() {
  RegisterObjectFactories();
  RegisterPhysicsComponents();
  RegisterGraphicsComponents();
  RegisterGameplayComponents();
}

// The registration order is the order of initialising, updating, shutting down and deleting:
// Windows, Factory, GameObjectManager, Physics, Graphics, BuffGenerator, GameStateManager, Sound,
// ImGui. Each system is registered on its own line, in its place.
void RegisterGameSystems(Engine& engine, const WindowSettings& windowSettings) {
  engine.AddSystem(new WindowsSystem(windowSettings));
  engine.AddSystem(new GameObjectFactory());
  engine.AddSystem(new GameObjectManager());
  engine.AddSystem(new Physics());
  engine.AddSystem(new Graphics(windowSettings));
  engine.AddSystem(new BuffGenerator());
  engine.AddSystem(new GameStateManager());
  engine.AddSystem(new Sound());
  engine.AddSystem(new HImGui());
  // The players' commands and the pause and F5 rules run around the window system's event pump.
  InstallInputStage(engine.records.Get<InputState>());
}
