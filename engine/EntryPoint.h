#pragma once
// Start-up, the frame loop and shutdown of the whole game.
class Engine;
class JsonSerializer;

/// Creates and registers every system in the game's fixed order (the whole-game test harness
/// builds the game with the same function).
void RegisterGameSystems(Engine& engine, JsonSerializer& windowSettings);

/// The program: -1 when the "windows" settings cannot be read, else 0.
int RunCritterArena();
