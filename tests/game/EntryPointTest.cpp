#include "game/EntryPoint.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int exitCode = 0;
  std::string output;
};

/// Runs the built game in folder with the environment prefix env, collecting its output.
GameRun RunGame(const fs::path& folder, const std::string& env) {
  const std::string command = "cd '" + folder.string() + "' && " + env + " '" +
                              std::string(CRITTER_GAME_BINARY) + "' 2>&1";
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  return run;
}

/// A scratch folder holding "Source Files/Assets/Json File/", removed afterwards.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& tag) {
    root = fs::temp_directory_path() / ("critter-entry-" + tag + "-" + std::to_string(getpid()));
    fs::create_directories(root / "Source Files" / "Assets" / "Json File");
  }
  ~ScratchFolder() {
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  void WriteSettings(const std::string& text) {
    std::ofstream(root / "Source Files" / "Assets" / "Json File" / "windows.json") << text;
  }
  fs::path root;
};

TEST(EntryPoint, UnreadableWindowSettingsEndTheProgramWithMinusOne) {
  struct Case {
    const char* name;
    const char* contents;  // null: no file at all
    const char* line;
  };
  const Case cases[] = {
      {"missing", nullptr, "windowscannot be opened.\n"},
      {"brace", "{",
       "Cannot be parsed.\n"
       "Source Files/Assets/Json File/windows.json: Missing a name for object member. at offset 1\n"},
      {"empty", "",
       "Cannot be parsed.\n"
       "Source Files/Assets/Json File/windows.json: The document is empty. at offset 0\n"},
  };
  for (const Case& c : cases) {
    ScratchFolder folder(c.name);
    if (c.contents) folder.WriteSettings(c.contents);
    const GameRun run = RunGame(folder.root, "");
    EXPECT_EQ(run.exitCode, 255) << c.name;  // -1 as an exit status
    // Nothing after the serializer's words: no system, window or pad probe was started.
    const std::string pathLine = "Source Files/Assets/Json File/windows.json\n";
    EXPECT_EQ(run.output, pathLine + c.line) << c.name;
  }
}

TEST(EntryPoint, WithoutADisplayItSaysSoInOneLineAndFails) {
  // SDL left to itself would fall back to its off-screen driver and run the game unseen.
  struct Case {
    const char* env;
    const char* reason;
  };
  const Case cases[] = {
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "DISPLAY is not set"},
      {"env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:59999",
       "no X server answers on DISPLAY \":59999\""},
      {"env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11", "x11 not available"},
  };
  ScratchFolder folder("nodisplay");
  folder.WriteSettings(R"({"Width": 1280, "Height": 720, "Windows Title": "T", "Screen Mode": 0})");
  for (const Case& c : cases) {
    const GameRun run = RunGame(folder.root, c.env);
    EXPECT_NE(run.exitCode, 0) << c.env;
    EXPECT_NE(run.exitCode, 255) << c.env;
    EXPECT_EQ(run.output, std::string("Source Files/Assets/Json File/windows.json\n"
                                      "No display: the game window cannot be opened (") +
                              c.reason + ")\n");
  }
}

TEST(EntryPoint, StartedElsewhereItFindsTheDataNextToItsExecutable) {
  // No "Source Files" here: the game changes to the repository's data and reads its settings.
  const fs::path empty = fs::temp_directory_path() / ("critter-entry-elsewhere-" + std::to_string(getpid()));
  fs::create_directories(empty);
  const GameRun run = RunGame(empty, "env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER");
  fs::remove_all(empty);
  EXPECT_EQ(run.output.rfind("Source Files/Assets/Json File/windows.json\nNo display", 0), 0u)
      << run.output;
}

}  // namespace
