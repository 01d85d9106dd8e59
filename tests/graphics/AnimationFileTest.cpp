/*
 * Checks how lines of a sprite sheet description become texture coordinates. A line gives x, y,
 * width and height in pixels, and ParseAnimationLine divides them by the image size into four
 * corners; ReadAnimation does this for a stream and reports malformed lines on standard output,
 * and ReadAnimationFile opens the stream by name.
 */
#include "graphics/AnimationFile.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

// The eight values are x and y pairs for the top left, top right, bottom right and bottom left
// corners.
void ExpectFrame(const AnimationFrame& frame, const std::vector<float>& uv) {
  for (int i = 0; i < 8; ++i) EXPECT_FLOAT_EQ(frame.uv[i], uv[static_cast<std::size_t>(i)]) << i;
}

TEST(AnimationFile, ALabelledLineBecomesTheRectangleCornersTopLeftFirst) {
  AnimationFrame frame;
  ASSERT_TRUE(ParseAnimationLine("idle = 0 0 32 32", 128, 64, frame));
  ExpectFrame(frame, {0, 0, 0.25f, 0, 0.25f, 0.5f, 0, 0.5f});
}

struct LineCase {
  const char* line;
  bool read;
  std::vector<float> uv;
};

TEST(AnimationFile, LinesOfEveryShape) {
  const LineCase cases[] = {
      {"walk = 32 0 32 32", true, {0.25f, 0, 0.5f, 0, 0.5f, 0.5f, 0.25f, 0.5f}},
      // Without "=" the numbers are read from the second character.
      {" 64 32 64 32", true, {0.5f, 0.5f, 1, 0.5f, 1, 1, 0.5f, 1}},
      {"x64 32 64 32", true, {0.5f, 0.5f, 1, 0.5f, 1, 1, 0.5f, 1}},
      // Signs and blanks are allowed; anything after the digits of a number is ignored.
      {"a = +32 -0 32px 32", true, {0.25f, 0, 0.5f, 0, 0.5f, 0.5f, 0.25f, 0.5f}},
      // A Windows line end is not part of the numbers.
      {"a = 0 0 128 64\r", true, {0, 0, 1, 0, 1, 1, 0, 1}},
      {"", false, {}},
      {"\r", false, {}},
      {"a = 1 2 3", false, {}},
      {"a = one 2 3 4", false, {}},
      {"a =", false, {}},
      {"=", false, {}},
  };
  for (const LineCase& c : cases) {
    AnimationFrame frame;
    EXPECT_EQ(ParseAnimationLine(c.line, 128, 64, frame), c.read) << '"' << c.line << '"';
    if (c.read) ExpectFrame(frame, c.uv);
  }
}

TEST(AnimationFile, EmptyLinesGiveNoFrameAndMalformedLinesAreSkipped) {
  std::istringstream file("a = 0 0 64 64\n\nb = 64 0 64 64\nbroken line\n\nc = 128 0 64 64\n");
  testing::internal::CaptureStdout();
  const std::vector<AnimationFrame> frames = ReadAnimation(file, 192, 64, "Sheet.txt");
  const std::string out = testing::internal::GetCapturedStdout();
  ASSERT_EQ(frames.size(), 3u);
  EXPECT_FLOAT_EQ(frames[1].uv[0], 64.0f / 192.0f);
  EXPECT_FLOAT_EQ(frames[2].uv[2], 1.0f);
  EXPECT_NE(out.find("Sheet.txt: line 4"), std::string::npos) << out;
}

TEST(AnimationFile, NumbersBeyondIntStayFinite) {
  AnimationFrame frame;
  ASSERT_TRUE(ParseAnimationLine("a = 99999999999999999999 0 99999999999999999999 1", 1, 1, frame));
  // Only a value that is not a number differs from itself.
  for (float v : frame.uv) EXPECT_TRUE(v == v) << "not a number";
}

TEST(AnimationFile, AnImageWithoutSizeGivesFiniteFrames) {
  AnimationFrame frame;
  ASSERT_TRUE(ParseAnimationLine("a = 0 0 32 32", 0, 0, frame));
  // A size of zero acts as a divisor of 1, so the width comes through as 32.
  EXPECT_FLOAT_EQ(frame.uv[2], 32.0f);
}

TEST(AnimationFile, AMissingFileLeavesNoFramesAndSaysWhich) {
  // The list starts with two frames to show that a failed read empties it.
  std::vector<AnimationFrame> frames(2);
  testing::internal::CaptureStdout();
  EXPECT_FALSE(ReadAnimationFile("Source Files/Assets/Animations/NoSuchSheet.txt", 64, 64, frames));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_TRUE(frames.empty());
  EXPECT_NE(out.find("NoSuchSheet.txt"), std::string::npos);
}

TEST(AnimationFile, TheTestSheetHasThreeFramesInARow) {
  std::vector<AnimationFrame> frames;
  // The path is relative, so the test depends on the directory it is run from.
  ASSERT_TRUE(ReadAnimationFile("Source Files/Assets/Animations/TestSheet3.txt", 192, 64, frames));
  ASSERT_EQ(frames.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(frames[i].uv[0], static_cast<float>(i) / 3.0f);
    EXPECT_FLOAT_EQ(frames[i].uv[5], 1.0f);
  }
}

}  // namespace
