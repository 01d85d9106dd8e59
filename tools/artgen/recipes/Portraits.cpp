// The character-select portraits and the match-end winner pictures.
//
// A portrait sheet has eight frames: 0-3 the four animals as the player browses them (Rooster,
// Monkey, Sheep, Tiger, the game's character order), 4-7 the same animals locked in. Each shows
// the animal large and its three strengths as labelled bars, from the multipliers the game gives
// each character (moving, jumping, throwing), so players choose knowingly.
#include <cstdio>
#include <string>
#include <vector>

#include "../Recipes.h"
#include "characters/Animals.h"
#include "menus/MenuKit.h"

namespace art::recipes {
namespace {

using namespace art::menus;
using namespace art::characters;

struct Animal {
  const char* name;
  void (*draw)(Pen&, const Pose&);
  float moving, jumping, throwing;  // the character's move, jump and shot-speed multipliers
  Rgba card;                        // a quiet tint of the animal's colours behind it
};

const Animal kAnimals[] = {
    {"ROOSTER", drawRooster, 1.4f, 1.4f, 1.3f, hex("#f6e7c8")},
    {"MONKEY", drawMonkey, 1.3f, 1.4f, 1.3f, hex("#ead7bf")},
    {"SHEEP", drawSheep, 1.5f, 1.3f, 1.3f, hex("#e4e6ea")},
    {"TIGER", drawTiger, 1.4f, 1.2f, 1.5f, hex("#f7dcc0")},
};

// The bars run from a multiplier of 1.0 (empty) to 1.6 (full).
constexpr float kBarLow = 1.0f;
constexpr float kBarHigh = 1.6f;

// Draws an animal's standing frame with its top-left corner at `at` (design units of the target),
// `scale` target units per character design unit.
void animal(Canvas& target, float targetScale, const Animal& a, Vec2 at, float scale, bool mirrored = false) {
  const float s = scale * targetScale;
  Canvas frame(static_cast<int>(kFrameWidth * s), static_cast<int>(kFrameHeight * s));
  PenPose pose;
  pose.mirrored = mirrored;
  Pen pen(frame, s, pose);
  pen.shadow({kFrameWidth * 0.5f, kGround - 0.6f}, {24.0f, 3.6f});
  a.draw(pen, Pose{});
  target.drawCanvas(frame, static_cast<int>(at.x * targetScale), static_cast<int>(at.y * targetScale));
}

void bar(Pen& pen, const char* name, float value, float y, float x0, float x1, Rgba colour) {
  print(pen, name, {x0, y + 7.0f}, 19.0f);
  const float bx0 = x0 + 128.0f;
  const float bx1 = x1 - 52.0f;
  const float cy = y;
  pen.draw(sdf::roundedBox({(bx0 + bx1) * 0.5f, cy}, {(bx1 - bx0) * 0.5f, 8.0f}, 5.0f), solid(hex("#3b2f45"), 2.0f));
  const float t = clamp01((value - kBarLow) / (kBarHigh - kBarLow));
  const float fx1 = bx0 + 2.0f + (bx1 - bx0 - 4.0f) * t;
  Material m = solid(colour, 0.0f);
  m.lightDepth = 3.0f;
  m.darkDepth = 1.5f;
  pen.draw(sdf::roundedBox({(bx0 + 2.0f + fx1) * 0.5f, cy}, {(fx1 - bx0 - 2.0f) * 0.5f, 6.0f}, 4.0f), m);
  char text[16];
  std::snprintf(text, sizeof text, "x%.1f", static_cast<double>(value));
  print(pen, text, {bx1 + 8.0f, y + 7.0f}, 19.0f);
}

constexpr float kPortraitAnimal = 3.2f;  // character design units to portrait design units
constexpr float kPortraitX = 6.5f;
constexpr float kPortraitY = 12.0f;

Canvas portrait(const Animal& a, int player, bool locked, const Canvas& drawing) {
  Canvas c = canvasFor(kPortraitX, kPortraitY, 2);
  Pen pen(c, 2.0f);
  const float w = kPortraitX * kUnitX;  // 416
  const float h = kPortraitY * kUnitY;  // 432
  const Rgba accent = player == 1 ? colours::player1 : colours::player2;
  panel(pen, Box{0.0f, 0.0f, w, h}, locked ? mix(a.card, accent, 0.35f) : a.card);
  // A band in the player's colour with the tag and the name.
  const Box band{14.0f, 14.0f, w - 18.0f, 66.0f};
  pen.draw(sdf::roundedBox(band.centre(), {band.width() * 0.5f, band.height() * 0.5f}, 12.0f), solid(accent, menus::kOutline));
  label(pen, std::string(player == 1 ? "P1  " : "P2  ") + a.name, band.centre(), 34.0f, band.width() - 20.0f);
  // The animal, large, in the middle (drawn once for both looks of the card).
  c.drawCanvas(drawing, static_cast<int>((w - kFrameWidth * kPortraitAnimal) * 0.5f * 2.0f), static_cast<int>(62.0f * 2.0f));
  // Three strengths.
  const float x0 = 26.0f;
  const float x1 = w - 22.0f;
  bar(pen, "MOVING", a.moving, 300.0f, x0, x1, hex("#3cc3e6"));
  bar(pen, "JUMPING", a.jumping, 330.0f, x0, x1, hex("#f2c532"));
  bar(pen, "THROWING", a.throwing, 360.0f, x0, x1, hex("#e4483a"));
  if (locked) {
    // A ribbon across the lower corner and the way to undo it.
    const Box ribbon{30.0f, 384.0f, w - 34.0f, 418.0f};
    pen.draw(sdf::roundedBox(ribbon.centre(), {ribbon.width() * 0.5f, ribbon.height() * 0.5f}, 10.0f), solid(colours::green, menus::kOutline));
    label(pen, player == 1 ? "LOCKED IN! SPACE: UNLOCK" : "LOCKED IN! SHIFT: UNLOCK", ribbon.centre(), 22.0f, ribbon.width() - 16.0f);
  } else {
    const char* hint = player == 1 ? "A / D: CHOOSE   SPACE: LOCK" : "LEFT / RIGHT: CHOOSE   SHIFT: LOCK";
    const Lettering& font = Lettering::game();
    const float size = font.fit(hint, 18.0f, w - 50.0f);
    pen.draw(font.centred(hint, {w * 0.5f, 401.0f}, size), flat(colours::text));
  }
  return c;
}

constexpr float kWinnerX = 12.0f;
constexpr float kWinnerY = 9.0f;

Canvas winner(const Animal& a, int player) {
  Canvas c = canvasFor(kWinnerX, kWinnerY, 1);
  Pen pen(c, 1.0f);
  const float w = kWinnerX * kUnitX;  // 768
  const float h = kWinnerY * kUnitY;  // 324
  const Rgba accent = player == 1 ? colours::player1 : colours::player2;
  panel(pen, Box{0.0f, 0.0f, w, h}, mix(colours::card, accent, 0.25f));
  // Rays behind the animal, kept inside the panel's border.
  const Vec2 hub{190.0f, 190.0f};
  const Shape inside = sdf::roundedBox({w * 0.5f - 2.0f, h * 0.5f - 2.0f}, {w * 0.5f - 12.0f, h * 0.5f - 12.0f}, 12.0f);
  for (int i = 0; i < 12; ++i) {
    const float a0 = static_cast<float>(i) * kPi / 6.0f;
    pen.draw(sdf::intersect(sdf::polygon({hub, hub + polar(a0, 150.0f), hub + polar(a0 + 0.22f, 150.0f)}), inside),
             flat(withAlpha(lightTone(accent, 0.5f), 0.55f)));
  }
  const float scale = 3.0f;
  animal(c, 1.0f, a, {hub.x - kFrameWidth * scale * 0.5f, hub.y - kFrameHeight * scale * 0.55f}, scale, player == 2);
  const Lettering& font = Lettering::game();
  const std::string who = player == 1 ? "PLAYER 1" : "PLAYER 2";
  Material heading = solid(accent, 3.0f);
  heading.shaded = false;
  pen.draw(sdf::offset(font.centred(who, {545.0f, 95.0f}, font.fit(who, 56.0f, 400.0f)), 3.0f), heading);
  Material white = solid(palette::white, 3.0f);
  white.shaded = false;
  pen.draw(sdf::offset(font.centred("WINS!", {545.0f, 165.0f}, 60.0f), 3.0f), white);
  pen.draw(font.centred(std::string("THE ") + a.name + " TAKES IT", {545.0f, 232.0f}, font.fit("THE ROOSTER TAKES IT", 24.0f, 390.0f)),
           flat(colours::text));
  return c;
}

// One player's side: the portrait sheet and the four winner pictures. The two sides are separate
// jobs, since these are the largest pictures of the menus.
void playerPictures(Output& out, int player) {
  std::vector<Canvas> drawings;
  for (const Animal& a : kAnimals) {
    Canvas d(static_cast<int>(kFrameWidth * kPortraitAnimal * 2.0f), static_cast<int>(kFrameHeight * kPortraitAnimal * 2.0f));
    animal(d, 2.0f, a, {0.0f, 0.0f}, kPortraitAnimal, player == 2);
    drawings.push_back(std::move(d));
  }
  std::vector<Canvas> frames;
  std::vector<std::string> labels;
  for (int locked = 0; locked < 2; ++locked) {
    for (int i = 0; i < 4; ++i) {
      frames.push_back(portrait(kAnimals[i], player, locked == 1, drawings[static_cast<size_t>(i)]));
      labels.push_back(std::string(locked ? "locked" : "browse") + kAnimals[i].name);
    }
  }
  const std::string p = "P" + std::to_string(player);
  write(out,
        {"Portraits" + p, kPortraitX, kPortraitY, 2,
         "Character select \"" + p + "Select\": frames 0-3 Rooster, Monkey, Sheep, Tiger; 4-7 the same locked in."},
        frames, labels);
  const int firstItem[] = {19, 17, 21, 23};  // the pause-menu item of player 1's winner picture
  for (int i = 0; i < 4; ++i) {
    std::string name = kAnimals[i].name;
    for (size_t k = 1; k < name.size(); ++k) name[k] = static_cast<char>(name[k] - 'A' + 'a');
    write(out,
          {"WinnerP" + std::to_string(player) + name, kWinnerX, kWinnerY, 1,
           "Match end: player " + std::to_string(player) + " won with the " + name + " (PauseMenuComponent " +
               std::to_string(firstItem[i] + player - 1) + ")."},
          {winner(kAnimals[i], player)});
  }
}

}  // namespace

void portraitsPlayer1(Output& out) { playerPictures(out, 1); }
void portraitsPlayer2(Output& out) { playerPictures(out, 2); }

}  // namespace art::recipes
