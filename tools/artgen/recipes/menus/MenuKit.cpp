/*
 * Draws the menu buttons, panels and text, and hands finished canvases to the output as a single
 * texture or a sheet. For a button, buttonFrames makes one canvas per look with canvasFor and puts
 * a pen on it at two pixels per design unit. The body goes down first, then the label at the
 * centre the body returns, so the text follows the press. The caller passes the frames on to
 * write, which takes the density from the item and does not check it against the canvases.
 */
#include "MenuKit.h"

#include <algorithm>
#include <cmath>

namespace art::menus {

void label(Pen& pen, const std::string& text, Vec2 centre, float size, float maxWidth, Rgba fill) {
  const Lettering& font = Lettering::game();
  const float fitted = font.fit(text, size, maxWidth);
  const Shape letters = font.centred(text, centre, fitted);
  // The outline band lies inside a shape, so the border is drawn on the letters grown by it.
  Material m = solid(fill, kLabelBorder);
  m.shaded = false;
  pen.draw(sdf::offset(letters, kLabelBorder), m);
}

void print(Pen& pen, const std::string& text, Vec2 origin, float size, Rgba fill) {
  pen.draw(Lettering::game().line(text, origin, size), flat(fill));
}

Vec2 buttonBody(Pen& pen, float w, float h, Rgba base, Look look) {
  const float inset = 3.0f;
  const float drop = look == Look::Pressed ? 2.0f : 0.0f;
  const float travel = 2.0f;  // room below for the pressed look
  // For h = 72 the half height is 32 and the centre sits at 35, or 37 when pressed. The normal
  // body spans 3 to 67 and the pressed one 5 to 69, which is just where the lip is drawn in the
  // other looks.
  const Vec2 centre{w * 0.5f, (h - travel) * 0.5f + drop};
  const Vec2 half{w * 0.5f - inset, (h - travel) * 0.5f - inset};
  const float radius = std::min(half.y * 0.7f, 16.0f);
  const Shape body = sdf::roundedBox(centre, half, radius);
  if (look != Look::Pressed) {
    // A thin dark lip under the button, which the pressed look sinks onto.
    pen.draw(sdf::roundedBox(centre + Vec2{0.0f, travel}, half, radius), flat(darkTone(base, 0.45f)));
  }
  Rgba fill = base;
  if (look == Look::Highlighted) fill = lightTone(base, 0.4f);
  if (look == Look::Pressed) fill = darkTone(base, 0.22f);
  Material m = solid(fill, kOutline);
  m.lightDepth = half.y * 0.55f;
  m.darkDepth = 3.0f;
  pen.draw(body, m);
  if (look == Look::Highlighted) {
    pen.draw(sdf::shell(sdf::offset(body, -kOutline - 1.0f), 1.0f), flat(hex("#fffbea")));  // a 2 px light rim
  }
  return centre;
}

void button(Pen& pen, float w, float h, Rgba base, Look look, const std::string& text) {
  // Must match the inset in buttonBody; with 12 units of padding a 160 wide button leaves 130 for
  // the text.
  const float inset = 3.0f;
  const Vec2 centre = buttonBody(pen, w, h, base, look);
  label(pen, text, centre, std::min(h * 0.5f, 34.0f), w - 2.0f * (inset + 12.0f));
}

void panel(Pen& pen, Box box, Rgba fill) {
  const Vec2 c = box.centre();
  const Vec2 half{box.width() * 0.5f, box.height() * 0.5f};
  Material shadow = flat(withAlpha(palette::ink, 0.3f));
  pen.draw(sdf::roundedBox(c + Vec2{5.0f, 6.0f}, half - Vec2{5.0f, 5.0f}, 18.0f), shadow);
  Material m = solid(fill, kOutline);
  m.light = lightTone(fill, 0.25f);
  m.dark = colours::cardEdge;
  m.lightDepth = 10.0f;
  m.darkDepth = 5.0f;
  // Shifted up and left and shrunk by 5, the card ends 7 units short of the box at right and
  // bottom, which leaves the shadow showing there.
  pen.draw(sdf::roundedBox(c - Vec2{2.0f, 2.0f}, half - Vec2{5.0f, 5.0f}, 18.0f), m);
}

Canvas canvasFor(float sx, float sy, int density) {
  // The 0.01 is taken off before rounding up so that float error just above a whole number does
  // not add a pixel row; real fractions still round up.
  return Canvas(static_cast<int>(std::ceil(sx * kUnitX * static_cast<float>(density) - 0.01f)),
                static_cast<int>(std::ceil(sy * kUnitY * static_cast<float>(density) - 0.01f)));
}

std::vector<Canvas> buttonFrames(float sx, float sy, Rgba base, const std::string& text) {
  std::vector<Canvas> frames;
  // The order here must match buttonLabels, since frames and names are paired by position.
  for (Look look : {Look::Normal, Look::Highlighted, Look::Pressed}) {
    Canvas c = canvasFor(sx, sy, 2);
    Pen pen(c, 2.0f);
    button(pen, sx * kUnitX, sy * kUnitY, base, look, text);
    frames.push_back(std::move(c));
  }
  return frames;
}

const std::vector<std::string>& buttonLabels() {
  static const std::vector<std::string> labels = {"normal", "highlighted", "pressed"};
  return labels;
}

// Needs at least one frame. A single frame given with labels still becomes a sheet with an
// animation file.
void write(Output& out, const Item& item, const std::vector<Canvas>& frames, const std::vector<std::string>& labels) {
  AssetInfo info;
  info.group = "Menus";
  info.scaleX = item.scaleX;
  info.scaleY = item.scaleY;
  info.density = item.density;
  info.use = item.use;
  const std::string texture = "Textures/Menus/" + item.name + ".png";
  if (frames.size() == 1 && labels.empty()) {
    out.texture(texture, frames.front(), info);
    return;
  }
  std::vector<std::string> names = labels;
  for (size_t i = names.size(); i < frames.size(); ++i) names.push_back("frame" + std::to_string(i));
  // One row, unless that is wider than every driver takes a texture: then rows of as many as fit.
  constexpr int kWidestTexture = 8192;
  const int frameWidth = std::max(1, frames.front().width());
  // Frames 1280 wide give 8192 / 1280 = 6 columns; three frames 320 wide would allow 25, so the
  // clamp brings that down to 3.
  const int columns = std::clamp(kWidestTexture / frameWidth, 1, static_cast<int>(frames.size()));
  out.sheet(texture, frames, columns, "Animations/Menus/" + item.name + ".txt", names, info);
}

}  // namespace art::menus
