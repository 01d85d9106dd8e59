// The player's settings in the whole game on the null back end: what one run changes (the full
// screen, volumes and rounds as any page sets them, the animals, who plays, the arena) is
// written at once and is there when the next run starts; a broken file costs one line, gives the
// defaults and stays as it is until a setting changes; the harness's usual games neither read
// nor write the file.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "GameFlow.h"
#include "data/InputNames.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/UserFolders.h"
#include "platform/KeyMap.h"

namespace {

using namespace flow;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void Spill(const std::string& path, const std::string& text) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << text;
}

/// Lines of out that name path.
int LinesNaming(const std::string& out, const std::string& path) {
  int n = 0;
  std::istringstream lines(out);
  for (std::string line; std::getline(lines, line);) n += line.find(path) != std::string::npos;
  return n;
}

/// The window system's mode: true in full screen.
bool FullScreen(GameHarness& h) {
  SendInt mode(MSG_GET_SCREEN_MODE, -1);
  h.engine().SendToSystem("Windows", &mode);
  return mode.value == 0;
}

void ToCharacterSelect(GameHarness& h) {
  SendBool toMenu(MSG_GOTO_MAIN_MENU, true);
  h.engine().SendToSystem("GameStateManager", &toMenu);
  h.Step(3);
  Message toSelect(MSG_GOTO_CHARACTER_SELECT);
  h.engine().SendToSystem("GameStateManager", &toSelect);
  h.Step(3);
  ASSERT_EQ(States(h).state, STATE_CHARACTER_SELECT);
}

/// Held past the browse gate so it counts, let go, and the gate waited out again.
void Browse(GameHarness& h, int key) {
  h.PressKey(key);
  h.Step(20);
  h.ReleaseKey(key);
  h.Step(45);
}

class KeptSettings : public testing::Test {
 protected:
  void SetUp() override {
    path = SettingsFilePath();
    std::remove(path.c_str());
  }
  void TearDown() override {
    game.reset();
    std::remove(path.c_str());
    rmdir(path.c_str());
  }

  /// A game that reads and writes the settings file, as the real one does.
  GameHarness& Start() {
    GameOptions options = GameHarness::Options(Backend::kNull);
    options.persistentSettings = true;
    game.reset();
    game = std::make_unique<GameHarness>(options);
    return *game;
  }

  std::string path;
  std::unique_ptr<GameHarness> game;
};

TEST_F(KeptSettings, WhatOneRunChoosesIsThereInTheNext) {
  {
    GameHarness& h = Start();
    h.Step(3);
    EXPECT_FALSE(FullScreen(h));
    EXPECT_EQ(access(path.c_str(), F_OK), -1) << "nothing changed, nothing written";

    // F11, and what the options and controls pages set, are written by the next frame.
    h.TapKey(VK_F11);
    h.Step(2);
    ASSERT_TRUE(FullScreen(h));
    EXPECT_TRUE(CurrentSettings().fullScreen);
    Settings& settings = CurrentSettings();
    settings.musicVolume = 3;
    settings.effectsVolume = 7;
    settings.roundsToWin = 5;
    settings.soundOn = false;
    settings.bindings[0].keys[kActionJump] = 'E';
    settings.bindings[1].pad[kActionDown] = 4;
    h.Step();
    Settings onDisk;
    ReadSettingsFile(path, onDisk);
    EXPECT_EQ(SettingsText(onDisk), SettingsText(CurrentSettings()));

    // Player 1 takes the Sheep (two on), player 2 the Monkey played by the computer at Normal.
    ToCharacterSelect(h);
    Browse(h, 'A');
    Browse(h, 'A');
    Browse(h, VK_LEFT);
    h.TapKey('P');
    h.Step(30);
    h.TapKey('P');
    h.Step(30);
    ASSERT_EQ(States(h).p2Control, CONTROL_CPU_NORMAL);
    h.TapKey(VK_SPACE);
    h.Step(60);
    h.TapKey(VK_RETURN);
    ASSERT_GE(StepUntil(h, [&] { return States(h).state == STATE_LEVEL_SELECT; }, 60), 0);
    h.Step(40);
    // Level 3: the first column of the second row.
    h.TapKey(VK_DOWN);
    h.Step(30);
    h.PressKey(VK_RETURN);
    ASSERT_GE(StepUntil(h, [&] { return States(h).gridPressed != 0; }, 60), 0);
    h.ReleaseKey(VK_RETURN);
    ASSERT_GE(StepUntil(h, [&] { return States(h).state == STATE_MATCH; }, 60), 0);
    ASSERT_EQ(CurrentGameFlags().selectedLevel, 3);
    h.Step();
  }
  game.reset();

  const std::string text = Slurp(path);
  for (const char* piece : {"\"fullScreen\": true", "\"musicVolume\": 3", "\"roundsToWin\": 5",
                            "\"key\": \"E\"", "\"pad\": \"DPadUp\"", "\"Sheep\"", "\"Monkey\"",
                            "\"Normal\"", "\"lastLevel\": 3"}) {
    EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
  }

  GameHarness& h = Start();
  const Settings& settings = CurrentSettings();
  EXPECT_TRUE(settings.fullScreen);
  EXPECT_TRUE(FullScreen(h)) << "the window starts as it was left, over the windows file";
  EXPECT_FALSE(settings.soundOn);
  EXPECT_EQ(settings.musicVolume, 3);
  EXPECT_EQ(settings.effectsVolume, 7);
  EXPECT_EQ(settings.roundsToWin, 5);
  EXPECT_EQ(settings.bindings[0].keys[kActionJump], 'E');
  EXPECT_EQ(settings.bindings[1].pad[kActionDown], 4);
  EXPECT_EQ(settings.lastAnimals[0], 2);
  EXPECT_EQ(settings.lastAnimals[1], 1);
  EXPECT_EQ(settings.lastLevel, 3);
  EXPECT_EQ(States(h).p2Control, CONTROL_CPU_NORMAL) << "the computer still plays player 2";
  EXPECT_EQ(States(h).p1Control, CONTROL_PERSON);

  ToCharacterSelect(h);
  h.Step(2);
  EXPECT_EQ(States(h).p1Cursor, 2);
  EXPECT_EQ(States(h).p2Cursor, 1);
  EXPECT_EQ(FrameOf(Named(h, "P1Select")), 2) << "the Sheep shows";
  EXPECT_EQ(FrameOf(Named(h, "P2Select")), 1) << "the Monkey shows";
  h.TapKey(VK_SPACE);
  h.Step(60);
  h.TapKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return States(h).state == STATE_LEVEL_SELECT; }, 60), 0);
  h.Step(40);
  EXPECT_EQ(States(h).gridRow, 1);
  EXPECT_EQ(States(h).gridColumn, 0);
  EXPECT_EQ(FrameOf(States(h).levelGrid[1].Live(0)), 1) << "the last arena is highlighted";
  h.PressKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return States(h).gridPressed != 0; }, 60), 0);
  h.ReleaseKey(VK_RETURN);
  ASSERT_GE(StepUntil(h, [&] { return States(h).state == STATE_MATCH; }, 60), 0);
  EXPECT_EQ(CurrentGameFlags().selectedLevel, 3);
  EXPECT_EQ(Players(h)[0]->name, "Sheep");
  EXPECT_EQ(Players(h)[1]->name, "Monkey");
}

TEST_F(KeptSettings, ABrokenFileIsOneLineAndTheDefaultsAndStaysUntilASettingChanges) {
  ASSERT_TRUE(EnsureFolder(UserConfigFolder()));
  const std::string broken = "{\"musicVolume\": 4, \"sound\": fals";
  Spill(path, broken);

  testing::internal::CaptureStdout();
  GameHarness& h = Start();
  h.Step(120);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(LinesNaming(out, path), 1) << out;
  EXPECT_NE(out.find(path + ": is not JSON"), std::string::npos) << out;
  EXPECT_EQ(SettingsText(CurrentSettings()), SettingsText(Settings{}));
  EXPECT_EQ(Slurp(path), broken) << "read, not replaced";

  testing::internal::CaptureStdout();
  CurrentSettings().effectsVolume = 6;
  h.Step(10);
  EXPECT_EQ(LinesNaming(testing::internal::GetCapturedStdout(), path), 0);
  Settings onDisk;
  testing::internal::CaptureStdout();
  const SettingsRead read = ReadSettingsFile(path, onDisk);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(read.parsed);
  EXPECT_EQ(onDisk.effectsVolume, 6);
  EXPECT_EQ(onDisk.musicVolume, kMaxVolume) << "the broken file's values are gone with it";
}

TEST_F(KeptSettings, AFileThatCannotBeWrittenCostsOneLinePerChangeAndTheGameGoesOn) {
  ASSERT_TRUE(EnsureFolder(path));  // a folder where the file should be
  testing::internal::CaptureStdout();
  GameHarness& h = Start();
  h.Step(3);
  CurrentSettings().musicVolume = 1;
  h.Step(60);
  CurrentSettings().musicVolume = 2;
  h.Step(60);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(LinesNaming(out, path), 3) << "one for reading, one for each change\n" << out;
  EXPECT_NE(out.find(path + ": the settings could not be saved"), std::string::npos) << out;
  EXPECT_EQ(CurrentSettings().musicVolume, 2);
  EXPECT_TRUE(h.engine().running);
}

TEST_F(KeptSettings, TheHarnessesUsualGamesNeitherReadNorWriteTheFile) {
  ASSERT_TRUE(EnsureFolder(UserConfigFolder()));
  const std::string kept = "{\"musicVolume\": 2, \"lastLevel\": 4}";
  Spill(path, kept);
  GameHarness h{Backend::kNull};
  EXPECT_EQ(CurrentSettings().musicVolume, kMaxVolume);
  CurrentSettings().musicVolume = 5;
  h.TapKey(VK_F11);
  h.Step(5);
  EXPECT_TRUE(CurrentSettings().fullScreen) << "the record still follows the window";
  Message toggle(MSG_TOGGLE_FULLSCREEN);  // as the options page's switch asks
  h.engine().SendToSystem("Windows", &toggle);
  h.Step();
  EXPECT_FALSE(CurrentSettings().fullScreen);
  EXPECT_EQ(Slurp(path), kept);
}

TEST(KeyNames, EveryKeyTheKeyboardProducesHasAName) {
  for (int s = SDL_SCANCODE_UNKNOWN + 1; s < SDL_NUM_SCANCODES; ++s) {
    const std::uint8_t vk = ScancodeToVirtualKey(static_cast<SDL_Scancode>(s));
    if (vk == 0) continue;
    EXPECT_NE(KeyName(vk), nullptr) << "scancode " << s << ", key code " << int(vk);
  }
}

}  // namespace
