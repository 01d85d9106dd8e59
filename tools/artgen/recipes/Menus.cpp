// The menu screens' buttons, switches, arrows, titles and panels, and the opening picture.
//
// Every button is a sheet of three frames: 0 normal, 1 highlighted, 2 pressed. The rows of the
// options panel have three such frames per value they show, one value after the other: the two
// switches two values (six frames), the volumes eleven, the rounds three.
#include <string>
#include <vector>

#include "../Recipes.h"
#include "characters/Animals.h"
#include "menus/MenuKit.h"

namespace art::recipes {
namespace {

using namespace art::menus;

struct ButtonItem {
  const char* name;
  float sx, sy;
  Rgba colour;
  const char* text;
  const char* use;
};

const ButtonItem kButtons[] = {
    {"Play", 6, 2, colours::green, "PLAY", "Main menu: start (MenuComponent 0)."},
    {"Options", 6, 2, colours::blue, "OPTIONS", "Main menu and pause menu: the options (MenuComponent 1, PauseMenuComponent 1)."},
    {"HowToPlay", 6, 2, colours::purple, "HOW TO PLAY", "Main menu and pause menu: the how-to-play page (MenuComponent 2, PauseMenuComponent 6)."},
    {"Quit", 6, 2, colours::red, "QUIT", "Main menu: quit, asks first (MenuComponent 3)."},
    {"Back", 4, 1.5f, colours::blue, "BACK", "Back from a page (MenuComponent 9, PauseMenuComponent 8)."},
    {"Yes", 4, 2, colours::green, "YES", "Confirm question: yes (MenuComponent 10, PauseMenuComponent 10)."},
    {"No", 4, 2, colours::red, "NO", "Confirm question: no (MenuComponent 11, PauseMenuComponent 11)."},
    {"Resume", 6, 2, colours::green, "RESUME", "Pause menu: back to the match (PauseMenuComponent 0)."},
    {"Rules", 6, 2, colours::blue, "RULES & TIPS", "Pause menu: the second page (PauseMenuComponent 2)."},
    {"LeaveMatch", 6, 2, colours::red, "LEAVE MATCH", "Pause menu: back to the main menu, asks first (PauseMenuComponent 4)."},
    {"Rematch", 5, 2, colours::green, "REMATCH", "Match end: the same arena again (PauseMenuComponent 14)."},
    {"NextArena", 5, 2, colours::blue, "NEXT ARENA", "Match end: the next arena (PauseMenuComponent 25)."},
    {"MainMenu", 5, 2, colours::red, "MAIN MENU", "Match end: back to the main menu, asks first (PauseMenuComponent 15)."},
    {"OptionBack", 5, 1.5f, colours::blue, "BACK", "Options: back (OptionComponent 0)."},
    {"OptionControls", 11, 1.5f, colours::purple, "CONTROLS",
     "Options: opens the controls page (OptionComponent 7)."},
    {"LockP1", 5, 1.75f, colours::player1, "LOCK: SPACE", "Character select: player 1 locks or unlocks (MenuComponent 17)."},
    {"LockP2", 5, 1.75f, colours::player2, "LOCK: SHIFT", "Character select: player 2 locks or unlocks (MenuComponent 18)."},
    {"StartButton", 6, 2, colours::green, "START: ENTER",
     "Character select \"StartButton\" (MenuComponent 16): frame 2 when the start is confirmed."},
};

// The options panel's rows: a label on the left, the value's control on the right, all rows of
// one size so they stand as a column. The parts lie at fixed fractions of the row's width; the
// options' mouse handling reads clicks by the same fractions.
constexpr float kRowSx = 11.0f;
constexpr float kRowSy = 1.5f;
constexpr float kRowLabelEnd = 0.36f;
constexpr float kLeftArrowStart = 0.38f;
constexpr float kTrackStart = 0.44f;
constexpr float kTrackEnd = 0.86f;
constexpr float kRightArrowEnd = 0.92f;
constexpr float kChoicesStart = 0.40f;
constexpr float kChoiceWidth = 0.19f;
constexpr int kVolumeSteps = 11;

// A row's body and its label; returns the body's centre.
Vec2 rowBase(Pen& pen, Look look, const std::string& text) {
  const float w = kRowSx * kUnitX;
  const float h = kRowSy * kUnitY;
  const Vec2 centre = buttonBody(pen, w, h, colours::teal, look);
  label(pen, text, {w * kRowLabelEnd * 0.5f + 6.0f, centre.y}, std::min(h * 0.5f, 30.0f), w * kRowLabelEnd - 24.0f);
  return centre;
}

// One frame per look of each value, the looks of one value together.
template <typename Draw>
std::vector<Canvas> rowFrames(int values, const std::string& text, Draw drawValue) {
  std::vector<Canvas> frames;
  for (int v = 0; v < values; ++v) {
    for (Look look : {Look::Normal, Look::Highlighted, Look::Pressed}) {
      Canvas c = canvasFor(kRowSx, kRowSy, 2);
      Pen pen(c, 2.0f);
      const Vec2 centre = rowBase(pen, look, text);
      drawValue(pen, centre, v);
      frames.push_back(std::move(c));
    }
  }
  return frames;
}

std::vector<std::string> rowLabels(const std::vector<std::string>& values) {
  std::vector<std::string> labels;
  for (const std::string& v : values) {
    for (const char* look : {"Normal", "Highlighted", "Pressed"}) labels.push_back(v + look);
  }
  return labels;
}

void arrowHead(Pen& pen, Vec2 centre, bool left) {
  const float dir = left ? -1.0f : 1.0f;
  const Shape tri = sdf::offset(sdf::polygon({centre + Vec2{dir * 8.0f, 0.0f}, centre + Vec2{-dir * 6.0f, -11.0f},
                                              centre + Vec2{-dir * 6.0f, 11.0f}}),
                                2.0f);
  Material m = solid(palette::white, kLabelBorder);
  m.shaded = false;
  pen.draw(tri, m);
}

// A switch row: its label and an ON / OFF pill.
void switchRow(Output& out, const std::string& name, const std::string& text, bool firstOn, const std::string& use) {
  const float w = kRowSx * kUnitX;
  auto pill = [&](Pen& pen, Vec2 centre, int v) {
    const bool on = (v == 0) == firstOn;
    const Vec2 at{w * 0.78f, centre.y};
    Material m = solid(on ? colours::green : colours::grey, kOutline);
    m.lightDepth = 8.0f;
    pen.draw(sdf::roundedBox(at, {w * 0.13f, 15.0f}, 12.0f), m);
    label(pen, on ? "ON" : "OFF", at, 24.0f, w * 0.22f);
  };
  std::vector<Canvas> frames = rowFrames(2, text, pill);
  write(out, {name, kRowSx, kRowSy, 2, use}, frames,
        rowLabels({firstOn ? "on" : "off", firstOn ? "off" : "on"}));
}

// A volume row: the label, an arrow either side of a slider of eleven steps with its knob on
// the value, and the value as a number.
void volumeRow(Output& out, const std::string& name, const std::string& text, const std::string& use) {
  const float w = kRowSx * kUnitX;
  auto slider = [&](Pen& pen, Vec2 centre, int v) {
    const float cell = (kTrackEnd - kTrackStart) * w / static_cast<float>(kVolumeSteps);
    auto stepX = [&](int k) { return kTrackStart * w + (static_cast<float>(k) + 0.5f) * cell; };
    arrowHead(pen, {(kLeftArrowStart + kTrackStart) * 0.5f * w, centre.y}, true);
    arrowHead(pen, {(kTrackEnd + kRightArrowEnd) * 0.5f * w, centre.y}, false);
    pen.draw(sdf::capsule({stepX(0), centre.y}, {stepX(kVolumeSteps - 1), centre.y}, 5.0f), solid(darkTone(colours::teal, 0.45f), 0.0f));
    if (v > 0) pen.draw(sdf::capsule({stepX(0), centre.y}, {stepX(v), centre.y}, 5.0f), flat(colours::player1));
    for (int k = 0; k < kVolumeSteps; ++k) {
      pen.draw(sdf::circle({stepX(k), centre.y}, 2.5f), flat(k <= v && v > 0 ? hex("#fff3b8") : lightTone(colours::teal, 0.3f)));
    }
    Material knob = solid(palette::white, kOutline);
    knob.lightDepth = 4.0f;
    pen.draw(sdf::circle({stepX(v), centre.y}, 11.0f), knob);
    label(pen, std::to_string(v), {(kRightArrowEnd + 1.0f) * 0.5f * w - 3.0f, centre.y}, 26.0f, (1.0f - kRightArrowEnd) * w - 8.0f);
  };
  std::vector<std::string> values;
  for (int v = 0; v < kVolumeSteps; ++v) values.push_back("volume" + std::to_string(v));
  write(out, {name, kRowSx, kRowSy, 2, use}, rowFrames(kVolumeSteps, text, slider), rowLabels(values));
}

// The rounds row: three choices, the one chosen in gold.
void roundsRow(Output& out) {
  const float w = kRowSx * kUnitX;
  const char* const choices[] = {"1", "3", "5"};
  auto boxes = [&](Pen& pen, Vec2 centre, int v) {
    for (int i = 0; i < 3; ++i) {
      const Vec2 at{(kChoicesStart + (static_cast<float>(i) + 0.45f) * kChoiceWidth) * w, centre.y};
      const bool chosen = i == v;
      Material m = solid(chosen ? colours::player1 : darkTone(colours::teal, 0.3f), kOutline);
      m.lightDepth = 8.0f;
      pen.draw(sdf::roundedBox(at, {kChoiceWidth * 0.42f * w, 15.0f}, 10.0f), m);
      label(pen, choices[i], at, 26.0f, kChoiceWidth * 0.8f * w);
    }
  };
  write(out,
        {"RoundsChoice", kRowSx, kRowSy, 2,
         "Options: round wins that take the match (OptionComponent 6); frames 0-2 first to 1, 3-5 first to 3, 6-8 first to 5."},
        rowFrames(3, "ROUNDS TO WIN", boxes), rowLabels({"one", "three", "five"}));
}

void optionRows(Output& out) {
  switchRow(out, "SoundSwitch", "SOUND", true, "Options: sound switch (OptionComponent 1); frames 0-2 on, 3-5 off.");
  switchRow(out, "FullScreenSwitch", "FULL SCREEN", false,
            "Options: full-screen switch (OptionComponent 2); frames 0-2 windowed, 3-5 full screen.");
  volumeRow(out, "MusicVolume", "MUSIC", "Options: music volume (OptionComponent 4); frames 3v to 3v+2 show volume v, 0-10.");
  volumeRow(out, "EffectsVolume", "EFFECTS",
            "Options: effects volume (OptionComponent 5); frames 3v to 3v+2 show volume v, 0-10.");
  roundsRow(out);
}

// An arrow button: 0 normal, 1 held, 2 pressed with the mouse (drawn as held).
void arrows(Output& out, const std::string& player, Rgba colour) {
  const float sx = 1.25f;
  const float sy = 3.0f;
  const float w = sx * kUnitX;
  const float h = sy * kUnitY;
  for (bool left : {true, false}) {
    std::vector<Canvas> frames;
    for (int f = 0; f < 3; ++f) {
      Canvas c = canvasFor(sx, sy, 2);
      Pen pen(c, 2.0f);
      const bool held = f > 0;
      const float k = held ? 0.88f : 1.0f;
      const Vec2 centre{w * 0.5f + (held ? (left ? -3.0f : 3.0f) : 0.0f), h * 0.5f};
      const float dir = left ? -1.0f : 1.0f;
      const Shape tri = sdf::offset(sdf::polygon({centre + Vec2{dir * 22.0f, 0.0f} * k, centre + Vec2{-dir * 16.0f, -34.0f} * k,
                                                  centre + Vec2{-dir * 16.0f, 34.0f} * k}),
                                    5.0f);
      Material m = solid(held ? lightTone(colour, 0.35f) : colour, kOutline);
      pen.draw(tri, m);
      frames.push_back(std::move(c));
    }
    const std::string side = left ? "Left" : "Right";
    write(out,
          {"Arrow" + side + player, sx, sy, 2,
           "Character select \"" + player + side + "Arrow\": 0 normal, 1 held, 2 pressed (as held)."},
          frames, {"normal", "held", "pressed"});
  }
}

Canvas title(float sx, float sy, const std::string& text, float size, Rgba fill) {
  Canvas c = canvasFor(sx, sy, 2);
  Pen pen(c, 2.0f);
  const Vec2 centre{sx * kUnitX * 0.5f, sy * kUnitY * 0.5f};
  // A soft shadow, a thick ink border, then the letters.
  const Lettering& font = Lettering::game();
  const float fitted = font.fit(text, size, sx * kUnitX - 24.0f);
  const Shape letters = font.centred(text, centre, fitted);
  pen.draw(sdf::translate(sdf::offset(letters, 6.0f), {4.0f, 5.0f}), flat(withAlpha(palette::ink, 0.35f)));
  Material m = solid(fill, 4.0f);
  m.light = lightTone(fill, 0.45f);
  m.dark = darkTone(fill, 0.25f);
  m.lightDepth = fitted * 0.18f;
  m.darkDepth = fitted * 0.06f;
  pen.draw(sdf::offset(letters, 4.0f), m);
  return c;
}

// A paper panel of scale (sx, sy) with a heading near its top.
Canvas headedPanel(float sx, float sy, const std::string& heading, float headingY) {
  Canvas c = canvasFor(sx, sy, 2);
  Pen pen(c, 2.0f);
  const float w = sx * kUnitX;
  const float h = sy * kUnitY;
  panel(pen, Box{0.0f, 0.0f, w, h});
  const Lettering& font = Lettering::game();
  const float size = font.fit(heading, 40.0f, w - 60.0f);
  pen.draw(font.centred(heading, {w * 0.5f, headingY}, size), flat(colours::text));
  return c;
}

Canvas shade() {
  Canvas c(1280, 720);
  c.fill(withAlpha(hex("#1a1422"), 0.55f));
  return c;
}

// The sky behind the menu screens: the meadow's colours, quieter, with rolling hills; warmer
// for the opening picture.
Canvas sky(bool opening) {
  Canvas c(1280, 720);
  for (int y = 0; y < 720; ++y) {
    const float t = static_cast<float>(y) / 719.0f;
    const Rgba top = opening ? hex("#6fb8ec") : hex("#8fc6e8");
    const Rgba bottom = opening ? hex("#fce9c0") : hex("#e6f3fb");
    const Rgba col = mix(top, bottom, t);
    for (int x = 0; x < 1280; ++x) c.at(x, y) = premul(col);
  }
  Pen pen(c, 1.0f);
  paintRegion(c, Box::around({170, 120}, 200, 200), [](Vec2 p) {
    const float t = length(p - Vec2{170, 120}) / 200.0f;
    return premul(hex("#fff6c8"), 0.5f * (1.0f - smoothstep(0.0f, 1.0f, t)));
  });
  pen.draw(sdf::circle({170, 120}, 56), flat(hex("#fff3b8")));
  // Hills as the tops of very large circles (cheap to draw, and as gentle as ellipses).
  auto hill = [&](float cx, float top, float radius, Rgba col) {
    Material m = solid(col, 0.0f);
    m.light = lightTone(col, 0.12f);
    m.dark = darkTone(col, 0.06f);
    pen.draw(sdf::intersect(sdf::circle({cx, top + radius}, radius), sdf::below(top - 2.0f, Box{0, 0, 1280, 720})), m);
  };
  hill(200, 530, 1100, hex("#a9d5a0"));
  hill(1100, 520, 1200, hex("#b3dba6"));
  hill(640, 580, 1600, hex("#9fcf8f"));
  return c;
}

// The opening picture: the four animals on the hill under the title.
Canvas openingPicture(const Canvas& background, int frame) {
  Canvas c = background;

  // The four animals on the hill, large, with the title over them.
  using namespace art::characters;
  const float s = 3.2f;  // design scale of the 80 x 72 character frame
  void (*draw[4])(Pen&, const Pose&) = {drawRooster, drawMonkey, drawSheep, drawTiger};
  for (int i = 0; i < 4; ++i) {
    PenPose pose;
    pose.mirrored = i >= 2;  // the right two face left, towards the others
    const float x = 160.0f + static_cast<float>(i) * 260.0f + (i >= 2 ? 60.0f : 0.0f);
    Canvas frameCanvas(static_cast<int>(kFrameWidth * s), static_cast<int>(kFrameHeight * s));
    Pen animal(frameCanvas, s, pose);
    animal.shadow({kFrameWidth * 0.5f, kGround - 0.6f}, {20.0f, 3.6f});
    Pose p;
    p.phase = frame == 1 ? (i % 2 == 0 ? 1 : 3) : 0;
    draw[i](animal, p);
    c.drawCanvas(frameCanvas, static_cast<int>(x), 720 - static_cast<int>(kFrameHeight * s) - 40);
  }
  const Canvas big = title(18, 5, "CRITTER ARENA", 120.0f, hex("#f59b2f"));
  // The title sheet is drawn at 2 texture pixels per screen pixel; place it at half size.
  Canvas half(big.width() / 2, big.height() / 2);
  for (int y = 0; y < half.height(); ++y) {
    for (int x = 0; x < half.width(); ++x) {
      Premul sum;
      for (int k = 0; k < 4; ++k) {
        const Premul& q = big.at(2 * x + k % 2, 2 * y + k / 2);
        sum.r += q.r * 0.25f;
        sum.g += q.g * 0.25f;
        sum.b += q.b * 0.25f;
        sum.a += q.a * 0.25f;
      }
      half.at(x, y) = sum;
    }
  }
  c.drawCanvas(half, (1280 - half.width()) / 2, 40);
  Pen text(c, 1.0f);
  if (frame == 0) {
    label(text, "TWO PLAYERS, ONE KEYBOARD", {640, 255}, 30.0f, 900.0f);
  } else {
    label(text, "GET READY!", {640, 255}, 44.0f, 900.0f, hex("#fff3b8"));
  }
  return c;
}

// The four animals on the main menu's hill, two on each side of the buttons, facing them.
Canvas critters() {
  using namespace art::characters;
  Canvas c(1280, 288);
  const float s = 2.6f;
  void (*draw[4])(Pen&, const Pose&) = {drawRooster, drawMonkey, drawSheep, drawTiger};
  const float xs[4] = {40.0f, 230.0f, 840.0f, 1030.0f};
  for (int i = 0; i < 4; ++i) {
    PenPose pose;
    pose.mirrored = i >= 2;
    Canvas frameCanvas(static_cast<int>(kFrameWidth * s), static_cast<int>(kFrameHeight * s));
    Pen animal(frameCanvas, s, pose);
    animal.shadow({kFrameWidth * 0.5f, kGround - 0.6f}, {20.0f, 3.6f});
    draw[i](animal, Pose{});
    c.drawCanvas(frameCanvas, static_cast<int>(xs[i]), 288 - frameCanvas.height() - 12);
  }
  return c;
}

}  // namespace

void menuButtons(Output& out) {
  for (const ButtonItem& b : kButtons) write(out, {b.name, b.sx, b.sy, 2, b.use}, buttonFrames(b.sx, b.sy, b.colour, b.text), buttonLabels());
  optionRows(out);
  arrows(out, "P1", colours::player1);
  arrows(out, "P2", colours::player2);
}

void menuScreens(Output& out) {
  write(out, {"TitleMain", 14, 4, 2, "Main menu title (a plain picture)."}, {title(14, 4, "CRITTER ARENA", 96.0f, hex("#f59b2f"))});
  write(out, {"TitleCharacters", 16, 2.5f, 2, "Character select title."},
        {title(16, 2.5f, "CHOOSE YOUR ANIMALS", 56.0f, colours::player1)});
  write(out, {"TitleArenas", 16, 2.5f, 2, "Level select title."}, {title(16, 2.5f, "CHOOSE AN ARENA", 56.0f, colours::player2)});
  write(out, {"TitlePaused", 10, 3, 2, "Pause menu title (PauseMenuComponent 5)."}, {title(10, 3, "PAUSED", 72.0f, hex("#fff3b8"))});

  // The question and the options panel are big enough to cover the menu's buttons under them.
  write(out, {"ConfirmQuit", 12, 10.5f, 2, "Main menu: the quit question (MenuComponent 8); yes and no 1.5 below its centre."},
        {headedPanel(12, 10.5f, "QUIT THE GAME?", 110.0f)});
  write(out,
        {"ConfirmLeave", 12, 10.5f, 2, "Pause menu: the leave question (PauseMenuComponent 9); yes and no 1.5 below its centre."},
        {headedPanel(12, 10.5f, "LEAVE THE MATCH?", 110.0f)});
  write(out, {"OptionsPanel", 18, 14.3f, 2, "Options panel behind its rows (OptionComponent 3); the first row 4.7 above its centre, one every 1.7."},
        {headedPanel(18, 14.3f, "OPTIONS", 40.0f)});
  write(out, {"PauseShade", 20, 20, 1, "Pause menu: dims the arena behind the pause items (PauseMenuComponent 3)."}, {shade()});
  write(out, {"MenuCritters", 20, 8, 1, "Main menu: the four animals beside the buttons (a plain picture at the bottom)."}, {critters()});
  write(out, {"MenuBackdrop", 20, 20, 1, "Sky behind the menu screens (name the object \"Background\")."}, {sky(false)});
  const Canvas warm = sky(true);
  write(out, {"MenuBG", 20, 20, 1, "Opening picture (object \"MenuBG\"): frame 0 for three seconds, frame 1 for the last second."},
        {openingPicture(warm, 0), openingPicture(warm, 1)}, {"title", "ready"});
}

}  // namespace art::recipes
