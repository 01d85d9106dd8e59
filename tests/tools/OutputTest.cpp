/*
 * Checks Output from its pure helpers up to real files. The first tests compare grid rectangles
 * and animation text in memory; the fixture tests then write into a temporary folder of their own
 * and look at the counters, the records and what is on disk. Several build a second Output on the
 * same folder, because the comparison with existing files shows only on a later run.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "core/Output.h"

namespace art {
namespace {

// The game reads a frame line from two characters after its first "=" (found from the second
// character on): a label, "=", one space, then x y w h.
std::vector<int> readLikeTheGame(const std::string& line) {
  // For "b = 8 0 8 8" the "=" is at index 2, so reading starts at index 4, on the 8. Starting the
  // search at 1 lets a label begin with "=" itself.
  size_t eq = line.find('=', 1);
  const size_t start = eq == std::string::npos ? 1 : eq + 2;
  std::istringstream numbers(line.substr(start));
  // Numbers missing at the end of a line stay -1, which no grid frame contains, so a short line
  // fails the comparison.
  std::vector<int> v(4, -1);
  numbers >> v[0] >> v[1] >> v[2] >> v[3];
  return v;
}

TEST(Output, AnimationLinesReadBackAsTheirFrames) {
  const std::vector<FrameRect> frames = Output::grid(160, 144, 11, 11);
  const std::string text = Output::animationText({"walkRight0"}, frames);
  std::istringstream lines(text);
  std::string line;
  size_t i = 0;
  while (std::getline(lines, line)) {
    ASSERT_LT(i, frames.size());
    const std::vector<int> v = readLikeTheGame(line);
    EXPECT_EQ(v, (std::vector<int>{frames[i].x, frames[i].y, frames[i].w, frames[i].h})) << line;
    ++i;
  }
  // The loop alone would pass on too few lines; this count catches them.
  EXPECT_EQ(i, 11u);
  EXPECT_EQ(text.substr(0, text.find('\n')), "walkRight0 = 0 0 160 144");
}

TEST(Output, GridRunsLeftToRightThenDown) {
  const std::vector<FrameRect> f = Output::grid(10, 20, 5, 2);
  ASSERT_EQ(f.size(), 5u);
  EXPECT_EQ(f[1].x, 10);
  EXPECT_EQ(f[1].y, 0);
  EXPECT_EQ(f[2].x, 0);
  EXPECT_EQ(f[2].y, 20);
  // Index 4 in two columns is row 2, column 0, so y is 2 × 20 = 40.
  EXPECT_EQ(f[4].y, 40);
}

// Gives each test a folder named after it and removes that folder before and after, so leftovers
// of an interrupted run cannot change the written and unchanged counts.
class OutputFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::filesystem::temp_directory_path() /
            ("artgen-output-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(root_);
  }
  void TearDown() override { std::filesystem::remove_all(root_); }
  std::filesystem::path root_;
};

TEST_F(OutputFiles, UnchangedFilesAreNotRewritten) {
  Canvas c(8, 8);
  c.fill(rgb8(10, 20, 30));
  Output first(root_, true);
  first.sheet("Textures/X/A.png", {c, c}, 2, "Animations/A.txt", {"a", "b"}, AssetInfo{});
  // One sheet call makes two files, the image and its animation text.
  EXPECT_EQ(first.filesWritten(), 2);
  Output second(root_, true);
  second.sheet("Textures/X/A.png", {c, c}, 2, "Animations/A.txt", {"a", "b"}, AssetInfo{});
  EXPECT_EQ(second.filesWritten(), 0);
  EXPECT_EQ(second.filesUnchanged(), 2);
  std::ifstream anim(root_ / "Animations/A.txt");
  std::stringstream text;
  text << anim.rdbuf();
  EXPECT_EQ(text.str(), "a = 0 0 8 8\nb = 8 0 8 8\n");
  const std::vector<AssetRecord> records = second.records();
  ASSERT_EQ(records.size(), 1u);
  EXPECT_EQ(records[0].texture, "Source Files/Assets/Textures/X/A.png");
  // Two 8-pixel frames side by side make 16. The recorded path starts at the asset tree, not at
  // the temporary root the files went to.
  EXPECT_EQ(records[0].width, 16);
}

TEST_F(OutputFiles, AChangedFileIsReplacedWholeAndLeavesNothingBeside) {
  Canvas c(8, 8);
  c.fill(rgb8(10, 20, 30));
  Output(root_, true).texture("Textures/X/C.png", c, AssetInfo{});
  // A new colour changes the image's bytes, so the second run has to replace the file instead of
  // skipping it.
  c.fill(rgb8(200, 20, 30));
  Output again(root_, true);
  again.texture("Textures/X/C.png", c, AssetInfo{});
  EXPECT_EQ(again.filesWritten(), 1);
  EXPECT_EQ(again.failures(), 0);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(root_ / "Textures/X")) {
    names.push_back(entry.path().filename().string());
  }
  EXPECT_EQ(names, std::vector<std::string>{"C.png"});
}

TEST_F(OutputFiles, AnUnwritableFolderIsCountedAsAFailure) {
  // A file where the folder should be: nothing can be written below it.
  std::filesystem::create_directories(root_);
  // The temporary stream closes at the end of this statement, so the blocking file exists before
  // Output tries to write. The root must be created first, since opening a stream makes no
  // folders.
  std::ofstream(root_ / "Textures") << "in the way";
  Output out(root_, true);
  testing::internal::CaptureStdout();
  out.texture("Textures/X/D.png", Canvas(4, 4), AssetInfo{});
  const std::string said = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out.failures(), 1);
  EXPECT_NE(said.find("D.png"), std::string::npos) << said;
}

TEST_F(OutputFiles, DryRunWritesNothing) {
  Output dry(root_, false);
  dry.texture("Textures/X/B.png", Canvas(4, 4), AssetInfo{});
  // Not even the root folder may appear, yet the record is still kept.
  EXPECT_FALSE(std::filesystem::exists(root_));
  EXPECT_EQ(dry.records().size(), 1u);
}

}  // namespace
}  // namespace art
