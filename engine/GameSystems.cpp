#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "engine/EntryPoint.h"

// The registration order is the order of initialising, updating and shutting down:
// Windows, Factory, GameObjectManager, Physics, Graphics, BuffGenerator, GameStateManager, Sound,
// ImGui. Each system is registered in its place as it arrives.
void RegisterGameSystems(Engine& /*engine*/, JsonSerializer& /*windowSettings*/) {}
