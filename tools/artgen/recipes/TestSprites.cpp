// Pictures for the graphics tests: exact, fully opaque colours, so a test can read a pixel of a
// captured frame and know what it should be.
#include <array>

#include "../Recipes.h"

namespace art::recipes {
namespace {

constexpr int kSide = 64;

using Rgb = std::array<uint8_t, 3>;

void paintRect(std::vector<uint8_t>& rgba, int width, int x0, int y0, int w, int h, Rgb c) {
  for (int y = y0; y < y0 + h; ++y) {
    for (int x = x0; x < x0 + w; ++x) {
      uint8_t* p = &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 4];
      p[0] = c[0];
      p[1] = c[1];
      p[2] = c[2];
      p[3] = 255;
    }
  }
}

}  // namespace

void testSprites(Output& out) {
  AssetInfo info;
  info.group = "Test";
  info.scaleX = 1.0f;
  info.scaleY = 1.0f;
  info.use = "Solid colour for pixel checks; any scale.";

  const struct {
    const char* name;
    Rgb colour;
  } squares[] = {{"Red", {255, 0, 0}}, {"Green", {0, 255, 0}}, {"Blue", {0, 0, 255}}, {"White", {255, 255, 255}}};
  for (const auto& s : squares) {
    std::vector<uint8_t> rgba(kSide * kSide * 4);
    paintRect(rgba, kSide, 0, 0, kSide, kSide, s.colour);
    info.use = std::string("Solid ") + s.name + " square for pixel checks; any scale.";
    out.textureBytes(std::string("Textures/Test/") + s.name + ".png", rgba, kSide, kSide, info);
  }

  // Three frames side by side: yellow, cyan, magenta.
  {
    std::vector<uint8_t> rgba(kSide * 3 * kSide * 4);
    paintRect(rgba, kSide * 3, 0, 0, kSide, kSide, {255, 255, 0});
    paintRect(rgba, kSide * 3, kSide, 0, kSide, kSide, {0, 255, 255});
    paintRect(rgba, kSide * 3, kSide * 2, 0, kSide, kSide, {255, 0, 255});
    info.use = "Frames 0 yellow (255,255,0), 1 cyan (0,255,255), 2 magenta (255,0,255).";
    out.sheetBytes("Textures/Test/TestSheet3.png", rgba, kSide * 3, kSide, Output::grid(kSide, kSide, 3, 3), 3,
                   "Animations/TestSheet3.txt", {"yellow", "cyan", "magenta"}, info);
  }
  // One frame that is the right half of its image: left half black, right half orange. Drawing
  // it with its animation file shows orange only; without it, both halves.
  {
    std::vector<uint8_t> rgba(kSide * 2 * kSide * 4);
    paintRect(rgba, kSide * 2, 0, 0, kSide, kSide, {0, 0, 0});
    paintRect(rgba, kSide * 2, kSide, 0, kSide, kSide, {255, 128, 0});
    info.use = "128x64 image, left half black, right half orange (255,128,0); its one frame is the right half.";
    out.sheetBytes("Textures/Test/TestSheet1.png", rgba, kSide * 2, kSide, {FrameRect{kSide, 0, kSide, kSide}}, 1,
                   "Animations/TestSheet1.txt", {"orange"}, info);
  }
}

}  // namespace art::recipes
