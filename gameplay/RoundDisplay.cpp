#include "gameplay/RoundDisplay.h"

#include <algorithm>
#include <cctype>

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
// Under the hazards that rest along the top edge of the arenas, over the highest power-ups.
constexpr float kPipsBottom = 654.0f;
// From the middle of the canvas to the nearest pip of either side: wide enough to leave the
// hazard that hangs over the middle of an arena in sight.
constexpr float kMiddleGap = 50.0f;
constexpr float kLabelWidth = 44.0f;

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

// The game's lettering is in capitals, as on the winner panel and the countdown.
std::string Upper(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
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
  for (int side = 0; side < 2; ++side) {
    // Both rows fill from the middle outwards, the side's name at the outer end: the score
    // never rests on colour alone.
    const float inner = side == 0 ? 640.0f - kMiddleGap : 640.0f + kMiddleGap;
    const float outer = side == 0 ? inner - span : inner + span;
    const float left = std::min(inner, outer) - (side == 0 ? kLabelWidth : 0.0f);
    // A dim backing, so the row reads on a bright sky as on a dark sea.
    layer.boxes.push_back(Box(left - 6.0f, kPipsBottom - 6.0f, span + kLabelWidth + 12.0f,
                              kPip + 12.0f, kBacking));
    for (int i = 0; i < count; ++i) {
      const float x = side == 0 ? inner - i * step - kPip : inner + i * step;
      layer.boxes.push_back(Box(x, kPipsBottom, kPip, kPip, kOutline));
      const Colour& fill = i < score->wins[side] ? kPlayerColours[side] : kEmptyPip;
      layer.boxes.push_back(Box(x + kPipFrame, kPipsBottom + kPipFrame, kPip - 2.0f * kPipFrame,
                                kPip - 2.0f * kPipFrame, fill));
    }
    const float labelMiddle = side == 0 ? outer - kLabelWidth * 0.5f : outer + kLabelWidth * 0.5f;
    layer.texts.push_back(Text(side == 0 ? "P1" : "P2", labelMiddle, kPipsBottom + 4.0f, 0.4f,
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
  // Over the countdown's digits, clear of them.
  layer.boxes.push_back(Box(640.0f - 150.0f, 510.0f, 300.0f, 70.0f, kOutline));
  layer.texts.push_back(Text(Upper("Round " + std::to_string(round)), 640.0f, 528.0f, 0.8f,
                             kWhite, true));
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
  // In the winner panel's lower right, under its "takes it" line.
  layer.boxes.push_back(Box(800.0f - 185.0f, 326.0f, 370.0f, 46.0f, kOutline));
  layer.texts.push_back(Text(Upper(line), 800.0f, 338.0f, 0.5f, kWhite, true));
}

}  // namespace round_display
