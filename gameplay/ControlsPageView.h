#pragma once
// Where the controls page's cells sit on the 1280 x 720 canvas (origin bottom left) and its
// drawing into the "controls" overlay layer: a title, the two players' columns, a row per action
// with its key and pad input, "Defaults" and "Back", and a note line. The highlighted cell is
// lighter with a light rim; a clash shows in the warning red.
struct ControlsPageState;
struct Settings;

struct CanvasRect {
  float x = 0.0f;
  float y = 0.0f;
  float width = 0.0f;
  float height = 0.0f;

  bool Contains(float px, float py) const {
    return px >= x && px <= x + width && py >= y && py <= y + height;
  }
};

/// The overlay layer the page draws into.
extern const char* const kControlsLayer;

/// A cell's rectangle; the Defaults and Back rows have one cell, whatever the column.
CanvasRect ControlsCellRect(int row, int column);
/// The cell under a canvas point; false when the point is on none.
bool ControlsCellAt(float x, float y, int& row, int& column);

/// Rewrites the page's layer from its state and the bindings.
void DrawControlsPage(const ControlsPageState& page, const Settings& settings);
