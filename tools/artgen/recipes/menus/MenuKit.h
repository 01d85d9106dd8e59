// What the menu pictures share: the button look, panels, labels in the game's font and the
// writers that put a picture or a sheet under Textures/Menus with its catalogue entry.
//
// Design units are screen pixels of the 1280 x 720 frame: an object of scale (sx, sy) is
// sx * 64 by sy * 36 design units. Buttons and small items are drawn at 2 texture pixels per
// screen pixel; full-screen pictures and large pages at 1.
#pragma once

#include <string>
#include <vector>

#include "../../core/Lettering.h"
#include "../../core/Output.h"
#include "../../core/Pen.h"

namespace art::menus {

constexpr float kUnitX = 64.0f;
constexpr float kUnitY = 36.0f;
constexpr float kOutline = 3.0f;
constexpr float kLabelBorder = 2.0f;

namespace colours {
constexpr Rgba blue = hex("#3f7fd0");
constexpr Rgba green = hex("#46a94a");
constexpr Rgba red = hex("#d4473b");
constexpr Rgba orange = hex("#e9892a");
constexpr Rgba purple = hex("#7b5cc4");
constexpr Rgba teal = hex("#2f9c9a");
constexpr Rgba grey = hex("#7d7488");
constexpr Rgba card = hex("#fbf3e0");     // panels and pages: warm paper
constexpr Rgba cardEdge = hex("#e6d6b4");
constexpr Rgba text = hex("#3a2f45");     // dark text on paper
constexpr Rgba player1 = hex("#f2b632");  // warm gold, as player 1's trail
constexpr Rgba player2 = hex("#3cc3e6");  // cool cyan, as player 2's trail
}  // namespace colours

// The three looks of a button: normal, highlighted (lighter, with a light rim), pressed (darker,
// 2 px lower).
enum class Look { Normal, Highlighted, Pressed };

// A label: white (or `fill`) letters with the outline colour as a 2 px border, centred on
// `centre`; the size shrinks until the text fits `maxWidth`.
void label(Pen& pen, const std::string& text, Vec2 centre, float size, float maxWidth, Rgba fill = palette::white);
// Dark text on paper, no border, its baseline starting at `origin`.
void print(Pen& pen, const std::string& text, Vec2 origin, float size, Rgba fill = colours::text);

// A rounded button's body filling a frame of w x h design units; returns the body's centre
// (lower by the press in the pressed look).
Vec2 buttonBody(Pen& pen, float w, float h, Rgba base, Look look);
// A rounded button filling a frame of w x h design units, with its label.
void button(Pen& pen, float w, float h, Rgba base, Look look, const std::string& text);
// A paper panel filling `box`, with the outline and a soft shadow.
void panel(Pen& pen, Box box, Rgba fill = colours::card);

// A sheet of the three looks of a button of scale (sx, sy).
std::vector<Canvas> buttonFrames(float sx, float sy, Rgba base, const std::string& text);

struct Item {
  std::string name;  // file name under Textures/Menus (and Animations/Menus for sheets)
  float scaleX = 0.0f;
  float scaleY = 0.0f;
  int density = 2;
  std::string use;
};
// Writes one picture, or a sheet of frames in one row with its animation file.
void write(Output& out, const Item& item, const std::vector<Canvas>& frames, const std::vector<std::string>& labels = {});
// A canvas for an item of scale (sx, sy) at `density`, and the pen that draws on it in design units.
Canvas canvasFor(float sx, float sy, int density);

// The labels of a button sheet.
const std::vector<std::string>& buttonLabels();

}  // namespace art::menus
