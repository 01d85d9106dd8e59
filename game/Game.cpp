#include "game/Game.h"

#include <SDL.h>

#include <cstdlib>
#include <random>

#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "game/GameSystems.h"
#include "game/WindowSettingsReader.h"
#include "platform/InputState.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"

Game::Game(const GameOptions& options) : options_(options) {}

Game::~Game() {
  Stop();
  if (platformStarted_) StopPlatform();
  platformStarted_ = false;
  if (options_.steppedClock) SetClock(nullptr);
}

StartResult Game::Start() {
  if (!options_.audio) setenv("SDL_AUDIODRIVER", "dummy", 0);
  gMessageBoxesEnabled = options_.messageBoxes;
  if (options_.steppedClock) SetClock(&clock_);

  // The settings come first: without them nothing else is created.
  JsonSerializer settings;
  const bool opened = settings.Open("windows");
  if (options_.windowsJson) {
    settings.document.Parse(options_.windowsJson);
  } else if (!opened || !settings.Parse()) {
    settings.Close();
    if (options_.steppedClock) SetClock(nullptr);
    return StartResult::kNoSettings;
  }
  if (!StartPlatform(options_.window)) {
    settings.Close();
    if (options_.steppedClock) SetClock(nullptr);
    return StartResult::kNoPlatform;
  }
  platformStarted_ = true;

  engine_ = new Engine();
  engine_->random.Seed(options_.seed ? *options_.seed : std::random_device{}());
  // The pads are probed before any system exists; the input record goes with the engine.
  OpenInputDevices();
  RegisterGameTypes();
  WindowSettings windowSettings = ReadWindowSettings(settings);
  windowSettings.createWindow = options_.window;
  RegisterGameSystems(*engine_, windowSettings);
  Engine* engine = engine_;
  engine_->presentFrame = [engine] {
    if (engine->deviceContext) SDL_GL_SwapWindow(engine->deviceContext);
  };
  engine_->InitializeAllSystems();
  return StartResult::kStarted;
}

bool Game::ShowWindow() {
  if (!engine_) return false;
  // Without a window there is nothing to show, and nothing missing.
  return ShowGameWindow(*engine_) || !options_.window;
}

void Game::Run() {
  if (engine_) engine_->GameLoop();
}

void Game::Stop() {
  if (!engine_) return;
  ShutdownGame(*engine_);
  delete engine_;
  engine_ = nullptr;
}

bool ShowGameWindow(Engine& engine) {
  GetWindowsHandle handle;
  engine.SendToSystem("Windows", &handle);
  if (!handle.hwnd) return false;
  SDL_ShowWindow(handle.hwnd);
  SDL_RaiseWindow(handle.hwnd);
  return true;
}

void ShutdownGame(Engine& engine) {
  engine.running = false;
  engine.ShutdownAllSystems();
}
