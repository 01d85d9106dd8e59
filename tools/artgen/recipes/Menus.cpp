// The menu screens' buttons, switches, arrows, titles and panels, and the opening picture.
//
// Every button is a sheet of three frames: 0 normal, 1 highlighted, 2 pressed. The two option
// switches have six: 0-2 the first look, 3-5 the other, as the switch flips between them.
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
    {"OptionBack", 3.5f, 2, colours::blue, "BACK", "Options: back (OptionComponent 0)."},
    {"LockP1", 5, 1.75f, colours::player1, "LOCK: SPACE", "Character select: player 1 locks or unlocks (MenuComponent 17)."},
    {"LockP2", 5, 1.75f, colours::player2, "LOCK: SHIFT", "Character select: player 2 locks or unlocks (MenuComponent 18)."},
    {"StartButton", 6, 2, colours::green, "START: ENTER",
     "Character select \"StartButton\" (MenuComponent 16): frame 2 when the start is confirmed."},
};

struct SwitchItem {
  const char* name;
  float sx, sy;
  const char* first;
  const char* second;
  const char* use;
};

const SwitchItem kSwitches[] = {
    {"SoundSwitch", 5, 2, "SOUND: ON", "SOUND: OFF", "Options: sound switch (OptionComponent 1); frames 0-2 on, 3-5 off."},
    {"FullScreenSwitch", 6.5f, 2, "FULL SCREEN: OFF", "FULL SCREEN: ON",
     "Options: full-screen switch (OptionComponent 2); frames 0-2 windowed, 3-5 full screen."},
};

void switchSheet(Output& out, const SwitchItem& s) {
  std::vector<Canvas> frames = buttonFrames(s.sx, s.sy, colours::teal, s.first);
  for (Canvas& c : buttonFrames(s.sx, s.sy, colours::grey, s.second)) frames.push_back(std::move(c));
  write(out, {s.name, s.sx, s.sy, 2, s.use}, frames,
        {"firstNormal", "firstHighlighted", "firstPressed", "secondNormal", "secondHighlighted", "secondPressed"});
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
  for (const SwitchItem& s : kSwitches) switchSheet(out, s);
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
  write(out, {"OptionsPanel", 18, 10.5f, 2, "Options panel behind the switches (OptionComponent 3); the switches 1.0 below its centre."},
        {headedPanel(18, 10.5f, "OPTIONS", 110.0f)});
  write(out, {"PauseShade", 20, 20, 1, "Pause menu: dims the arena behind the pause items (PauseMenuComponent 3)."}, {shade()});
  write(out, {"MenuCritters", 20, 8, 1, "Main menu: the four animals beside the buttons (a plain picture at the bottom)."}, {critters()});
  write(out, {"MenuBackdrop", 20, 20, 1, "Sky behind the menu screens (name the object \"Background\")."}, {sky(false)});
  const Canvas warm = sky(true);
  write(out, {"MenuBG", 20, 20, 1, "Opening picture (object \"MenuBG\"): frame 0 for three seconds, frame 1 for the last second."},
        {openingPicture(warm, 0), openingPicture(warm, 1)}, {"title", "ready"});
}

}  // namespace art::recipes
