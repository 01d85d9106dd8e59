// Where levels are read and saved: the asset tree while it is writable, the user's levels folder
// (read first) when it is not. Each test runs in a scratch asset tree of its own; a folder made
// read-only counts as such even for root, who could write it anyway.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "data/JsonSerializer.h"
#include "data/LevelFolders.h"
#include "data/UserFolders.h"

namespace {

namespace fs = std::filesystem;

class LevelFolders : public testing::Test {
 protected:
  void SetUp() override {
    home = fs::current_path();
    char pattern[] = "/tmp/critter-levels-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    scratch = pattern;
    fs::create_directories(scratch / "Source Files/Assets/Json File");
    fs::current_path(scratch);
    fs::remove_all(UserLevelFolder());
  }
  void TearDown() override {
    fs::permissions(scratch / "Source Files/Assets/Json File", fs::perms::owner_all);
    fs::current_path(home);
    fs::remove_all(scratch);
    fs::remove_all(UserLevelFolder());
  }
  void MakeReadOnly() {
    fs::permissions(scratch / "Source Files/Assets/Json File",
                    fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                        fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
  }
  static void Touch(const std::string& path) { std::ofstream(path) << "{}"; }
  std::string UserFile(const std::string& name) { return UserLevelFolder() + "/" + name + ".json"; }

  fs::path home;
  fs::path scratch;
};

TEST_F(LevelFolders, AWritableTreeIsReadAndSavedAsAlwaysAndTheUserFolderIsLeftAlone) {
  ASSERT_TRUE(LevelFolderWritable());
  EXPECT_FALSE(LevelsSavedForUser());
  ASSERT_TRUE(EnsureFolder(UserLevelFolder()));
  Touch(UserFile("MyArena"));
  EXPECT_EQ(LevelSavePath("MyArena"), JsonSerializer::PathFor("MyArena"));
  EXPECT_EQ(LevelReadPath("MyArena"), JsonSerializer::PathFor("MyArena"));
  EXPECT_EQ(UserLevelOverride("MyArena"), "");
}

TEST_F(LevelFolders, AReadOnlyTreeSavesIntoTheUserFolderWhichIsReadFirst) {
  Touch(JsonSerializer::PathFor("NewLevel1"));
  MakeReadOnly();
  ASSERT_FALSE(LevelFolderWritable());
  EXPECT_TRUE(LevelsSavedForUser());
  EXPECT_EQ(UserLevelFolder(), UserDataFolder() + "/levels");
  EXPECT_EQ(LevelSavePath("NewLevel1"), UserFile("NewLevel1"));
  // Until the player saves one, the installed level is the one read.
  EXPECT_EQ(UserLevelOverride("NewLevel1"), "");
  EXPECT_EQ(LevelReadPath("NewLevel1"), JsonSerializer::PathFor("NewLevel1"));

  ASSERT_TRUE(EnsureFolder(UserLevelFolder()));
  Touch(UserFile("NewLevel1"));
  EXPECT_EQ(UserLevelOverride("NewLevel1"), UserFile("NewLevel1"));
  EXPECT_EQ(LevelReadPath("NewLevel1"), UserFile("NewLevel1"));
  EXPECT_EQ(LevelReadPath("Winterlevel"), JsonSerializer::PathFor("Winterlevel"));
  // A folder of that name is not a level.
  fs::create_directories(UserFile("Winterlevel"));
  EXPECT_EQ(LevelReadPath("Winterlevel"), JsonSerializer::PathFor("Winterlevel"));
}

TEST_F(LevelFolders, OnlyAFolderWhoseModeLetsUsWriteIsWritable) {
  EXPECT_TRUE(FolderWritable("Source Files/Assets"));
  EXPECT_FALSE(FolderWritable("no such folder"));
  Touch("a file");
  EXPECT_FALSE(FolderWritable("a file"));
  MakeReadOnly();
  EXPECT_FALSE(FolderWritable("Source Files/Assets/Json File"));
  // With no asset tree at all there is nothing to save into but the user's folder.
  fs::current_path("/");
  EXPECT_TRUE(LevelsSavedForUser());
  fs::current_path(scratch);
}

}  // namespace
