#include "game/Game.h"

#include <SDL.h>

#include <cstdlib>
#include <random>
#include <utility>

#include "data/JsonSerializer.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "game/GameSystems.h"
#include "game/SettingsKeeper.h"
#include "game/WindowSettingsReader.h"
#include "graphics/GraphicsState.h"
#include "graphics/ImageInfoCache.h"
#include "platform/InputState.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"

namespace {
/// The record says what the window system is in: F11 and the options' switch toggle it there.
void FollowScreenMode(Engine& engine, Settings& settings) {
  SendInt mode(MSG_GET_SCREEN_MODE, -1);
  engine.SendToSystem("Windows", &mode);
  if (mode.value >= 0) settings.fullScreen = mode.value == 0;
}
}  // namespace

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
  if (options_.imageInfo) std::swap(SharedImageInfoCache(), *options_.imageInfo);
  GraphicsRecord().drawEveryFrame = options_.drawEveryFrame;
  // The pads are probed before any system exists; the input record goes with the engine.
  OpenInputDevices();
  RegisterGameTypes();
  WindowSettings windowSettings = ReadWindowSettings(settings);
  windowSettings.createWindow = options_.window;
  // The player's settings before any system exists, so every system starts with them; the
  // player's last full-screen choice wins over the "windows" file's.
  Settings& playerSettings = CurrentSettings();
  if (options_.persistentSettings) {
    settingsKeeper_ = std::make_unique<SettingsKeeper>(SettingsFilePath());
    if (settingsKeeper_->Load(playerSettings)) {
      windowSettings.screenMode = playerSettings.fullScreen ? 1 : 0;
    }
  }
  playerSettings.fullScreen = windowSettings.screenMode != 0;
  if (settingsKeeper_) settingsKeeper_->Accept(playerSettings);
  RegisterGameSystems(*engine_, windowSettings);
  Engine* engine = engine_;
  engine_->presentFrame = [this, engine] {
    if (engine->deviceContext) SDL_GL_SwapWindow(engine->deviceContext);
    AfterFrame();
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
  // A change of the very last frame's systems is not lost.
  AfterFrame();
  ShutdownGame(*engine_);
  if (options_.imageInfo) std::swap(engine_->records.Get<ImageInfoCache>(), *options_.imageInfo);
  delete engine_;
  engine_ = nullptr;
  settingsKeeper_.reset();
}

void Game::AfterFrame() {
  if (!engine_) return;
  Settings& settings = engine_->records.Get<Settings>();
  FollowScreenMode(*engine_, settings);
  if (settingsKeeper_) settingsKeeper_->Keep(settings);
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
