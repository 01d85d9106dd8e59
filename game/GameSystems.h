#pragma once
// The game's composition: which components, factories and systems it is made of, in order.
class Engine;
struct WindowSettings;

/// Enters every factory and component prototype into the registries. Idempotent: every start of
/// the game calls it, and tests that need the registries call it too.
void RegisterGameTypes();

/// Creates and registers every system in the game's fixed order. Without a window the graphics
/// system has no OpenGL context: it keeps its sprites and animations and draws nothing.
void RegisterGameSystems(Engine& engine, const WindowSettings& windowSettings);
