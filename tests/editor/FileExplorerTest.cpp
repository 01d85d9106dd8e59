/*
 * Checks the file browser against a real scratch folder. Open lists the folders of the base and
 * the files that pass the filter, GoToSelectedFolder replaces the files with those of a subfolder,
 * and BackToBase returns. The tests steer it by writing selectedFolder and selectedFile directly;
 * both are indexes into the current lists.
 */
#include "editor/FileExplorer.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

/// A scratch asset folder: base/x.png, base/B.PNG, base/c.Png, base/notes.txt, the folders
/// Textures (with t.png and u.txt), Animations and old.textures.
class ExplorerTree : public testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the path, so the tests of this fixture do not share a folder.
    // Removing it first clears what an interrupted run may have left behind.
    base = fs::temp_directory_path() /
           ("critter_explorer_" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
            "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(base);
    fs::create_directories(base / "Textures");
    fs::create_directories(base / "Animations");
    fs::create_directories(base / "old.textures");
    for (const char* name : {"x.png", "B.PNG", "c.Png", "notes.txt"}) Touch(base / name);
    Touch(base / "Textures" / "t.png");
    Touch(base / "Textures" / "u.txt");
    pattern = base.string() + "/*";
  }
  void TearDown() override { fs::remove_all(base); }
  // The temporary stream closes at the end of the statement, so the file is complete before
  // anything lists the folder.
  static void Touch(const fs::path& path) { std::ofstream(path) << "x"; }

  fs::path base;
  std::string pattern;
  bool open = true;
};

TEST_F(ExplorerTree, ListsFoldersWithoutADotAndTheFilesThatPassTheFilter) {
  FileExplorer explorer;
  explorer.Open(pattern, &open, ".Png");
  // old.textures is missing because of the dot in its name.
  EXPECT_EQ(explorer.folders, (std::vector<std::string>{"Animations", "Textures"}));
  // Upper- or lower-case spellings of the filter pass; the filter's own mixed spelling does not.
  EXPECT_EQ(explorer.files, (std::vector<std::string>{"B.PNG", "x.png"}));
  EXPECT_EQ(explorer.SelectedFileIndex(), 0);
}

TEST(FileExplorerFilter, RaisesOrLowersTheFilterAndPassesEverythingWithoutOne) {
  FileExplorer explorer;
  explorer.filters = {".Png"};
  struct Case {
    const char* name;
    bool passes;
  };
  // The filter ".Png" is tried as ".png" and as ".PNG", so a name spelled exactly like the filter
  // fails. The match may be anywhere in the name and not just at its end, which lets "x.png.bak"
  // through.
  for (const Case& c : {Case{"a.png", true}, Case{"a.PNG", true}, Case{"a.Png", false},
                        Case{"a.txt", false}, Case{"x.png.bak", true}}) {
    EXPECT_EQ(explorer.MatchesFilter(c.name), c.passes) << c.name;
  }
  explorer.filters.clear();
  EXPECT_TRUE(explorer.MatchesFilter("anything"));
}

TEST_F(ExplorerTree, GoEntersTheSelectedFolderOfTheBaseAndBackRelistsTheBase) {
  FileExplorer explorer;
  explorer.Open(pattern, &open, ".png");
  explorer.selectedFolder = 1;  // Textures
  explorer.GoToSelectedFolder();
  EXPECT_EQ(explorer.CurrentDirectory(), base.string() + "/Textures/*");
  ASSERT_EQ(explorer.files, (std::vector<std::string>{"t.png"}));
  // The trailing "*" of the current directory gives way to the file's name.
  EXPECT_EQ(explorer.PathOf(explorer.SelectedFileIndex()), base.string() + "/Textures/t.png");
  // The folder list is the base's and "Go" starts from the base again: one level at most.
  EXPECT_EQ(explorer.folders, (std::vector<std::string>{"Animations", "Textures"}));
  // selectedFolder is still 1, and it is resolved from the base again, so the result is Textures
  // and not Textures inside Textures.
  explorer.GoToSelectedFolder();
  EXPECT_EQ(explorer.CurrentDirectory(), base.string() + "/Textures/*");

  explorer.BackToBase();
  EXPECT_EQ(explorer.CurrentDirectory(), pattern);
  EXPECT_EQ(explorer.files, (std::vector<std::string>{"B.PNG", "x.png"}));
  EXPECT_EQ(explorer.folders, (std::vector<std::string>{"Animations", "Textures"}));
}

TEST_F(ExplorerTree, SelectWithNoFilesGivesMinusOne) {
  FileExplorer explorer;
  explorer.Open(pattern, &open, ".Png");
  explorer.selectedFolder = 0;  // Animations: empty
  explorer.GoToSelectedFolder();
  EXPECT_TRUE(explorer.files.empty());
  // With no files, -1 keeps "nothing to select" apart from index 0, the first file.
  EXPECT_EQ(explorer.SelectedFileIndex(), -1);
}

TEST(FileExplorerMissing, AMissingBaseListsNothingAndGoDoesNothing) {
  FileExplorer explorer;
  bool open = true;
  explorer.Open("/nonexistent/critter/assets/*", &open, ".Png");
  EXPECT_TRUE(explorer.files.empty());
  EXPECT_TRUE(explorer.folders.empty());
  // The folder list is empty, so the selected index 0 names no folder and the current directory
  // has to stay as it was.
  explorer.GoToSelectedFolder();
  EXPECT_EQ(explorer.CurrentDirectory(), "/nonexistent/critter/assets/*");
  EXPECT_EQ(explorer.SelectedFileIndex(), -1);
}

TEST_F(ExplorerTree, ReopeningStartsAtTheBaseWithBothSelectionsAtZero) {
  FileExplorer explorer;
  explorer.Open(pattern, &open, ".png");
  explorer.selectedFolder = 1;
  explorer.GoToSelectedFolder();
  // An index beyond the single file listed there. Opening again must reset it, or it would point
  // outside the new list.
  explorer.selectedFile = 3;
  explorer.Open(pattern, &open, ".txt");
  EXPECT_EQ(explorer.selectedFolder, 0);
  EXPECT_EQ(explorer.selectedFile, 0);
  EXPECT_EQ(explorer.CurrentDirectory(), pattern);
  // The new filter replaces the old one, and u.txt is absent because the base is listed and not
  // Textures, where the explorer stood before.
  EXPECT_EQ(explorer.files, (std::vector<std::string>{"notes.txt"}));
}

}  // namespace
