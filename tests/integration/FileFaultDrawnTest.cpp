// The files only a window reads, and the GL side of the textures and the font, each in turn
// deleted, emptied, cut in half, replaced by random bytes and replaced by a folder in a private
// copy of the asset tree: the game says so in the lines expected and goes on drawing through the
// main menu into a match. Lines are what a run prints beyond the same run on the intact tree.
// The shaders are three programs read by one reader: the sprites' fragment shader stands for
// them. The headless side is tests/game/FileFaultTest.cpp.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "graphics/Graphics.h"
#include "support/FaultyAssets.h"
#include "support/GameHarness.h"

namespace {

// A small window: the frames only have to be drawn, not looked at closely.
const char* const kSmallWindow =
    R"({"Width": 480, "Height": 270, "Windows Title": "Faults", "Screen Mode": 0,
        "Anti-aliasing": 0})";

struct Outcome {
  bool drew = false;
  bool wentOn = false;
  std::string output;
};

void Send(GameHarness& h, Message&& message) {
  h.engine().SendToSystem("GameStateManager", &message);
}

Outcome Play() {
  Outcome run;
  testing::internal::CaptureStdout();
  testing::internal::CaptureStderr();
  {
    GameHarness h(GameHarness::Options(Backend::kWindow, kSmallWindow));
    auto* states = dynamic_cast<GameStateManager*>(h.FindSystem("GameStateManager"));
    auto* graphics = dynamic_cast<Graphics*>(h.FindSystem("Graphics"));
    // The opening and the main menu, then straight into a match: the other screens are read by
    // the same readers as the headless runs check.
    h.Step(3);
    Send(h, SendBool(MSG_GOTO_MAIN_MENU, true));
    h.Step(3);
    const bool menus = states->state == STATE_MAIN_MENU;
    states->p1Cursor = 0;  // the rooster, whose sprite is the texture under test
    states->p2Cursor = 3;
    states->p1Control = CONTROL_CPU_HARD;
    states->p2Control = CONTROL_CPU_HARD;
    Send(h, SendInt(MSG_CHANGE_STATE, 1));
    h.Step(5);
    run.drew = graphics && graphics->HasContext() && !h.CaptureFrame().rgba.empty();
    run.wentOn = menus && states->state == STATE_MATCH && h.engine().running;
  }
  run.output = testing::internal::GetCapturedStdout();
  run.output += testing::internal::GetCapturedStderr();
  return run;
}

const Outcome& Baseline() {
  static std::optional<Outcome> run;
  if (!run) {
    FaultyAssets intact;
    run = Play();
  }
  return *run;
}

std::string Indented(const std::vector<std::string>& lines) {
  std::string out;
  for (const std::string& line : lines) out += "  " + line + "\n";
  return out;
}

struct DrawnCase {
  const char* name;
  const char* path;
  /// The lines expected; "*" stands for the reason or the log, whatever it says.
  std::vector<std::vector<std::string>> (*expected)(const std::string& path, Fault fault);
};

/// line matches pattern, where a "*" in the pattern stands for any text.
bool Matches(const std::string& line, const std::string& pattern) {
  const std::size_t star = pattern.find('*');
  if (star == std::string::npos) return line == pattern;
  const std::string head = pattern.substr(0, star);
  const std::string tail = pattern.substr(star + 1);
  return line.size() >= head.size() + tail.size() && line.compare(0, head.size(), head) == 0 &&
         line.compare(line.size() - tail.size(), tail.size(), tail) == 0;
}

std::vector<std::vector<std::string>> TextureLines(const std::string& path, Fault) {
  return {{"Texture \"" + path + "\" cannot be loaded (*); the sprite is drawn without it."}};
}

std::vector<std::vector<std::string>> FontLines(const std::string& path, Fault fault) {
  // Cut in half the face still opens, and the glyphs the game makes (the first 128) lie in the
  // first half: nothing is missing. Were some of them cut off, one line would say so for all.
  if (fault == Fault::kCutInHalf) {
    return {{}, {"ERROR::FREETYTPE: Failed to load Glyph (* in \"" + path + "\", codes*"}};
  }
  return {{"ERROR::FREETYPE: Failed to load font \"" + path + "\""}};
}

std::vector<std::vector<std::string>> ShaderLines(const std::string& path, Fault fault) {
  // The game's two shader logs keep their form, "<head> : \n <body>": two lines each.
  const std::vector<std::string> unlinked = {
      "Link log : ", " fragment shader \"" + path + "\" missing; the program is not linked"};
  std::vector<std::string> first;
  if (fault == Fault::kDeleted) {
    first = {"Shader file \"" + path + "\" cannot be opened."};
  } else if (fault == Fault::kFolder) {
    first = {"Shader file \"" + path + "\" is a folder, not a file."};
  } else {
    first = {"Compile log for " + path + " :  ", " *"};
  }
  first.insert(first.end(), unlinked.begin(), unlinked.end());
  return {first};
}

const DrawnCase kCases[] = {
    {"Texture", "Source Files/Assets/Textures/Characters/Rooster.png", TextureLines},
    {"Font", "Source Files/Assets/font/OCRAEXT.TTF", FontLines},
    {"Shader", "Source Files/shaders/basic.fs", ShaderLines},
};

void PrintTo(const DrawnCase& c, std::ostream* out) { *out << c.path; }

class FileFaultsDrawn : public testing::TestWithParam<DrawnCase> {};

TEST_P(FileFaultsDrawn, EachFaultIsNamedAndTheGameDrawsOn) {
  const DrawnCase& c = GetParam();
  const Outcome& baseline = Baseline();
  if (!baseline.drew) GTEST_SKIP() << "no OpenGL context under this display";
  ASSERT_TRUE(baseline.wentOn) << baseline.output;
  for (Fault fault : kEveryFault) {
    Outcome run;
    {
      FaultyAssets assets(c.path, fault);
      run = Play();
    }
    EXPECT_TRUE(run.wentOn) << FaultName(fault);
    EXPECT_TRUE(run.drew) << FaultName(fault);
    const std::vector<std::string> added = AddedLines(baseline.output, run.output);
    bool matched = false;
    for (const std::vector<std::string>& lines : c.expected(c.path, fault)) {
      bool all = lines.size() == added.size();
      for (std::size_t i = 0; all && i < lines.size(); ++i) all = Matches(added[i], lines[i]);
      matched = matched || all;
    }
    EXPECT_TRUE(matched) << c.path << " " << FaultName(fault) << ", the lines added:\n"
                         << Indented(added);
  }
}

INSTANTIATE_TEST_SUITE_P(EveryWindowFile, FileFaultsDrawn, testing::ValuesIn(kCases),
                         [](const testing::TestParamInfo<DrawnCase>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
