// The "windows" settings as the game reads them, made into the real window system.
#include "game/WindowSettingsReader.h"

#include <gtest/gtest.h>

#include <string>

#include "data/JsonSerializer.h"
#include "platform/WindowsSystem.h"
#include "support/WindowTestbed.h"

namespace {
// Feeds JSON text through the settings reader and builds a window testbed from the result, then
// compares both with a table of expected values. Each row starts afresh with its own parse and
// testbed. Four values are checked on the window side, but anti-aliasing only on the settings
// read.
WindowSettings SettingsFrom(const char* text) {
  JsonSerializer serializer;
  serializer.document.Parse(text);
  return ReadWindowSettings(serializer);
}
}  // namespace

TEST(WindowSettingsTest, MissingOrMistypedSettingsPrintOneLineEachAndUseTheDefaults) {
  struct Case {
    const char* settings;
    int width;
    int height;
    const char* title;
    int windowed;
    int antiAliasing;
    // Newlines expected on standard output, one per refused setting: a text width and a numeric
    // title give 2.
    int lines;
  };
  // An array in place of an object counts as all five settings missing. Zero anti-aliasing is a
  // valid value and prints nothing, while -2 and 64 fall back to the default.
  const Case cases[] = {
      {"{}", 1280, 720, "Critter Arena", 1, kDefaultAntiAliasing, 5},
      {"[1, 2]", 1280, 720, "Critter Arena", 1, kDefaultAntiAliasing, 5},
      {R"({"Width": "wide", "Height": 600, "Windows Title": 7, "Screen Mode": 0,
           "Anti-aliasing": 4})",
       1280, 600, "Critter Arena", 1, 4, 2},
      {R"({"Width": -5, "Height": 100000, "Windows Title": "Small", "Screen Mode": 0,
           "Anti-aliasing": 0})",
       1280, 720, "Small", 1, 0, 2},
      {R"({"Width": 800, "Height": 600, "Windows Title": "Ok", "Screen Mode": 0.5,
           "Anti-aliasing": 8})",
       800, 600, "Ok", 1, 8, 1},
      {R"({"Width": 800, "Height": 600, "Windows Title": "Ok", "Screen Mode": 0,
           "Anti-aliasing": "many"})",
       800, 600, "Ok", 1, kDefaultAntiAliasing, 1},
      {R"({"Width": 800, "Height": 600, "Windows Title": "Ok", "Screen Mode": 0,
           "Anti-aliasing": -2})",
       800, 600, "Ok", 1, kDefaultAntiAliasing, 1},
      {R"({"Width": 800, "Height": 600, "Windows Title": "Ok", "Screen Mode": 0,
           "Anti-aliasing": 64})",
       800, 600, "Ok", 1, kDefaultAntiAliasing, 1},
  };
  for (const Case& c : cases) {
    // Capture spans both the reading and the window set-up, so an extra line from either breaks
    // the count.
    testing::internal::CaptureStdout();
    const WindowSettings settings = SettingsFrom(c.settings);
    WindowTestbed bed(settings);
    const std::string output = testing::internal::GetCapturedStdout();
    int lines = 0;
    // The comparison adds 1 for a newline and 0 otherwise.
    for (char ch : output) lines += ch == '\n';
    EXPECT_EQ(lines, c.lines) << c.settings << "\n" << output;
    EXPECT_EQ(CurrentWindowState().clientWidth, c.width) << c.settings;
    EXPECT_EQ(CurrentWindowState().clientHeight, c.height) << c.settings;
    EXPECT_EQ(bed.windows->windowTitle, c.title) << c.settings;
    EXPECT_EQ(bed.windows->windowed, c.windowed) << c.settings;
    EXPECT_EQ(settings.antiAliasing, c.antiAliasing) << c.settings;
  }
}

