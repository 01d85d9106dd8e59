// Every level, screen and character file the game reads loads without a single complaint: the
// reader, the factories, the sprites and their textures and animation files all stay silent.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "MatchSetup.h"

namespace {

const char* const kScreens[] = {"Opening", "Main_Menu", "Level_Select", "CharacterScreen"};

/// The lines of out that report a problem. Opening a file prints its path alone; the power-up
/// generator's debug lines may show up while frames run.
std::vector<std::string> ProblemLines(const std::string& out) {
  std::vector<std::string> problems;
  std::istringstream lines(out);
  std::string line;
  const std::string folder = "Source Files/Assets/Json File/";
  while (std::getline(lines, line)) {
    if (line.empty()) continue;
    const bool pathAlone = line.rfind(folder, 0) == 0 && line.find(": ") == std::string::npos &&
                           line.size() > 5 && line.compare(line.size() - 5, 5, ".json") == 0;
    const bool debug = line.rfind("health buff reset", 0) == 0 ||
                       line.rfind("Health Buff New Pos: ", 0) == 0 ||
                       line.rfind("Current BuffPattern : ", 0) == 0;
    if (!pathAlone && !debug) problems.push_back(line);
  }
  return problems;
}

std::size_t ObjectCount(GameHarness& h) {
  std::size_t n = 0;
  for (auto& group : match::Objects(h)) n += group.second->size();
  return n;
}

bool Exists(const std::string& name) {
  return std::filesystem::exists("Source Files/Assets/Json File/" + name + ".json");
}

class LevelFilesTest : public ::testing::Test {
 protected:
  /// Loads a file as the game does and returns what it printed; the world is left loaded.
  std::string Load(const std::string& name, bool character, Vec3 at = {}) {
    ::testing::internal::CaptureStdout();
    if (character) {
      LoadCharacter load(name, at);
      h.engine().SendToSystem("Factory", &load);
    } else {
      LoadLevel load(name);
      h.engine().SendToSystem("Factory", &load);
    }
    Message init(MSG_INIT_COMPONENTS);
    h.engine().SendToSystem("Factory", &init);
    h.Step(3);
    return ::testing::internal::GetCapturedStdout();
  }

  // Loading reads every image file with or without a window: the null back end.
  GameHarness h{Backend::kNull};
};

TEST_F(LevelFilesTest, EveryArenaAndCharacterLoadsQuietly) {
  for (int level = 0; level < 4; ++level) {
    const char* arena = match::kArenas[level];
    SCOPED_TRACE(arena);
    std::string out = Load(arena, false);
    EXPECT_EQ(ProblemLines(out), std::vector<std::string>{});
    EXPECT_GT(ObjectCount(h), 30u);
    const std::vector<Vec3> spawn = match::SpawnPoints(level);
    ASSERT_EQ(spawn.size(), 2u);
    for (const char* character : match::kCharacters) {
      SCOPED_TRACE(character);
      out = Load(character, true, spawn[0]);
      EXPECT_EQ(ProblemLines(out), std::vector<std::string>{});
    }
    EXPECT_EQ(match::Group(h, "PlayerFactory").size(), 4u);
    EXPECT_EQ(match::Group(h, "ProjectilesFactory").size(), 12u);
    EXPECT_EQ(match::Group(h, "HPFactory").size(), 4u);
    EXPECT_EQ(match::Group(h, "ProjFactory").size(), 4u);
  }
}

TEST(SpawnFile, HasBothPlayersForEveryArena) {
  for (int level = 0; level < 4; ++level) {
    const std::vector<Vec3> spawn = match::SpawnPoints(level);
    ASSERT_EQ(spawn.size(), 2u) << "level " << level;
    for (const Vec3& p : spawn) {
      EXPECT_LT(std::abs(p.x), 9.5f);
      EXPECT_LT(std::abs(p.y), 10.0f);
    }
    EXPECT_LT(spawn[0].x, spawn[1].x) << "player 1 starts on the left";
  }
}

TEST_F(LevelFilesTest, EveryScreenLoadsQuietly) {
  std::vector<std::string> absent;
  for (const char* screen : kScreens) {
    if (!Exists(screen)) {
      absent.push_back(screen);
      continue;
    }
    SCOPED_TRACE(screen);
    const std::string out = Load(screen, false);
    EXPECT_EQ(ProblemLines(out), std::vector<std::string>{});
    EXPECT_GT(ObjectCount(h), 0u);
  }
  if (!absent.empty()) {
    std::string names;
    for (const std::string& name : absent) names += " " + name;
    GTEST_SKIP() << "screen files not in the tree yet:" << names;
  }
}

}  // namespace
