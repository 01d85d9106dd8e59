/*
 * Turns the page state and the settings into a freshly built list of boxes and texts in one
 * overlay layer, and answers which cell lies under a point. Drawing and hit testing both take
 * their rectangles from ControlsCellRect, so a cell moved there moves for the mouse as well. The
 * state and settings are only read here; changing a mode, a binding or the note is left to the
 * caller. Boxes are added from back to front: backdrop, then a highlighted cell's rim, then the
 * cell itself.
 */
#include "gameplay/ControlsPageView.h"

#include <string>

#include "gameplay/BindingEdit.h"
#include "gameplay/ControlsPage.h"
#include "graphics/Overlay.h"

// The header's extern declaration gives this const external linkage; without that include it would
// be private to this file.
const char* const kControlsLayer = "controls";

namespace {
// Over every other layer: the page covers the screen it was opened from.
constexpr int kLayerOrder = 100;

constexpr float kCellWidth = 220.0f;
constexpr float kCellHeight = 46.0f;
constexpr float kRowStep = 54.0f;
// Tops are measured up from the canvas bottom, so rows go down by subtraction: row 0 spans 514 to
// 560 and row 5 spans 244 to 290.
constexpr float kFirstRowTop = 560.0f;
constexpr float kColumnX[kControlsColumnCount] = {300.0f, 530.0f, 780.0f, 1010.0f};
constexpr float kButtonWidth = 260.0f;
// Index 0 is Defaults, index 1 is Back.
constexpr float kButtonTop[2] = {180.0f, 122.0f};
constexpr float kLabelX = 60.0f;
constexpr float kRim = 2.0f;

struct Colour {
  float r, g, b, a;
};
constexpr Colour kBackdrop{0.106f, 0.086f, 0.133f, 0.94f};
constexpr Colour kCell{0.290f, 0.247f, 0.361f, 1.0f};
constexpr Colour kHighlight{0.541f, 0.471f, 0.667f, 1.0f};
constexpr Colour kRimColour{0.957f, 0.945f, 0.918f, 1.0f};
// The palette's warning red.
constexpr Colour kWarning{0.894f, 0.282f, 0.227f, 1.0f};
constexpr Colour kWhite{1.0f, 1.0f, 1.0f, 1.0f};
constexpr Colour kHeading{0.949f, 0.714f, 0.196f, 1.0f};

void Paint(float rgba[4], const Colour& c) {
  rgba[0] = c.r;
  rgba[1] = c.g;
  rgba[2] = c.b;
  rgba[3] = c.a;
}

void AddBox(OverlayLayer& layer, const CanvasRect& rect, const Colour& colour) {
  OverlayBox box;
  box.x = rect.x;
  box.y = rect.y;
  box.width = rect.width;
  box.height = rect.height;
  Paint(box.rgba, colour);
  layer.boxes.push_back(box);
}

/// A capital's height at scale 1 (48-pixel glyphs), in canvas pixels.
constexpr float kCapitalHeight = 36.0f;

/// A line whose capitals stand centred on middle: the renderer puts the capitals' foot at the
/// line's y.
void AddText(OverlayLayer& layer, const std::string& text, float x, float middle, float scale,
             const Colour& colour, bool centred) {
  OverlayText line;
  line.text = text;
  line.x = x;
  // At scale 0.5 a capital is 18 pixels high, so the line goes 9 below the middle.
  line.y = middle - kCapitalHeight * scale / 2;
  line.scale = scale;
  line.centred = centred;
  Paint(line.rgba, colour);
  layer.texts.push_back(line);
}

bool IsClashCell(const ControlsPageState& page, int row, int column) {
  // The row test comes before CellAt, which takes action rows only.
  if (page.mode != ControlsMode::kClash || row >= kPlayerActionCount) return false;
  const BindingCell cell = CellAt(row, column);
  return cell == page.clashCell || cell == page.clashOther;
}

/// What a cell reads: its binding, the proposal in a clash, or what a waiting cell waits for.
std::string CellText(const ControlsPageState& page, const Settings& settings, int row,
                     int column) {
  const BindingCell cell = CellAt(row, column);
  const bool here = page.row == row && page.column == column;
  if (here && page.mode == ControlsMode::kWaitKey) return "press a key";
  if (here && page.mode == ControlsMode::kWaitPad) return "press a pad";
  // The settings still hold the old binding during a clash, so the proposed value comes from the
  // page, with a question mark; the other cell goes on showing its stored binding.
  if (page.mode == ControlsMode::kClash && cell == page.clashCell) {
    return BindingName(cell, page.clashValue) + "?";
  }
  return BindingName(cell, BindingValue(settings, cell));
}

void DrawCell(OverlayLayer& layer, const CanvasRect& rect, bool highlighted, bool clash) {
  if (highlighted) {
    // The rim is a larger box behind the cell, leaving 2 pixels visible on each side.
    AddBox(layer, {rect.x - kRim, rect.y - kRim, rect.width + 2 * kRim, rect.height + 2 * kRim},
           kRimColour);
  }
  // The clash colour wins over the highlight, but a highlighted clash cell keeps its rim.
  AddBox(layer, rect, clash ? kWarning : highlighted ? kHighlight : kCell);
}
}  // namespace

CanvasRect ControlsCellRect(int row, int column) {
  if (row >= kPlayerActionCount) {
    const float top = kButtonTop[row == kControlsBackRow ? 1 : 0];
    return {640.0f - kButtonWidth / 2, top - kCellHeight, kButtonWidth, kCellHeight};
  }
  // A column out of range is clamped (-1 gives 0, 4 gives 3), keeping the array index valid; the
  // row is not clamped.
  const int c = column < 0 ? 0 : column >= kControlsColumnCount ? kControlsColumnCount - 1 : column;
  const float top = kFirstRowTop - static_cast<float>(row) * kRowStep;
  return {kColumnX[c], top - kCellHeight, kCellWidth, kCellHeight};
}

// On a miss row and column keep their old values. Defaults and Back report column 0. Neighbouring
// cells have gaps between them, so the inclusive edges of Contains cannot match two cells.
bool ControlsCellAt(float x, float y, int& row, int& column) {
  for (int r = 0; r < kControlsRowCount; ++r) {
    const int columns = r < kPlayerActionCount ? kControlsColumnCount : 1;
    for (int c = 0; c < columns; ++c) {
      if (ControlsCellRect(r, c).Contains(x, y)) {
        row = r;
        column = c;
        return true;
      }
    }
  }
  return false;
}

void DrawControlsPage(const ControlsPageState& page, const Settings& settings) {
  OverlayLayer& layer = OverlayNamed(kControlsLayer);
  layer.order = kLayerOrder;
  // The layer persists between calls, so without clearing, each draw would pile onto the last.
  layer.boxes.clear();
  layer.texts.clear();
  AddBox(layer, {0.0f, 0.0f, 1280.0f, 720.0f}, kBackdrop);

  AddText(layer, "Controls", 640.0f, 665.0f, 0.9f, kWhite, true);
  for (int player = 0; player < 2; ++player) {
    // Centres the heading on the 10 pixel gap between a player's two columns: 300 + 220 + 5 = 525
    // for player 1.
    const float middle = kColumnX[2 * player] + kCellWidth + 5.0f;
    AddText(layer, player == 0 ? "Player 1" : "Player 2", middle, 615.0f, 0.55f, kHeading, true);
    for (int pad = 0; pad < 2; ++pad) {
      AddText(layer, pad ? "Pad" : "Key", kColumnX[2 * player + pad] + kCellWidth / 2, 582.0f,
              0.38f, kHeading, true);
    }
  }

  for (int row = 0; row < kControlsRowCount; ++row) {
    if (row < kPlayerActionCount) {
      const CanvasRect first = ControlsCellRect(row, 0);
      AddText(layer, ActionName(row), kLabelX, first.y + first.height / 2, 0.48f, kWhite,
              false);
      for (int column = 0; column < kControlsColumnCount; ++column) {
        const CanvasRect rect = ControlsCellRect(row, column);
        const bool highlighted = page.row == row && page.column == column;
        DrawCell(layer, rect, highlighted, IsClashCell(page, row, column));
        AddText(layer, CellText(page, settings, row, column), rect.x + rect.width / 2,
                rect.y + rect.height / 2, 0.45f, kWhite, true);
      }
    } else {
      const CanvasRect rect = ControlsCellRect(row, 0);
      // The column is ignored, so the button is highlighted whichever column the page holds.
      DrawCell(layer, rect, page.row == row, false);
      AddText(layer, row == kControlsBackRow ? "Back" : "Defaults", rect.x + rect.width / 2,
              rect.y + rect.height / 2, 0.5f, kWhite, true);
    }
  }

  if (!page.note.empty()) {
    // Height 222 falls between the last action row's foot at 244 and the top of Defaults at 180.
    AddText(layer, page.note, 640.0f, 222.0f, 0.4f, page.noteIsWarning ? kWarning : kWhite, true);
  }
}
