// The image files as the sprites read them, damaged ones refused with their reason.
#include "graphics/PngFile.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <stb/stb_image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(PngFile, DamagedFilesAreRefusedWithTheirReason) {
  // The path is relative, so the test has to run from the folder that holds the assets.
  const std::string good = "Source Files/Assets/Textures/Characters/Rooster.png";
  std::ifstream in(good, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  // A file that failed to open would give no bytes, and the half file made from it would then be
  // just another empty one.
  ASSERT_GT(bytes.size(), 100u);
  // The process id keeps test processes running side by side out of each other's folder.
  const fs::path root = fs::temp_directory_path() / ("critter-png-" + std::to_string(getpid()));
  fs::remove_all(root);
  // This also makes the root folder, which must exist before the streams below can create files in
  // it.
  fs::create_directories(root / "folder.png");
  std::ofstream(root / "half.png", std::ios::binary) << bytes.substr(0, bytes.size() / 2);
  std::ofstream(root / "empty.png", std::ios::binary);
  struct Case {
    std::string path;
    const char* failure;  // null: read
  };
  const Case cases[] = {
      {good, nullptr},
      {(root / "missing.png").string(), "can't fopen"},
      // A folder made the stream iterator throw, which ended the game.
      {(root / "folder.png").string(), "is a folder, not a file"},
      {(root / "half.png").string(), "its \"IDAT\" chunk claims"},
      {(root / "empty.png").string(), "unknown image type"},
  };
  for (const Case& c : cases) {
    // Starting at -1 shows that the 0 after a refusal was written by LoadPng.
    int width = -1, height = -1;
    std::string failure;
    unsigned char* pixels = LoadPng(c.path, width, height, failure);
    if (!c.failure) {
      ASSERT_NE(pixels, nullptr) << failure;
      EXPECT_GT(width, 0);
      EXPECT_GT(height, 0);
    } else {
      EXPECT_EQ(pixels, nullptr) << c.path;
      // Only the start of the reason is compared, as the chunk message goes on with byte counts
      // that depend on the image.
      EXPECT_EQ(failure.rfind(c.failure, 0), 0u) << c.path << ": " << failure;
      EXPECT_EQ(width, 0);
    }
    stbi_image_free(pixels);
  }
  fs::remove_all(root);
}

}  // namespace
