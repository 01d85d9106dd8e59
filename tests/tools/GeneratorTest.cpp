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

#include <unistd.h>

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

std::filesystem::path relativeToAssets(const std::string& recorded) {
  return std::filesystem::path(recorded).lexically_relative("Source Files/Assets");
}

void expectTextureDecodesAtItsSize(const AssetRecord& r) {
  int w = 0;
  int h = 0;
  int n = 0;
  stbi_uc* pixels = stbi_load(r.texture.c_str(), &w, &h, &n, 4);
  ASSERT_NE(pixels, nullptr) << r.texture << " is missing from the tree; build the art target";
  stbi_image_free(pixels);
  EXPECT_EQ(w, r.width) << r.texture;
  EXPECT_EQ(h, r.height) << r.texture;
}

void expectAnimationReadsBackInsideTheImage(const AssetRecord& r) {
  const std::vector<FrameRect> frames = readAnimation(r.animation);
  ASSERT_EQ(frames.size(), r.frames.size()) << r.animation;
  for (size_t i = 0; i < frames.size(); ++i) {
    const FrameRect& f = frames[i];
    EXPECT_TRUE(f.x == r.frames[i].x && f.y == r.frames[i].y && f.w == r.frames[i].w && f.h == r.frames[i].h)
        << r.animation << " frame " << i;
    EXPECT_TRUE(f.x >= 0 && f.y >= 0 && f.w > 0 && f.h > 0 && f.x + f.w <= r.width && f.y + f.h <= r.height)
        << r.animation << " frame " << i;
  }
}

// Drawing everything takes a few seconds, so one test draws once and checks the whole tree.
TEST(GeneratedTree, MatchesAFreshRunAndItsCatalogue) {
  const std::filesystem::path fresh =
      std::filesystem::temp_directory_path() / ("artgen-generator-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(fresh);
  Output out(fresh, true);
  generateAll(out, 1);  // one thread; the build's run uses several, and the bytes must agree
  const std::vector<AssetRecord> records = out.records();
  ASSERT_FALSE(records.empty());

  for (const AssetRecord& r : records) {
    expectTextureDecodesAtItsSize(r);
    EXPECT_EQ(readBytes(r.texture), readBytes(fresh / relativeToAssets(r.texture))) << r.texture << " differs from a fresh run";
    if (r.animation.empty()) continue;
    expectAnimationReadsBackInsideTheImage(r);
    EXPECT_EQ(readBytes(r.animation), readBytes(fresh / relativeToAssets(r.animation))) << r.animation;
  }

  const std::filesystem::path catalogue = std::filesystem::path(ART_SOURCE_DIR) / "artgen/CATALOGUE.md";
  std::ifstream in(catalogue);
  ASSERT_TRUE(in) << catalogue;
  std::stringstream text;
  text << in.rdbuf();
  const std::string committed = text.str();
  std::string expected = committed;
  ASSERT_TRUE(spliceCatalogue(expected, catalogueTables(records)));
  EXPECT_EQ(committed, expected) << "run the art-catalogue target and commit tools/artgen/CATALOGUE.md";
  std::filesystem::remove_all(fresh);
}

TEST(GeneratedTree, TestSpritesHaveExactOpaqueColours) {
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

// The frame counts the game's code asks for: the player controller and the object manager use
// character frames 0-10, the HP bar shows the hit count 0-7, the projectile bar the number of
// projectiles in flight 0-3.
TEST(GeneratedTree, SheetsHaveTheFrameCountsTheGameUses) {
  const struct {
    const char* animation;
    size_t frames;
  } cases[] = {
      {"Rooster", 11}, {"Monkey", 11},   {"Sheep", 11},         {"Tiger", 11},     {"HPBar", 8},
      {"ProjectileBar", 4}, {"Speed", 6}, {"ScaleUp", 6}, {"ScaleDown", 6}, {"SpikeLog", 5},
      {"SeaUrchin", 5},     {"Icicle", 5},   {"Countdown", 4}, {"Bubbles", 8},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(readAnimation(kAssets / "Animations" / (std::string(c.animation) + ".txt")).size(), c.frames) << c.animation;
  }
}

// Neighbouring frames share a sheet: a drawing that touches its cell's side or top is cut
// off there (and bleeds into the next frame under linear filtering). Only the feet may reach
// the bottom edge, where the characters stand.
TEST(GeneratedTree, CharacterFramesStayInsideTheirCells) {
  for (const char* animal : {"Rooster", "Monkey", "Sheep", "Tiger"}) {
    int w = 0;
    int h = 0;
    int n = 0;
    const std::string texture = (kAssets / "Textures/Characters" / (std::string(animal) + ".png")).string();
    stbi_uc* px = stbi_load(texture.c_str(), &w, &h, &n, 4);
    ASSERT_NE(px, nullptr) << texture;
    auto alpha = [&](int x, int y) { return px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4 + 3]; };
    const std::vector<FrameRect> frames = readAnimation(kAssets / "Animations" / (std::string(animal) + ".txt"));
    for (size_t i = 0; i < frames.size(); ++i) {
      const FrameRect& f = frames[i];
      ASSERT_TRUE(f.x >= 0 && f.y >= 0 && f.x + f.w <= w && f.y + f.h <= h) << animal << " frame " << i;
      int touching = 0;
      for (int y = f.y; y < f.y + f.h; ++y) touching += (alpha(f.x, y) > 8) + (alpha(f.x + f.w - 1, y) > 8);
      for (int x = f.x; x < f.x + f.w; ++x) touching += alpha(x, f.y) > 8;
      EXPECT_EQ(touching, 0) << animal << " frame " << i << " reaches its cell's side or top";
    }
    stbi_image_free(px);
  }
}

}  // namespace
}  // namespace art
