// The menu art as the screen files use it: labels drawn from the game's font, and every menu
// picture a level file names exists, has the frames its item shows and is drawn at its object's
// aspect (so nothing is squashed on screen).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <rapidjson/document.h>

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#include <stb/stb_image.h>

#include "core/Lettering.h"

namespace art {
namespace {

const std::filesystem::path kJson = "Source Files/Assets/Json File";

TEST(Lettering, GlyphsAreFilledShapesWithTheirDistanceOutside) {
  const Lettering& font = Lettering::game();
  ASSERT_TRUE(font.loaded());
  const Shape i = font.centred("I", {0.0f, 0.0f}, 100.0f);
  EXPECT_LT(i({0.0f, 0.0f}), -2.0f) << "the stem's middle is inside";
  const float far = i({200.0f, 0.0f});
  EXPECT_GT(far, 150.0f);
  EXPECT_LT(far, 200.0f);
  // Samples a row through "O": outside, ring, the hole, ring, outside.
  const Shape o = font.centred("O", {0.0f, 0.0f}, 100.0f);
  int changes = 0;
  bool inside = o({-60.0f, 0.0f}) < 0.0f;
  for (float x = -60.0f; x <= 60.0f; x += 0.5f) {
    const bool now = o({x, 0.0f}) < 0.0f;
    changes += now != inside;
    inside = now;
  }
  EXPECT_EQ(changes, 4) << "the counter of the O is a hole";
}

TEST(Lettering, WidthsAddUpAndFitShrinksOnlyWhenNeeded) {
  const Lettering& font = Lettering::game();
  const float one = font.width("AB", 40.0f);
  EXPECT_NEAR(font.width("ABAB", 40.0f), 2.0f * one, 0.01f);
  EXPECT_NEAR(font.width("AB", 80.0f), 2.0f * one, 0.01f);
  EXPECT_FLOAT_EQ(font.fit("AB", 40.0f, one * 2.0f), 40.0f);
  EXPECT_NEAR(font.width("AB", font.fit("AB", 40.0f, one * 0.5f)), one * 0.5f, 0.01f);
}

// The size of the first frame an animation file gives ("label = x y w h"); zero when none.
void firstFrameSize(const std::string& path, int& w, int& h) {
  std::ifstream in(path);
  std::string line;
  w = h = 0;
  while (std::getline(in, line)) {
    const auto equals = line.find('=');
    if (equals == std::string::npos) continue;
    std::istringstream numbers(line.substr(equals + 1));
    int x = 0, y = 0;
    if (numbers >> x >> y >> w >> h) return;
  }
}

int animationFrames(const std::string& path) {
  std::ifstream in(path);
  int n = 0;
  std::string line;
  while (std::getline(in, line)) n += !line.empty();
  return n;
}

// The frames an animated item shows: 0 to 2 for buttons, three per value for the option rows
// (two values of a switch, eleven of a volume, three of the rounds), the portraits eight and the
// opening picture two. Pages and panels have one picture; the frames the mouse asks of them are
// ignored.
int framesNeeded(const std::string& name, const std::string& component, int menuType) {
  if (name == "P1Select" || name == "P2Select") return 8;
  if (name == "MenuBG") return 2;
  if (component == "OptionComponent" && (menuType == 1 || menuType == 2)) return 6;
  if (component == "OptionComponent" && (menuType == 4 || menuType == 5)) return 33;
  if (component == "OptionComponent" && menuType == 6) return 9;
  return 3;
}

TEST(MenuArt, EveryMenuPictureOfTheLevelFilesFitsItsObject) {
  int checked = 0;
  for (const char* file : {"Opening", "Main_Menu", "CharacterScreen", "Level_Select", "NewLevel1", "JumpingLevel",
                           "Underwaterlevel", "Winterlevel"}) {
    SCOPED_TRACE(file);
    std::ifstream in(kJson / (std::string(file) + ".json"));
    std::stringstream text;
    text << in.rdbuf();
    rapidjson::Document doc;
    doc.Parse(text.str().c_str());
    ASSERT_FALSE(doc.HasParseError());
    for (const auto& object : doc["OBJECTS"].GetArray()) {
      const std::string name = object["Name"].GetString();
      std::string component;
      int menuType = -1;
      const rapidjson::Value* model = nullptr;
      for (const auto& c : object["COMPONENTS"].GetArray()) {
        const std::string kind = c["Component Type"].GetString();
        if (kind == "Model") model = &c;
        if (c.HasMember("PType")) {
          component = kind;
          menuType = c["PType"].GetInt();
        }
      }
      if (!model) continue;
      const std::string sprite = (*model)["Sprite Path"].GetString();
      if (sprite.find("/Textures/Menus/") == std::string::npos) continue;
      SCOPED_TRACE(name);
      int w = 0, h = 0, channels = 0;
      ASSERT_TRUE(stbi_info(sprite.c_str(), &w, &h, &channels)) << sprite;
      const std::string animation = (*model)["Animate Path"].GetString();
      if (animation != "0") {
        EXPECT_GE(animationFrames(animation), framesNeeded(name, component, menuType)) << animation;
        // Long sheets are laid out in rows: the frame's own size counts.
        firstFrameSize(animation, w, h);
        ASSERT_GT(w * h, 0) << animation;
      }
      const float sx = object["Scale"][0].GetFloat();
      const float sy = object["Scale"][1].GetFloat();
      const float aspect = static_cast<float>(w) / static_cast<float>(h);
      EXPECT_NEAR(aspect, (sx * 64.0f) / (sy * 36.0f), 0.01f * aspect) << sprite;
      ++checked;
    }
  }
  EXPECT_GT(checked, 100);
}

// Every value of an option row has looks of its own: the normal frames of two values differ
// (the slider's knob, the chosen round, the switch's pill), and so do the three looks of one.
TEST(MenuArt, EachValueOfAnOptionRowLooksDifferent) {
  const struct {
    const char* name;
    int values;
  } rows[] = {{"SoundSwitch", 2}, {"FullScreenSwitch", 2}, {"MusicVolume", 11}, {"EffectsVolume", 11}, {"RoundsChoice", 3}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    const std::string texture = std::string("Source Files/Assets/Textures/Menus/") + row.name + ".png";
    std::ifstream animation(std::string("Source Files/Assets/Animations/Menus/") + row.name + ".txt");
    std::vector<std::vector<int>> rects;
    std::string line;
    while (std::getline(animation, line)) {
      std::istringstream numbers(line.substr(line.find('=') + 1));
      std::vector<int> r(4);
      if (numbers >> r[0] >> r[1] >> r[2] >> r[3]) rects.push_back(r);
    }
    ASSERT_EQ(static_cast<int>(rects.size()), row.values * 3);
    int w = 0, h = 0, n = 0;
    stbi_uc* pixels = stbi_load(texture.c_str(), &w, &h, &n, 4);
    ASSERT_NE(pixels, nullptr) << texture;
    // Pixels that differ by more than a little between two frames.
    auto differing = [&](const std::vector<int>& a, const std::vector<int>& b) {
      int count = 0;
      for (int y = 0; y < a[3]; ++y) {
        for (int x = 0; x < a[2]; ++x) {
          const stbi_uc* p = pixels + 4 * ((a[1] + y) * w + a[0] + x);
          const stbi_uc* q = pixels + 4 * ((b[1] + y) * w + b[0] + x);
          int d = 0;
          for (int k = 0; k < 4; ++k) d = std::max(d, std::abs(static_cast<int>(p[k]) - static_cast<int>(q[k])));
          count += d > 24;
        }
      }
      return count;
    };
    for (int v = 0; v + 1 < row.values; ++v) {
      EXPECT_GT(differing(rects[3 * v], rects[3 * (v + 1)]), 200) << "values " << v << " and " << v + 1;
    }
    EXPECT_GT(differing(rects[0], rects[1]), 2000) << "normal and highlighted";
    EXPECT_GT(differing(rects[0], rects[2]), 2000) << "normal and pressed";
    stbi_image_free(pixels);
  }
}

}  // namespace
}  // namespace art
