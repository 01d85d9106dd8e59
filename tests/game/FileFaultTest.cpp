// Every file the game reads at start-up or when a match starts, in turn deleted, emptied, cut in
// half, replaced by random bytes and replaced by a folder, in a private copy of the asset tree
// (tests/support/FaultyAssets.h): the game says so in the lines expected, each naming the file,
// and goes on through the main menu, the character and level select and a match between two
// computer players, on that file when it is a match's. "Lines" are what a run prints beyond the
// same run on the intact tree. Where a damaged file is still a good one of its kind (an empty
// layout or pad mapping file, a sound list cut after a whole line, a music file the mixer reads
// as it plays), no line is expected. Files only a window reads, and the GL side of the textures
// and the font, are in tests/integration/FileFaultDrawnTest.cpp.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "GameFlow.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "engine/ProblemReport.h"
#include "support/FaultyAssets.h"

namespace {

using namespace flow;

/// What a run does after start-up: the arena (1 ... 4) and the animals (0 ... 3) of its match,
/// whether the editor's overlay is opened and closed on the main menu, and whether the player's
/// settings file is read and kept.
struct Script {
  int level = 1;
  int p1 = 0;
  int p2 = 3;
  bool editor = false;
  bool keptSettings = false;

  bool operator<(const Script& o) const {
    return std::tie(level, p1, p2, editor, keptSettings) <
           std::tie(o.level, o.p1, o.p2, o.editor, o.keptSettings);
  }
};

struct Outcome {
  bool started = false;
  bool wentOn = false;
  /// Where it stopped going on.
  std::string stopped;
  /// Standard output, then standard error.
  std::string output;
};

void Send(GameHarness& h, Message&& message) {
  h.engine().SendToSystem("GameStateManager", &message);
}

Outcome Play(const Script& script) {
  Outcome run;
  GameOptions options = GameHarness::Options(Backend::kNull);
  options.persistentSettings = script.keptSettings;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  try {
    GameHarness h(options);
    run.started = true;
    GameStateManager& states = States(h);
    auto reached = [&](bool at, const char* where) {
      if (!at && run.stopped.empty()) run.stopped = where;
    };
    h.Step(5);
    // The opening's four seconds only repeat the same frames.
    Send(h, SendBool(MSG_GOTO_MAIN_MENU, true));
    h.Step(5);
    reached(states.state == STATE_MAIN_MENU, "main menu");
    if (script.editor) {
      h.TapKey(VK_F2);
      h.Step(3);
      h.TapKey(VK_F2);
      h.Step(3);
    }
    Send(h, Message(MSG_GOTO_CHARACTER_SELECT));
    h.Step(5);
    reached(states.state == STATE_CHARACTER_SELECT, "character select");
    Send(h, SendInt(MSG_CHANGE_STATE, 20));
    h.Step(5);
    reached(states.state == STATE_LEVEL_SELECT, "level select");
    states.p1Cursor = script.p1;
    states.p2Cursor = script.p2;
    states.p1Control = CONTROL_CPU_HARD;
    states.p2Control = CONTROL_CPU_HARD;
    Send(h, SendInt(MSG_CHANGE_STATE, script.level));
    WaitForCountdown(h);
    h.Step(60);
    reached(states.state == STATE_MATCH && CurrentGameFlags().selectedLevel == script.level &&
                !CurrentGameFlags().countdownActive,
            "the match");
    reached(h.engine().running, "running");
    run.wentOn = run.stopped.empty();
  } catch (const std::exception& e) {
    run.stopped = e.what();
  }
  run.output = testing::internal::GetCapturedStdout();
  run.output += testing::internal::GetCapturedStderr();
  return run;
}

std::string Indented(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "  " + line + "\n";
  return out;
}

/// How a file's complaints look.
enum class Reader {
  /// The JSON serializer's words: "<name>cannot be opened." for a missing file or a folder,
  /// "Cannot be parsed." and "<path>: <reason> at offset <n>" for bytes that are no JSON.
  kJson,
  /// One line naming the file.
  kOneLine,
  /// One line per bad line of the file, naming it, capped by ProblemReport with a summary.
  kPerLine,
};

struct FileCase {
  const char* name;
  /// Relative to the working directory, or empty for the player's settings file.
  const char* path;
  Script script;
  Reader reader;
  /// After the serializer's words, the line the reader adds about what follows, if any.
  const char* follows = nullptr;
  /// Faults that leave a good file of its kind: nothing to say.
  std::vector<Fault> harmless = {};
  /// The bytes faults start from when the real tree has no such file (an optional one).
  const char* original = "";
  /// Faults after which the game's next save of the file fails, which says so in a line of its
  /// own (a folder cannot be replaced by a file).
  std::vector<Fault> saveFails = {};
};

std::string PathOf(const FileCase& c) { return *c.path ? c.path : SettingsFilePath(); }

std::string Stem(const std::string& path) {
  return std::filesystem::path(path).stem().string();
}

/// Why the added lines are not what the case expects, or empty.
std::string Mismatch(const FileCase& c, Fault fault, const std::vector<std::string>& added) {
  for (Fault harmless : c.harmless) {
    if (fault == harmless) return added.empty() ? "" : "no line expected";
  }
  const std::string path = PathOf(c);
  std::size_t at = 0;
  auto next = [&]() -> std::string { return at < added.size() ? added[at++] : std::string(); };
  switch (c.reader) {
    case Reader::kJson: {
      if (fault == Fault::kDeleted || fault == Fault::kFolder || fault == Fault::kPipe) {
        if (next() != Stem(path) + "cannot be opened.") return "no \"cannot be opened.\" line";
      } else {
        if (next() != "Cannot be parsed.") return "no \"Cannot be parsed.\" line";
        const std::string reason = next();
        if (reason.rfind(path + ": ", 0) != 0 || reason.find(" at offset ") == std::string::npos) {
          return "no line naming the file and where it stops being JSON";
        }
      }
      if (c.follows) {
        const std::string line = next();
        if (line.find(c.follows) == std::string::npos) return "no line saying what follows";
      }
      return at == added.size() ? "" : "more lines than expected";
    }
    case Reader::kOneLine:
    case Reader::kPerLine: {
      std::size_t most = c.reader == Reader::kOneLine ? 1 : ProblemReport::kLimit + 1;
      for (Fault failing : c.saveFails) {
        if (fault != failing) continue;
        if (added.empty() || added.back().find("could not be saved") == std::string::npos) {
          return "no line saying the save failed";
        }
        ++most;
      }
      if (added.empty() || added.size() > most) return "not the number of lines expected";
      const std::string file = std::filesystem::path(path).filename().string();
      for (const std::string& line : added) {
        if (line.find(file) == std::string::npos) return "a line that does not name the file";
      }
      return "";
    }
  }
  return "?";
}

/// The settings file as the game writes it, in the test program's own config folder.
void PutSettingsFile(Fault fault, bool broken) {
  const std::string path = SettingsFilePath();
  std::filesystem::remove_all(path);
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  const std::string good = SettingsText(Settings{});
  if (broken) {
    WriteFaultyFile(path, good, fault);
  } else {
    WriteFaultyFile(path, good, Fault::kEmptied);
    std::FILE* out = std::fopen(path.c_str(), "w");
    std::fputs(good.c_str(), out);
    std::fclose(out);
  }
}

/// The run of a case's script on the intact tree, once per program and script.
const Outcome& Baseline(const FileCase& c) {
  static std::map<Script, Outcome> runs;
  auto found = runs.find(c.script);
  if (found != runs.end()) return found->second;
  FaultyAssets intact;
  if (!*c.path) PutSettingsFile(Fault::kEmptied, false);
  return runs.emplace(c.script, Play(c.script)).first->second;
}

const Script kMenus{};
const Script kEditor{1, 0, 3, true};
const Script kKeptSettings{1, 0, 3, false, true};

const FileCase kCases[] = {
    {"Physics", "Source Files/Assets/Json File/physics.json", kMenus, Reader::kJson,
     "physics.json: physics settings not read; using the defaults"},
    {"Opening", "Source Files/Assets/Json File/Opening.json", kMenus, Reader::kJson},
    {"MainMenu", "Source Files/Assets/Json File/Main_Menu.json", kMenus, Reader::kJson},
    {"CharacterScreen", "Source Files/Assets/Json File/CharacterScreen.json", kMenus,
     Reader::kJson},
    {"LevelSelect", "Source Files/Assets/Json File/Level_Select.json", kMenus, Reader::kJson},
    {"NewLevel1", "Source Files/Assets/Json File/NewLevel1.json", {1, 0, 3}, Reader::kJson},
    {"JumpingLevel", "Source Files/Assets/Json File/JumpingLevel.json", {2, 1, 2}, Reader::kJson},
    {"Underwaterlevel", "Source Files/Assets/Json File/Underwaterlevel.json", {3, 2, 1},
     Reader::kJson},
    {"Winterlevel", "Source Files/Assets/Json File/Winterlevel.json", {4, 3, 0}, Reader::kJson},
    {"SpawnPos", "Source Files/Assets/Json File/SpawnPos.json", {2, 1, 2}, Reader::kJson,
     "SpawnPos: no spawn points for level 2"},
    {"Rooster", "Source Files/Assets/Json File/Rooster.json", {1, 0, 3}, Reader::kJson,
     "Rooster.json: no player was loaded"},
    {"Monkey", "Source Files/Assets/Json File/Monkey.json", {2, 1, 2}, Reader::kJson,
     "Monkey.json: no player was loaded"},
    {"Sheep", "Source Files/Assets/Json File/Sheep.json", {3, 2, 1}, Reader::kJson,
     "Sheep.json: no player was loaded"},
    {"Tiger", "Source Files/Assets/Json File/Tiger.json", {4, 3, 0}, Reader::kJson,
     "Tiger.json: no player was loaded"},
    // Missing, the list is the one file that shows the "FILE NOT FOUND" box (printed here).
    {"SoundList", "Source Files/Assets/Sounds/SOUND.txt", kMenus, Reader::kOneLine, nullptr,
     {Fault::kCutInHalf}},
    // The sounds: one effect (decoded whole at start-up) and one piece of music (opened then,
    // read while it plays); every other sound goes through the same two paths.
    {"Effect", "Source Files/Assets/Sounds/bounce_boing.wav", kMenus, Reader::kOneLine},
    {"Music", "Source Files/Assets/Sounds/mainmenu_loop.ogg", kMenus, Reader::kOneLine, nullptr,
     {Fault::kCutInHalf}},
    {"PadMappings", "Source Files/Assets/Json File/gamecontrollerdb.txt", kMenus,
     Reader::kPerLine, nullptr, {Fault::kDeleted, Fault::kEmptied},
     "03000000de2800000000000000000000,Test Pad,a:b0,b:b1,platform:Linux,\n"},
    {"EditorLayout", "Source Files/Assets/imgui.ini", kEditor, Reader::kOneLine, nullptr,
     {Fault::kDeleted, Fault::kEmptied},
     "[Window][Debug##Default]\nPos=60,60\nSize=400,400\nCollapsed=0\n"},
    // Without a window a texture is read for its size and an animation file for its frames;
    // one of each stands for all (one reader each). The player's sprite is made once a match.
    {"Texture", "Source Files/Assets/Textures/Characters/Rooster.png", kMenus, Reader::kOneLine},
    {"Animation", "Source Files/Assets/Animations/Rooster.txt", kMenus, Reader::kPerLine},
    // Cut in half, the face still opens; its glyphs are only made with a window.
    {"Font", "Source Files/Assets/font/OCRAEXT.TTF", kMenus, Reader::kOneLine, nullptr,
     {Fault::kCutInHalf}},
    {"PlayerSettings", "", kKeptSettings, Reader::kOneLine, nullptr, {Fault::kDeleted}, "",
     {Fault::kFolder}},
};

void PrintTo(const FileCase& c, std::ostream* out) {
  *out << (*c.path ? c.path : "the player's settings file");
}

class FileFaults : public testing::TestWithParam<FileCase> {};

TEST_P(FileFaults, EachFaultIsNamedAndTheGamePlaysOn) {
  const FileCase& c = GetParam();
  const Outcome& baseline = Baseline(c);
  ASSERT_TRUE(baseline.wentOn) << "the intact tree stopped at " << baseline.stopped << "\n"
                               << baseline.output;
  for (Fault fault : kEveryFault) {
    Outcome run;
    if (*c.path) {
      FaultyAssets assets(c.path, fault, c.original);
      run = Play(c.script);
    } else {
      FaultyAssets intact;
      PutSettingsFile(fault, true);
      run = Play(c.script);
    }
    const std::vector<std::string> added = AddedLines(baseline.output, run.output);
    EXPECT_TRUE(run.wentOn) << FaultName(fault) << ": stopped at " << run.stopped;
    const std::string mismatch = Mismatch(c, fault, added);
    EXPECT_EQ(mismatch, "") << PathOf(c) << " " << FaultName(fault) << ", the lines added:\n"
                            << Indented(added);
  }
}

// A pipe nobody writes to, where any of the files should be: every reader refuses it at once
// (an open of it would wait for ever) and says so like a folder.
TEST(PipeFaults, APipeWhereAFileShouldBeIsRefusedWithoutWaiting) {
  for (const FileCase& c : kCases) {
    const Outcome& baseline = Baseline(c);
    Outcome run;
    if (*c.path) {
      FaultyAssets assets(c.path, Fault::kPipe, c.original);
      run = Play(c.script);
    } else {
      FaultyAssets intact;
      PutSettingsFile(Fault::kPipe, true);
      run = Play(c.script);
    }
    EXPECT_TRUE(run.wentOn) << PathOf(c) << ": stopped at " << run.stopped;
    const std::vector<std::string> added = AddedLines(baseline.output, run.output);
    EXPECT_EQ(Mismatch(c, Fault::kPipe, added), "") << PathOf(c) << ", the lines added:\n"
                                                     << Indented(added);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFile, FileFaults, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<FileCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(EditorLayoutFile, ATableSectionOfAnyColumnCountCannotEndTheGame) {
  // ImGui itself takes the count from the file and crashes on a huge or negative one.
  for (const char* count : {"2000000000", "-7"}) {
    FaultyAssets assets;
    std::FILE* out = std::fopen("Source Files/Assets/imgui.ini", "w");
    ASSERT_NE(out, nullptr);
    std::fprintf(out, "[Table][0x00000001,%s]\nColumn 0 Width=5\n[Window][A]\nPos=1,2\n", count);
    std::fclose(out);
    const Outcome run = Play(kEditor);
    EXPECT_TRUE(run.wentOn) << count << ": stopped at " << run.stopped;
    EXPECT_NE(run.output.find("imgui.ini: 2 lines are not the editor's window settings"),
              std::string::npos)
        << run.output;
  }
}

TEST(WindowSettingsFaults, EachFaultEndsTheStartWithTheSerializersWords) {
  const std::string path = "Source Files/Assets/Json File/windows.json";
  for (Fault fault : {Fault::kDeleted, Fault::kEmptied, Fault::kCutInHalf, Fault::kRandomBytes,
                      Fault::kFolder, Fault::kPipe}) {
    FaultyAssets assets(path, fault);
    testing::internal::CaptureStdout();
    StartResult result = StartResult::kStarted;
    {
      Game game(GameHarness::Options(Backend::kNull));
      result = game.Start();
    }
    const std::string out = testing::internal::GetCapturedStdout();
    // The entry point returns -1 for this result.
    EXPECT_EQ(result, StartResult::kNoSettings) << FaultName(fault);
    const std::vector<std::string> lines = AddedLines("", out);
    ASSERT_GE(lines.size(), 2u) << FaultName(fault) << "\n" << out;
    EXPECT_EQ(lines[0], path) << FaultName(fault);
    if (fault == Fault::kDeleted || fault == Fault::kFolder || fault == Fault::kPipe) {
      EXPECT_EQ(lines.size(), 2u) << out;
      EXPECT_EQ(lines[1], "windowscannot be opened.") << FaultName(fault);
    } else {
      ASSERT_EQ(lines.size(), 3u) << out;
      EXPECT_EQ(lines[1], "Cannot be parsed.") << FaultName(fault);
      EXPECT_EQ(lines[2].rfind(path + ": ", 0), 0u) << FaultName(fault) << ": " << lines[2];
    }
  }
}

}  // namespace
