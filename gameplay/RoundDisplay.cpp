#include "gameplay/RoundDisplay.h"

#include "gameplay/RoundScore.h"
#include "graphics/Overlay.h"

namespace round_display {
namespace {

struct Colour {
  float r, g, b, a;
};

// The players' colours are their trails' (warm gold for player 1, cool cyan for player 2); the
// frame of every pip is the outline colour of the game's art.
constexpr Colour kPlayerColours[2] = {{1.0f, 0.706f, 0.227f, 1.0f}, {0.220f, 0.784f, 1.0f, 1.0f}};
constexpr Colour kOutline = {0.169f, 0.133f, 0.200f, 1.0f};
constexpr Colour kEmptyPip = {0.353f, 0.314f, 0.392f, 1.0f};
constexpr Colour kBacking = {0.169f, 0.133f, 0.200f, 0.55f};
constexpr Colour kWhite = {1.0f, 1.0f, 1.0f, 1.0f};

// Above everything else a match draws, under the pause and controls pages' layers.
constexpr int kOrder = 10;

constexpr float kPip = 24.0f;
constexpr float kPipFrame = 3.0f;
constexpr float kPipGap = 10.0f;
constexpr float kPipsBottom = 680.0f;
// From the middle of the canvas to the nearest pip of either side.
constexpr float kMiddleGap = 22.0f;

void Paint(float rgba[4], const Colour& c) {
  rgba[0] = c.r;
  rgba[1] = c.g;
  rgba[2] = c.b;
  rgba[3] = c.a;
}

OverlayBox Box(float x, float y, float width, float height, const Colour& colour) {
  OverlayBox box;
  box.x = x;
  box.y = y;
  box.width = width;
  box.height = height;
  Paint(box.rgba, colour);
  return box;
}

OverlayText Text(const std::string& text, float x, float y, float scale, const Colour& colour,
                 bool centred) {
  OverlayText line;
  line.text = text;
  line.x = x;
  line.y = y;
  line.scale = scale;
  line.centred = centred;
  Paint(line.rgba, colour);
  return line;
}

}  // namespace

void ShowPips(const RoundScore* score) {
  if (!score) {
    ClearOverlay(kPipsLayer);
    return;
  }
  OverlayLayer& layer = OverlayNamed(kPipsLayer);
  layer.order = kOrder;
  layer.boxes.clear();
  layer.texts.clear();
  const int count = score->roundsToWin;
  const float step = kPip + kPipGap;
  const float span = count * step - kPipGap;
  // A dim band behind both rows and their labels, so they read on a bright sky as on a dark sea.
  const float half = kMiddleGap + span + 60.0f;
  layer.boxes.push_back(Box(640.0f - half, kPipsBottom - 8.0f, 2.0f * half, kPip + 16.0f,
                            kBacking));
  for (int side = 0; side < 2; ++side) {
    // Both rows fill from the middle outwards.
    const float direction = side == 0 ? -1.0f : 1.0f;
    for (int i = 0; i < count; ++i) {
      const float nearEdge = kMiddleGap + i * step;
      const float x = side == 0 ? 640.0f - nearEdge - kPip : 640.0f + nearEdge;
      layer.boxes.push_back(Box(x, kPipsBottom, kPip, kPip, kOutline));
      const Colour& fill = i < score->wins[side] ? kPlayerColours[side] : kEmptyPip;
      layer.boxes.push_back(Box(x + kPipFrame, kPipsBottom + kPipFrame, kPip - 2.0f * kPipFrame,
                                kPip - 2.0f * kPipFrame, fill));
    }
    // The side's name beside its row: the score never rests on colour alone.
    const float labelX = 640.0f + direction * (kMiddleGap + span + 30.0f);
    layer.texts.push_back(Text(side == 0 ? "P1" : "P2", labelX, kPipsBottom + kPip - 2.0f, 0.45f,
                               kWhite, true));
  }
}

void ShowBanner(int round) {
  if (round <= 0) {
    ClearOverlay(kBannerLayer);
    return;
  }
  OverlayLayer& layer = OverlayNamed(kBannerLayer);
  layer.order = kOrder;
  layer.boxes.clear();
  layer.texts.clear();
  layer.boxes.push_back(Box(640.0f - 180.0f, 500.0f, 360.0f, 90.0f, kOutline));
  layer.texts.push_back(Text("Round " + std::to_string(round), 640.0f, 566.0f, 1.0f, kWhite,
                             true));
}

void ShowScoreLine(const std::string& line) {
  if (line.empty()) {
    ClearOverlay(kScoreLayer);
    return;
  }
  OverlayLayer& layer = OverlayNamed(kScoreLayer);
  layer.order = kOrder;
  layer.boxes.clear();
  layer.texts.clear();
  layer.boxes.push_back(Box(640.0f - 240.0f, 560.0f, 480.0f, 70.0f, kOutline));
  layer.texts.push_back(Text(line, 640.0f, 610.0f, 0.75f, kWhite, true));
}

}  // namespace round_display
