// The settings file: a changed record comes back as it was written; every broken file reads
// without a crash as the defaults with its good entries kept, in at most one line that names the
// file, with odd bytes escaped. Files live in the test program's own settings folder.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "data/InputNames.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/UserFolders.h"
#include "data/JsonTestFiles.h"

namespace {

/// A record unlike the defaults in every field.
Settings Changed() {
  Settings s;
  s.soundOn = false;
  s.fullScreen = true;
  s.musicVolume = 3;
  s.effectsVolume = 0;
  s.roundsToWin = 5;
  s.bindings[0].keys[kActionJump] = ' ';
  s.bindings[0].pad[kActionJump] = 3;
  s.bindings[1].keys[kActionLeft] = 0x64;  // keypad 4
  s.bindings[1].pad[kActionSpreadThrow] = kPadUnbound;
  // Animals and controls are numbers in the record and names in the file: animal 2 is Sheep,
  // animal 3 is Tiger, and control 3 is Hard.
  s.lastAnimals[0] = 2;
  s.lastAnimals[1] = 3;
  s.lastControls[1] = 3;
  s.lastLevel = 4;
  return s;
}

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

class SettingsFileTest : public testing::Test {
 protected:
  // Each test starts without a settings file, which the test of a missing file relies on. A failed
  // ASSERT here keeps the test body from running.
  void SetUp() override {
    folder = UserConfigFolder();
    ASSERT_TRUE(EnsureFolder(folder));
    path = folder + "/settings.json";
    std::remove(path.c_str());
  }
  // One test leaves a folder at path and others leave a file or nothing, so both calls are made
  // and their failures ignored.
  void TearDown() override {
    std::remove(path.c_str());
    rmdir(path.c_str());
  }

  /// Reads text as the file's content; the printed output goes to out.
  SettingsRead ReadText(const std::string& text, Settings& settings, std::string& out) {
    {
      // The inner block closes the stream, so the whole text is in the file before it is read.
      std::ofstream file(path, std::ios::binary | std::ios::trunc);
      file << text;
    }
    testing::internal::CaptureStdout();
    const SettingsRead read = ReadSettingsFile(path, settings);
    out = testing::internal::GetCapturedStdout();
    return read;
  }

  std::string folder;
  std::string path;
};

TEST_F(SettingsFileTest, AChangedRecordComesBackAsWrittenInReadableNames) {
  // The fixture builds the path by hand; this ties it to the one SettingsFilePath gives.
  EXPECT_EQ(SettingsFilePath(), path);
  const Settings written = Changed();
  testing::internal::CaptureStdout();
  ASSERT_TRUE(WriteSettingsFile(path, written));
  Settings read;
  read.musicVolume = 7;  // whatever the record held before is replaced
  const SettingsRead result = ReadSettingsFile(path, read);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_TRUE(result.found && result.parsed && result.fullScreenGiven);
  EXPECT_EQ(result.refused, 0);
  // Records are compared through SettingsText, the same text the file holds, which the next check
  // shows byte for byte.
  EXPECT_EQ(SettingsText(read), SettingsText(written));
  EXPECT_EQ(Slurp(path), SettingsText(written));
  // Without a difference from the defaults, a read that ignored the file's entries would pass as
  // well.
  EXPECT_NE(SettingsText(written), SettingsText(Settings{}));

  const std::string text = Slurp(path);
  for (const char* piece : {"\"sound\": false", "\"jump\": {", "\"key\": \"Space\"", "\"pad\": \"Y\"",
                            "\"key\": \"Keypad4\"", "\"pad\": \"None\"", "\"pad\": \"RightTrigger\"",
                            "\"lastAnimals\": [", "\"Sheep\"", "\"Tiger\"", "\"Hard\"",
                            "\"lastLevel\": 4"}) {
    EXPECT_NE(text.find(piece), std::string::npos) << piece << "\n" << text;
  }
  EXPECT_EQ(access((path + ".saving").c_str(), F_OK), -1) << "no temporary file is left";
}

TEST_F(SettingsFileTest, AMissingFileGivesTheDefaultsSilently) {
  // Starts from changed values, so only a read that resets the record can give the defaults.
  Settings read = Changed();
  testing::internal::CaptureStdout();
  const SettingsRead result = ReadSettingsFile(path, read);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_FALSE(result.found);
  EXPECT_EQ(SettingsText(read), SettingsText(Settings{}));
}

TEST_F(SettingsFileTest, EveryNameReadsBackAsItsKeyOrPadInput) {
  int keys = 0;
  for (int vk = 0; vk < 256; ++vk) {
    const char* name = KeyName(static_cast<std::uint8_t>(vk));
    if (!name) continue;
    ++keys;
    std::uint8_t back = 0xFF;
    EXPECT_TRUE(KeyFromName(name, back)) << name;
    EXPECT_EQ(back, vk) << name;
  }
  // Keeps the loop from passing by finding no names at all.
  EXPECT_GT(keys, 90);
  for (std::int32_t input = -1; input < 200; ++input) {
    const char* name = PadInputName(input);
    if (!name) continue;
    // -7 lies outside the tested inputs, so a reader that returned true without storing a value
    // would be noticed.
    std::int32_t back = -7;
    EXPECT_TRUE(PadInputFromName(name, back)) << name;
    EXPECT_EQ(back, input) << name;
  }
  std::uint8_t vk = 0;
  // Names are matched without regard to case, but otherwise whole: a trailing space or a second
  // letter is refused.
  EXPECT_TRUE(KeyFromName("space", vk));
  EXPECT_EQ(vk, ' ');
  EXPECT_TRUE(KeyFromName("w", vk));
  EXPECT_EQ(vk, 'W');
  for (const char* no : {"", "Banana", "AB", "!", "Space ", "F13"}) {
    EXPECT_FALSE(KeyFromName(no, vk)) << no;
  }
}

// One broken text and what reading it has to give. expected is run on a record of defaults, so it
// sets only the entries that survive; what labels the case in failure messages.
struct BrokenCase {
  const char* what;
  std::string text;
  /// Lines the read prints: 0 or 1.
  int lines;
  /// Pieces the line holds.
  std::vector<std::string> pieces;
  /// The defaults with what the file gives well.
  std::function<void(Settings&)> expected;
};

// Nested(2) gives {"controls": [[]], "unknown": [[]], "musicVolume": 6}. The depth sits once under
// a known key and once under an unknown one, and the good entry comes last, so it is reached only
// if the reader gets past both.
std::string Nested(int depth) {
  return "{\"controls\": " + std::string(depth, '[') + std::string(depth, ']') +
         ", \"unknown\": " + std::string(depth, '[') + std::string(depth, ']') +
         ", \"musicVolume\": 6}";
}

// NestedObjects(2) gives {"future": {"a": {"a": 1}}, "effectsVolume": 2}. A reader that called
// itself for each level could run out of stack at the depth used below.
std::string NestedObjects(int depth) {
  std::string text;
  for (int i = 0; i < depth; ++i) text += "{\"a\": ";
  text += "1";
  for (int i = 0; i < depth; ++i) text += "}";
  return "{\"future\": " + text + ", \"effectsVolume\": 2}";
}

TEST_F(SettingsFileTest, BrokenFilesGiveTheDefaultsTheirGoodEntriesAndOneLine) {
  const std::string whole = SettingsText(Changed());
  auto none = [](Settings&) {};
  // A text that is not JSON, or not an object, gives pure defaults. Otherwise each entry is judged
  // alone: good ones are kept, unknown keys pass quietly, and the bad ones share one line that
  // names up to three and counts the rest. The "wrong types" case has seven bad entries, so its
  // line names three and adds "and 4 more".
  const BrokenCase cases[] = {
      {"empty", "", 1, {"is not JSON", "using the default settings"}, none},
      {"cut in half", whole.substr(0, whole.size() / 2), 1, {"is not JSON"}, none},
      {"cut after the last brace", whole.substr(0, whole.size() - 2), 1, {"is not JSON"}, none},
      {"an array", "[1, 2]", 1, {"holds an array, not an object"}, none},
      {"a number", "42", 1, {"holds 42"}, none},
      {"a string", "\"sound\"", 1, {"holds \"sound\""}, none},
      {"null", "null", 1, {"holds null"}, none},
      {"not UTF-8", "{\"lastAnimals\": [\"Sh\xff\xfe\", null]}", 1, {"is not JSON"}, none},
      {"wrong types",
       "{\"sound\": 1, \"fullScreen\": \"yes\", \"musicVolume\": \"5\", \"effectsVolume\": 3,"
       " \"roundsToWin\": true, \"controls\": [], \"lastAnimals\": {}, \"lastLevel\": 2.5}",
       1,
       {"\"sound\" is 1, not true or false", "\"fullScreen\" is \"yes\"",
        "\"musicVolume\" is \"5\", not a whole number from 0 to 10", "and 4 more",
        "those settings keep their defaults"},
       [](Settings& s) { s.effectsVolume = 3; }},
      {"unknown keys are skipped quietly",
       "{\"futureOption\": {\"a\": [1, 2]}, \"musicVolume\": 4, \"controls\": {\"player3\": {},"
       " \"player1\": {\"dance\": {\"key\": \"Q\"}, \"jump\": {\"key\": \"E\", \"rumble\": 1}}}}",
       0,
       {},
       [](Settings& s) {
         // dance and rumble are unknown and skipped, and the pad missing from jump leaves that
         // button at its default.
         s.musicVolume = 4;
         s.bindings[0].keys[kActionJump] = 'E';
       }},
      {"out of range",
       "{\"musicVolume\": 11, \"effectsVolume\": -1, \"roundsToWin\": 2, \"lastLevel\": 5,"
       " \"sound\": false}",
       1,
       {"\"musicVolume\" is 11", "\"effectsVolume\" is -1", "\"roundsToWin\" is 2, not 1, 3 or 5",
        "and 1 more"},
       [](Settings& s) { s.soundOn = false; }},
      {"huge numbers",
       "{\"musicVolume\": 1e300, \"roundsToWin\": 18446744073709551615,"
       " \"lastLevel\": -9223372036854775808, \"effectsVolume\": 99999999999}",
       1,
       {"\"musicVolume\" is 1e+300", "\"effectsVolume\" is 99999999999",
        "\"roundsToWin\" is 18446744073709551615", "and 1 more"},
       none},
      {"a number too big for JSON", "{\"musicVolume\": 1e999}", 1, {"is not JSON"}, none},
      {"names that are no key or button",
       "{\"controls\": {\"player1\": {\"jump\": {\"key\": \"Banana\", \"pad\": \"Z\"},"
       " \"left\": {\"key\": 999}, \"right\": {\"key\": 65}, \"down\": {\"key\": 7},"
       " \"spreadThrow\": \"T\"}, \"player2\": {\"jump\": {\"key\": \"space\", \"pad\": \"righttrigger\"}}},"
       " \"lastControls\": [\"hard\", \"Robot\"], \"lastAnimals\": [\"tiger\", 3]}",
       1,
       {"\"controls.player1.left.key\" is 999, not a key name",
        "\"controls.player1.down.key\" is 7", "\"controls.player1.jump.key\" is \"Banana\"",
        "and 4 more"},
       [](Settings& s) {
         // A number is accepted as a key code too: 65 is A, while 999 and 7 are refused.
         s.bindings[0].keys[kActionRight] = 'A';
         s.bindings[1].keys[kActionJump] = ' ';
         s.bindings[1].pad[kActionJump] = kPadRightTrigger;
         // The two places of each array are judged apart: hard and tiger count although Robot and
         // 3 beside them are refused.
         s.lastControls[0] = 3;
         s.lastAnimals[0] = 3;
       }},
      {"control bytes in strings",
       "{\"controls\": {\"player2\": {\"jump\": {\"key\": \"\\u001b[31mred\"}}},"
       " \"lastAnimals\": [\"\\u0007bell\\\\\", \"Sheep\"]}",
       1,
       {"\"controls.player2.jump.key\" is \"\\x1b[31mred\"", "\"lastAnimals[0]\" is \"\\x07bell\\x5c\""},
       [](Settings& s) { s.lastAnimals[1] = 2; }},
      {"a zero byte inside a name", "{\"lastAnimals\": [\"Sheep\\u0000Tiger\", null]}", 1,
       {"\"lastAnimals[0]\" is \"Sheep\\x00Tiger\""}, none},
      {"a long string is cut short in the line",
       "{\"lastAnimals\": [\"" + std::string(5000, 'x') + "\", null]}", 1,
       {"\"lastAnimals[0]\" is \"xxxxxxxxxxxxxxxxxxxxxxxx...\""}, none},
      {"wrong array lengths", "{\"lastAnimals\": [\"Sheep\"], \"lastControls\": [\"Easy\", \"Easy\", \"Easy\"]}",
       1, {"\"lastAnimals\" is an array, not an array of two", "\"lastControls\" is an array"},
       none},
      {"deep arrays", Nested(200000), 1, {"\"controls\" is an array, not an object"},
       [](Settings& s) { s.musicVolume = 6; }},
      {"deep objects", NestedObjects(100000), 0, {}, [](Settings& s) { s.effectsVolume = 2; }},
      {"a key given twice: the first counts", "{\"musicVolume\": 2, \"musicVolume\": 9}", 0, {},
       [](Settings& s) { s.musicVolume = 2; }},
  };
  for (const BrokenCase& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from changed values exposes an entry that is neither read nor reset.
    Settings read = Changed();
    std::string out;
    const SettingsRead result = ReadText(c.text, read, out);
    EXPECT_TRUE(result.found);
    // Built from the defaults, not from the record passed in, since the defaults are what a
    // refused entry falls back to.
    Settings expected;
    c.expected(expected);
    EXPECT_EQ(SettingsText(read), SettingsText(expected));
    EXPECT_EQ(json_test::Lines(out), c.lines) << out;
    if (c.lines > 0) {
      // The line has to start with the file's path; rfind from 0 matches only there.
      EXPECT_EQ(out.rfind(path + ": ", 0), 0u) << out;
    }
    for (const std::string& piece : c.pieces) {
      EXPECT_NE(out.find(piece), std::string::npos) << piece << "\n" << out;
    }
    // Only printable ASCII and the newline may be printed, so a byte like 0x1b has to appear as
    // the four characters \x1b and cannot act on a terminal.
    for (char byte : out) {
      const unsigned char b = static_cast<unsigned char>(byte);
      EXPECT_TRUE(b == '\n' || (b >= 0x20 && b < 0x7f)) << "a raw byte " << int(b) << " in " << out;
    }
  }
}

TEST_F(SettingsFileTest, AFolderInTheFilesPlaceIsOneLineForReadingAndOneForWriting) {
  // A folder at path can be neither read as a file nor replaced by renaming a file over it, so
  // both directions fail at a known step.
  ASSERT_EQ(mkdir(path.c_str(), 0700), 0);
  Settings read = Changed();
  testing::internal::CaptureStdout();
  ReadSettingsFile(path, read);
  std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, path + ": is a folder, not a file; using the default settings\n");
  EXPECT_EQ(SettingsText(read), SettingsText(Settings{}));

  testing::internal::CaptureStdout();
  EXPECT_FALSE(WriteSettingsFile(path, Changed()));
  out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(json_test::Lines(out), 1) << out;
  // Shows that the write got as far as the rename before it failed; the text after this prefix is
  // not compared.
  EXPECT_EQ(out.rfind(path + ": the settings could not be saved (renaming failed", 0), 0u) << out;
  EXPECT_EQ(access((path + ".saving").c_str(), F_OK), -1) << "no temporary file is left";
}

TEST_F(SettingsFileTest, AFolderThatCannotBeMadeIsOneLineAndNoFile) {
  // An ordinary file where a folder is needed makes creating blocker/deeper fail even for a user
  // with all rights.
  const std::string blocker = folder + "/blocker";
  { std::ofstream(blocker) << "a file, not a folder"; }
  testing::internal::CaptureStdout();
  EXPECT_FALSE(WriteSettingsFile(blocker + "/deeper/settings.json", Changed()));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(json_test::Lines(out), 1) << out;
  EXPECT_NE(out.find(blocker), std::string::npos) << out;
  // TearDown clears only path, so this file is removed here.
  std::remove(blocker.c_str());
}

}  // namespace
