#pragma once
// Start-up, the frame loop and shutdown of the whole game. The whole-game test harness builds and
// ends the game with the same functions, in the same order as RunCritterArena.
class Engine;
class JsonSerializer;

/// Creates and registers every system in the game's fixed order.
void RegisterGameSystems(Engine& engine, JsonSerializer& windowSettings);

/// Shows the window made by the window system; false when there is none.
bool ShowGameWindow(Engine& engine);

/// Clears running and shuts every system down in registration order (deleting comes after).
void ShutdownGame(Engine& engine);

/// The program: -1 when the "windows" settings cannot be read, 1 when no window can be opened,
/// else 0.
int RunCritterArena();
