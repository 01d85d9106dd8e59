#include "game/EntryPoint.h"

#include <unistd.h>

#include <filesystem>
#include <iostream>
#include <optional>
#include <string>
#include <random>
#include <system_error>
#include <vector>

#include "game/Game.h"
#include "game/Simulation.h"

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

int RunCritterArena(int argc, char** argv) {
  if (argc <= 1) return RunCritterArena();
  const std::vector<std::string> args(argv + 1, argv + argc);
  std::string error;
  const std::optional<SimulationOptions> options = ParseSimulationOptions(args, error);
  if (!options) {
    std::cerr << "critter-arena: " << error << std::endl;
    PrintSimulationUsage(std::cerr);
    return 2;
  }
  FindDataDirectory();
  return RunSimulation(*options, std::cout);
}

int RunCritterArena() {
  FindDataDirectory();

  GameOptions options;
  options.persistentSettings = true;
  Game game(options);
  switch (game.Start()) {
    case StartResult::kNoSettings: return -1;
    case StartResult::kNoPlatform: return 1;
    case StartResult::kStarted: break;
  }
  int exitCode = 0;
  if (game.ShowWindow()) {
    game.Run();
  } else {
    exitCode = 1;
  }
  game.Stop();
  return exitCode;
}
