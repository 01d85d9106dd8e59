#include "engine/EntryPoint.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <random>
#include <system_error>

#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "platform/InputState.h"
#include "platform/Platform.h"

#include <SDL.h>

namespace {

/// The game reads "Source Files/..." relative to the working directory. Started from elsewhere,
/// it looks for the data next to its executable, in the folders above it (a build folder inside
/// the repository) and in the install prefix's share folder.
void FindDataDirectory() {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::is_directory("Source Files", error)) return;
  const fs::path executable = fs::read_symlink("/proc/self/exe", error);
  if (error) return;
  std::vector<fs::path> candidates;
  for (fs::path dir = executable.parent_path(); !dir.empty(); dir = dir.parent_path()) {
    candidates.push_back(dir);
    candidates.push_back(dir / "share" / "critter-arena");
    if (dir == dir.root_path()) break;
  }
  for (const fs::path& dir : candidates) {
    if (fs::is_directory(dir / "Source Files", error)) {
      if (chdir(dir.c_str()) == 0) return;
    }
  }
}

}  // namespace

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

int RunCritterArena() {
  FindDataDirectory();

  // The settings come first: without them nothing else is created.
  JsonSerializer settings;
  if (!settings.Open("windows") || !settings.Parse()) {
    settings.Close();
    return -1;
  }
  if (!StartPlatform()) return 1;

  Engine* engine = new Engine();
  // Each launch plays differently, as players expect; tests seed a fixed value instead.
  engine->random.Seed(std::random_device{}());
  InputState* input = new InputState();
  RegisterGameSystems(*engine, settings);
  engine->InitializeAllSystems();
  int exitCode = 0;
  if (ShowGameWindow(*engine)) {
    engine->GameLoop();
  } else {
    exitCode = 1;
  }
  ShutdownGame(*engine);
  delete input;
  delete engine;
  StopPlatform();
  return exitCode;
}
