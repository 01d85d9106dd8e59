// Saving frames: a captured frame written as PNG reads back the same, and F12 saves the frame the
// player sees beside the game.
#include <gtest/gtest.h>
#include <stb/stb_image.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>

#include "GraphicsScene.h"
#include "data/UserFolders.h"
#include "objects/ObjectClasses.h"
#include "platform/VirtualKeys.h"

namespace {

using namespace scene;

// Draws a small scene through the harness of GraphicsScene and takes frames out of it by two
// routes: Capture() with a direct call of SaveFramePng, and a tap of F12 followed by a few steps,
// in which the game writes a numbered file itself. The results are then decoded with stb_image or
// looked up on disk. The F12 tests move the working directory of the whole process, so they build
// the scene first, while the relative asset paths still resolve, and move back before checking.
class GraphicsCaptureTest : public GraphicsScene {
 protected:
  /// A scene with something of everything: sprites, a player with its label and bars, a caption.
  void BuildScene() {
    Sprite("LvlObjFactory", "Red", {-6, 4, 0}, {3, 3, 1}, 1, kRed);
    // Covers x -6.5 ... -3.5 and y 1.5 ... 4.5 in front of the red square (-7.5 ... -4.5 by 2.5
    // ... 5.5), which leaves red visible at (-7, 5), the point sampled below.
    Sprite("LvlObjFactory", "Green", {-5, 3, 0}, {3, 3, 1}, 2, kGreen);
    auto* player = Sprite<Player>("PlayerFactory", "Rooster", {3, -2, 0}, {1.5f, 1.5f, 1}, 3,
                                  "Source Files/Assets/Textures/Characters/Rooster.png",
                                  "Source Files/Assets/Animations/Rooster.txt", 1);
    if (player) player->playerIndex = 0;
    auto* hp = Sprite<HP>("HPFactory", "HP", {0, 0, 0}, {2.5f, 0.5f, 1}, 4,
                          "Source Files/Assets/Textures/Bars/HPBar.png",
                          "Source Files/Assets/Animations/HPBar.txt");
    // The same number as the player's index ties the bar to that player, so it is drawn above the
    // player and not at its own position.
    if (hp) hp->player = 0;
    SendPos effect(MSG_SPAWN_EFFECT, 2, {-2, -6, 0});
    harness->engine().SendToSystem("Graphics", &effect);
  }
};

TEST_F(GraphicsCaptureTest, ASavedFrameReadsBackPixelForPixel) {
  BuildScene();
  harness->Step(1);
  const FrameImage image = Capture();
  const std::string path = testing::TempDir() + "graphics-frame.png";
  ASSERT_TRUE(SaveFramePng(image, path));
  int w = 0;
  int h = 0;
  int channels = 0;
  // Four channels are asked for whatever the file holds, so the buffer has the RGBA layout of
  // image.rgba.
  stbi_uc* pixels = stbi_load(path.c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  ASSERT_EQ(w, 1280);
  ASSERT_EQ(h, 720);
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  EXPECT_EQ(std::vector<std::uint8_t>(pixels, pixels + bytes), image.rgba);
  stbi_image_free(pixels);
  // Top row first: the red square near the top left is in the upper part of the file.
  EXPECT_EQ(Dominant(WorldPixel(image, -7, 5)), 'r');
}

TEST_F(GraphicsCaptureTest, AnEmptyImageIsNotSaved) {
  testing::internal::CaptureStdout();
  EXPECT_FALSE(SaveFramePng(FrameImage{}, testing::TempDir() + "empty.png"));
  FrameImage wrong;
  wrong.width = 4;
  wrong.height = 4;
  // 4 x 4 pixels need 64 bytes of RGBA; with 10, a writer that went by width and height would read
  // past the end.
  wrong.rgba.resize(10);
  EXPECT_FALSE(SaveFramePng(wrong, testing::TempDir() + "wrong.png"));
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("empty.png"), std::string::npos) << out;
}

TEST_F(GraphicsCaptureTest, F12SavesTheFrameBesideTheGame) {
  BuildScene();
  harness->Step(1);
  // Beside the game is the working directory; here a fresh one, so the tree stays clean.
  const std::filesystem::path root = std::filesystem::current_path();
  const std::filesystem::path dir = std::filesystem::path(testing::TempDir()) / "f12";
  // Files left by an earlier run would satisfy the existence checks below, or fail the one for
  // screenshot-3.png.
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::filesystem::current_path(dir);
  testing::internal::CaptureStdout();
  harness->TapKey(VK_F12);
  harness->Step(3);
  harness->TapKey(VK_F12);
  harness->Step(3);
  const std::string out = testing::internal::GetCapturedStdout();
  std::filesystem::current_path(root);
  EXPECT_NE(out.find("screenshot-1.png"), std::string::npos) << out;
  EXPECT_NE(out.find("screenshot-2.png"), std::string::npos) << out;
  EXPECT_TRUE(std::filesystem::exists(dir / "screenshot-1.png"));
  EXPECT_TRUE(std::filesystem::exists(dir / "screenshot-2.png"));
  EXPECT_FALSE(std::filesystem::exists(dir / "screenshot-3.png")) << "one file per press";
  int w = 0;
  int h = 0;
  int channels = 0;
  stbi_uc* pixels = stbi_load((dir / "screenshot-1.png").c_str(), &w, &h, &channels, 4);
  ASSERT_NE(pixels, nullptr);
  EXPECT_EQ(w, 1280);
  EXPECT_EQ(h, 720);
  stbi_image_free(pixels);
}

TEST_F(GraphicsCaptureTest, F12SavesIntoTheUserDataFolderWhenTheGamesFolderIsReadOnly) {
  namespace fs = std::filesystem;
  BuildScene();
  harness->Step(1);
  const fs::path root = fs::current_path();
  const fs::path dir = fs::path(testing::TempDir()) / "f12-read-only";
  fs::remove_all(dir);
  fs::create_directories(dir);
  // Emptied as well, since the test expects the first number, 1, in this folder.
  fs::remove_all(UserDataFolder());
  // Read-only by its mode, which the game honours even for root.
  fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
  // Entering a folder needs its execute permission, which is why the mode above keeps owner_exec.
  fs::current_path(dir);
  testing::internal::CaptureStdout();
  harness->TapKey(VK_F12);
  harness->Step(3);
  const std::string out = testing::internal::GetCapturedStdout();
  fs::current_path(root);
  // Write permission has to return before the clean-up, as entries cannot be removed from a
  // read-only folder.
  fs::permissions(dir, fs::perms::owner_all);
  const std::string saved = UserDataFolder() + "/screenshot-1.png";
  EXPECT_NE(out.find("Screenshot saved as " + saved), std::string::npos) << out;
  EXPECT_TRUE(fs::exists(saved));
  EXPECT_FALSE(fs::exists(dir / "screenshot-1.png"));
  fs::remove_all(dir);
  fs::remove_all(UserDataFolder());
}

}  // namespace
