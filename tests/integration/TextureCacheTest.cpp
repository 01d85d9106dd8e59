// Sprites made from one image file share one texture, and a rematch (the same level loaded
// again) makes no new texture: texture memory does not grow with the number of matches played.
#include "graphics/TextureCache.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "graphics/Graphics.h"
#include "graphics/Model.h"
#include "integration/MatchSetup.h"
#include "support/GameHarness.h"

namespace {

// The parameter is an arena index from 0 to 3; it picks the level and, through it, both
// characters.
class TextureCacheTest : public testing::TestWithParam<int> {};

TEST_P(TextureCacheTest, OneTexturePerFileAndNoneNewOnARematch) {
  const int level = GetParam();
  GameHarness h;
  auto* graphics = dynamic_cast<Graphics*>(h.FindSystem("Graphics"));
  ASSERT_NE(graphics, nullptr);
  if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
  // The second character is the next index, wrapped by the modulo: level 3 gives (3 + 1) % 4 = 0,
  // so the index stays in range and the two differ.
  match::StartMatch(h, level, match::kCharacters[level], match::kCharacters[(level + 1) % 4]);
  h.Step(5);

  // A set drops repeated ids, so size 1 below means that every sprite of a file holds the same
  // texture.
  std::map<std::string, std::set<GLuint>> texturesOfFile;
  for (const Model* model : graphics->models) {
    texturesOfFile[model->texturePath].insert(model->texture);
  }
  for (const auto& entry : texturesOfFile) {
    EXPECT_EQ(entry.second.size(), 1u) << entry.first;
    EXPECT_NE(*entry.second.begin(), 0u) << entry.first;
  }
  // Without this check the loop above would also pass if each sprite had a file of its own and
  // nothing was shared.
  EXPECT_LT(texturesOfFile.size(), graphics->models.size()) << "no two sprites share a file";

  // Read after the first match, so that match's own textures are part of the baseline and only the
  // three rematches can raise it.
  const int made = SharedTextureCache().TexturesMade();
  const std::size_t models = graphics->models.size();
  for (int rematch = 0; rematch < 3; ++rematch) {
    match::StartMatch(h, level, match::kCharacters[level], match::kCharacters[(level + 1) % 4]);
    h.Step(5);
  }
  EXPECT_EQ(SharedTextureCache().TexturesMade(), made) << match::kArenas[level];
  EXPECT_EQ(graphics->models.size(), models) << match::kArenas[level];
}

INSTANTIATE_TEST_SUITE_P(EveryArena, TextureCacheTest, testing::Range(0, 4),
                         [](const testing::TestParamInfo<int>& info) {
                           return std::string(match::kArenas[info.param]);
                         });

TEST(TextureCacheMissingFileTest, EverySpriteOfAMissingFileSaysSoAndShowsNothing) {
  GameHarness h;
  auto* graphics = dynamic_cast<Graphics*>(h.FindSystem("Graphics"));
  ASSERT_NE(graphics, nullptr);
  if (!graphics->HasContext()) GTEST_SKIP() << "no OpenGL context under this display";
  const char* const missing = "Source Files/Assets/Textures/Test/NoSuchImage.png";
  // The second pass asks for the same path again: a remembered failure must still print the file
  // name and still give a nonzero texture.
  for (int i = 0; i < 2; ++i) {
    testing::internal::CaptureStdout();
    Model* model = graphics->CreateModel(missing, "Tile", nullptr, 0);
    const std::string out = testing::internal::GetCapturedStdout();
    EXPECT_NE(out.find("NoSuchImage.png"), std::string::npos) << "sprite " << i + 1;
    EXPECT_NE(model->texture, 0u);
  }
}

}  // namespace
