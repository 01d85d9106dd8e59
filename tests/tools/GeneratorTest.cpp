// The generated asset tree as the game and the level designers meet it: every texture the
// catalogue lists exists with its size, every animation file reads back as its frames, the
// frame counts match what the game's code asks for, the catalogue is current, and a fresh run
// reproduces the tree byte for byte.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include "Catalogue.h"
#include "Generator.h"

namespace art {
namespace {

const std::filesystem::path kAssets = "Source Files/Assets";

std::vector<uint8_t> readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Frames as the game's reader takes them from an animation file.
std::vector<FrameRect> readAnimation(const std::filesystem::path& p) {
  std::vector<FrameRect> frames;
  std::ifstream in(p);
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    const size_t eq = line.find('=', 1);
    std::istringstream numbers(line.substr(eq == std::string::npos ? 1 : eq + 2));
    FrameRect f;
    numbers >> f.x >> f.y >> f.w >> f.h;
    frames.push_back(f);
  }
  return frames;
}

class GeneratedTree : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    fresh_ = std::filesystem::temp_directory_path() / "artgen-generator-test";
    std::filesystem::remove_all(fresh_);
    Output out(fresh_, true);
    generateAll(out, 1);
    records_ = new std::vector<AssetRecord>(out.records());
  }
  static void TearDownTestSuite() {
    std::filesystem::remove_all(fresh_);
    delete records_;
    records_ = nullptr;
  }
  static const AssetRecord* find(const std::string& texture) {
    for (const AssetRecord& r : *records_) {
      if (r.texture == "Source Files/Assets/" + texture) return &r;
    }
    return nullptr;
  }
  static std::filesystem::path relative(const std::string& recorded) {
    return std::filesystem::path(recorded).lexically_relative("Source Files/Assets");
  }

  static std::filesystem::path fresh_;
  static std::vector<AssetRecord>* records_;
};

std::filesystem::path GeneratedTree::fresh_;
std::vector<AssetRecord>* GeneratedTree::records_ = nullptr;

TEST_F(GeneratedTree, EveryTextureDecodesAtItsRecordedSize) {
  ASSERT_FALSE(records_->empty());
  for (const AssetRecord& r : *records_) {
    int w = 0;
    int h = 0;
    int n = 0;
    stbi_uc* pixels = stbi_load(r.texture.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr) << r.texture << " is missing from the tree; build the art target";
    stbi_image_free(pixels);
    EXPECT_EQ(w, r.width) << r.texture;
    EXPECT_EQ(h, r.height) << r.texture;
  }
}

TEST_F(GeneratedTree, AnimationFilesReadBackAsTheirFramesInsideTheImage) {
  for (const AssetRecord& r : *records_) {
    if (r.animation.empty()) continue;
    const std::vector<FrameRect> frames = readAnimation(r.animation);
    ASSERT_EQ(frames.size(), r.frames.size()) << r.animation;
    for (size_t i = 0; i < frames.size(); ++i) {
      const FrameRect& f = frames[i];
      EXPECT_EQ(f.x, r.frames[i].x) << r.animation << " frame " << i;
      EXPECT_EQ(f.w, r.frames[i].w) << r.animation << " frame " << i;
      EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.w > 0 && f.h > 0 && f.x + f.w <= r.width && f.y + f.h <= r.height)
          << r.animation << " frame " << i;
    }
  }
}

TEST_F(GeneratedTree, FreshRunReproducesTheTreeByteForByte) {
  for (const AssetRecord& r : *records_) {
    EXPECT_EQ(readBytes(r.texture), readBytes(fresh_ / relative(r.texture))) << r.texture;
    if (!r.animation.empty()) {
      EXPECT_EQ(readBytes(r.animation), readBytes(fresh_ / relative(r.animation))) << r.animation;
    }
  }
}

TEST_F(GeneratedTree, TestSpritesHaveExactOpaqueColours) {
  const struct {
    const char* texture;
    int x;
    uint8_t rgb[3];
  } cases[] = {
      {"Textures/Test/Red.png", 10, {255, 0, 0}},          {"Textures/Test/Green.png", 10, {0, 255, 0}},
      {"Textures/Test/Blue.png", 10, {0, 0, 255}},         {"Textures/Test/White.png", 10, {255, 255, 255}},
      {"Textures/Test/TestSheet3.png", 10, {255, 255, 0}}, {"Textures/Test/TestSheet3.png", 74, {0, 255, 255}},
      {"Textures/Test/TestSheet3.png", 138, {255, 0, 255}}, {"Textures/Test/TestSheet1.png", 10, {0, 0, 0}},
      {"Textures/Test/TestSheet1.png", 100, {255, 128, 0}},
  };
  for (const auto& c : cases) {
    int w = 0;
    int h = 0;
    int n = 0;
    stbi_uc* px = stbi_load((kAssets / c.texture).string().c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr) << c.texture;
    const stbi_uc* p = px + (static_cast<size_t>(h / 2) * static_cast<size_t>(w) + static_cast<size_t>(c.x)) * 4;
    EXPECT_EQ(p[0], c.rgb[0]) << c.texture;
    EXPECT_EQ(p[1], c.rgb[1]) << c.texture;
    EXPECT_EQ(p[2], c.rgb[2]) << c.texture;
    EXPECT_EQ(p[3], 255) << c.texture;
    stbi_image_free(px);
  }
}

TEST_F(GeneratedTree, ParticleTexturesExist) {
  EXPECT_NE(find("particles/particle.png"), nullptr);
  EXPECT_NE(find("particles/particle2.png"), nullptr);
}

TEST_F(GeneratedTree, CatalogueIsCurrent) {
  const std::filesystem::path path = std::filesystem::path(ART_SOURCE_DIR) / "artgen/CATALOGUE.md";
  std::ifstream in(path);
  ASSERT_TRUE(in) << path;
  std::stringstream text;
  text << in.rdbuf();
  const std::string committed = text.str();
  std::string expected = committed;
  ASSERT_TRUE(spliceCatalogue(expected, catalogueTables(*records_)));
  EXPECT_EQ(committed, expected) << "run the art-catalogue target and commit tools/artgen/CATALOGUE.md";
}

}  // namespace
}  // namespace art
