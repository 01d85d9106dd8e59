#pragma once
// Boxes and lines of text drawn over the world on the 1280 x 720 canvas (origin bottom left),
// for the screens the game composes while it runs: the round score, the banner between rounds,
// the controls page. Each writer owns one named layer of the graphics record and rewrites or
// clears it; graphics draws every layer each frame, lowest order first, its boxes under its texts.
#include <map>
#include <string>
#include <vector>

struct OverlayBox {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;
  float rgba[4] = {0.0f, 0.0f, 0.0f, 1.0f};
};

struct OverlayText {
  std::string text;
  /// The left end of the line (its middle when centred) and the foot of its capitals (letters
  /// line up at their tops with the capitals, see TextRenderer).
  float x = 0.0f;
  float y = 0.0f;
  /// 1 is 48-pixel glyphs.
  float scale = 0.5f;
  float rgba[4] = {1.0f, 1.0f, 1.0f, 1.0f};
  bool centred = false;
};

struct OverlayLayer {
  int order = 0;
  std::vector<OverlayBox> boxes;
  std::vector<OverlayText> texts;
};

using OverlayLayers = std::map<std::string, OverlayLayer>;

/// The running game's layer of that name, made empty at order 0 when it is new.
OverlayLayer& OverlayNamed(const std::string& name);
/// Removes the layer (nothing is drawn for it any more).
void ClearOverlay(const std::string& name);
