/*
 * Checks how ReadSpawnFile turns an "OBJECTS" array into a table of spawn points indexed by level.
 * Read puts JSON text into a temporary file, runs the reader on it and returns what was printed,
 * so a test can check both the table and the messages. The last test reads the game's own file
 * instead.
 */
#include "data/SpawnPositions.h"

#include <gtest/gtest.h>

#include "data/JsonSerializer.h"
#include "data/JsonTestFiles.h"

using json_test::Lines;
using json_test::TempJsonFile;

namespace {
// The table is handed on as it is, not cleared, so a caller can read into the same one twice.
// Googletest allows one stdout capture at a time, which is why the capture ends before this
// returns.
std::string Read(const std::string& text, SpawnTable& table, bool* ok = nullptr) {
  TempJsonFile file("objtest_spawn", text);
  JsonSerializer serializer;
  testing::internal::CaptureStdout();
  const bool read = ReadSpawnFile(serializer, file.name, table);
  if (ok) *ok = read;
  return testing::internal::GetCapturedStdout();
}
}  // namespace

TEST(SpawnPositionsTest, EachEntryFilesBothPointsUnderItsLevel) {
  SpawnTable table;
  Read(R"({"OBJECTS": [
      {"Level": 0, "P1SpawnPos": [-5, 1, 0], "P2SpawnPos": [5, 1, 0]},
      {"Level": 1, "P1SpawnPos": [-6.5, 2, 0], "P2SpawnPos": [6.5, 2, 0]}]})",
       table);
  ASSERT_EQ(table.size(), 2u);
  // The first player's point comes first and the second player's after it, so the index within a
  // level tells them apart.
  EXPECT_EQ(table[0], (std::vector<Vec3>{{-5, 1, 0}, {5, 1, 0}}));
  EXPECT_EQ(table[1], (std::vector<Vec3>{{-6.5f, 2, 0}, {6.5f, 2, 0}}));
}

TEST(SpawnPositionsTest, ReadingAgainKeepsTheFirstPointsInFront) {
  const std::string text = R"({"OBJECTS": [
      {"Level": 0, "P1SpawnPos": [-5, 1, 0], "P2SpawnPos": [5, 1, 0]},
      {"Level": 1, "P1SpawnPos": [-6, 2, 0], "P2SpawnPos": [6, 2, 0]}]})";
  SpawnTable table;
  Read(text, table);
  Read(text, table);
  // Each read adds as many slots as the file has entries, so two entries read twice give four. The
  // levels are still 0 and 1, so the second read's points land behind the first ones and slots 2
  // and 3 stay empty.
  ASSERT_EQ(table.size(), 4u);
  ASSERT_EQ(table[0].size(), 4u);
  EXPECT_EQ(table[0][0], (Vec3{-5, 1, 0}));
  EXPECT_EQ(table[0][1], (Vec3{5, 1, 0}));
  EXPECT_EQ(table[1][0], (Vec3{-6, 2, 0}));
  EXPECT_TRUE(table[2].empty());
  EXPECT_TRUE(table[3].empty());
}

TEST(SpawnPositionsTest, BadEntriesAreSkippedWithOneLineEach) {
  struct Case {
    const char* what;
    const char* entry;
    const char* mentions;
  };
  // The entry under test is always the second of two, so the valid levels are 0 and 1, and level 2
  // is the first one out of range.
  const Case cases[] = {
      {"level beyond its place", R"({"Level": 2, "P1SpawnPos": [1,1,0], "P2SpawnPos": [2,2,0]})",
       "\"Level\" 2 is not between 0 and 1"},
      {"negative level", R"({"Level": -1, "P1SpawnPos": [1,1,0], "P2SpawnPos": [2,2,0]})",
       "\"Level\" -1"},
      {"level a string", R"({"Level": "1", "P1SpawnPos": [1,1,0], "P2SpawnPos": [2,2,0]})",
       "key \"Level\""},
      {"point too short", R"({"Level": 1, "P1SpawnPos": [1,1], "P2SpawnPos": [2,2,0]})",
       "key \"P1SpawnPos\""},
      {"second point missing", R"({"Level": 1, "P1SpawnPos": [1,1,0]})", "key \"P2SpawnPos\""},
      {"not an object", "12", "key \"Level\""},
  };
  for (const Case& c : cases) {
    SpawnTable table;
    const std::string out =
        Read(std::string(R"({"OBJECTS": [{"Level": 0, "P1SpawnPos": [-5, 1, 0],
                                           "P2SpawnPos": [5, 1, 0]}, )") +
                 c.entry + "]}",
             table);
    // The path line of Open, then one line for the entry.
    EXPECT_EQ(Lines(out), 2) << c.what << "\n" << out;
    EXPECT_NE(out.find(c.mentions), std::string::npos) << c.what << "\n" << out;
    EXPECT_NE(out.find("OBJECTS[1] skipped"), std::string::npos) << c.what << "\n" << out;
    // A skipped entry still counts towards the table's size, but its slot stays empty. That holds
    // even when only the second point is missing: the good first point is not filed alone.
    ASSERT_EQ(table.size(), 2u) << c.what;
    EXPECT_EQ(table[0].size(), 2u) << c.what;
    EXPECT_TRUE(table[1].empty()) << c.what;
  }
}

TEST(SpawnPositionsTest, UnreadableFilesFileNothing) {
  // In turn: no text, an unclosed object, an array at the top, "OBJECTS" that is not an array, and
  // a string holding a byte that is not valid UTF-8.
  const char* const texts[] = {"", "{", "[]", R"({"OBJECTS": 3})", "{\"OBJECTS\": [\"\xff\"]}"};
  for (const char* text : texts) {
    SpawnTable table;
    // Starts as true so that the false below has to come from the read.
    bool ok = true;
    Read(text, table, &ok);
    EXPECT_FALSE(ok) << text;
    EXPECT_TRUE(table.empty()) << text;
  }
}

TEST(SpawnPositionsTest, TheGamesSpawnFileHasBothPointsForEveryLevel) {
  JsonSerializer serializer;
  SpawnTable table;
  testing::internal::CaptureStdout();
  const bool ok = ReadSpawnFile(serializer, "SpawnPos", table);
  testing::internal::GetCapturedStdout();
  if (!ok) GTEST_SKIP() << "no spawn-position file in the asset tree yet";
  ASSERT_GE(table.size(), 4u);
  for (std::size_t level = 0; level < 4; ++level) EXPECT_GE(table[level].size(), 2u) << level;
}
