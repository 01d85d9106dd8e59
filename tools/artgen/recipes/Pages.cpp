// The two pages the menus open: how to play (both players' controls, what the power-ups and
// hazards do) and rules & tips (how a match is won, what the pause menu and the match end offer).
// Large paper panels drawn at one texture pixel per screen pixel; text in the game's font.
#include <string>
#include <vector>

#include "../Recipes.h"
#include "menus/MenuKit.h"

namespace art::recipes {
namespace {

using namespace art::menus;

// Both pages are built the same way: a canvas of kScaleX by kScaleY at density 1, the paper panel
// over all of it, a heading, then text and badges at fixed positions. Later drawing lands on top
// of earlier drawing, so the panel has to come first. Coordinates are in pixels with y growing
// downwards, and the text is broken into lines by hand. menuPages draws each page and passes it to
// write as a single-frame picture with the same scale and density.
constexpr float kScaleX = 18.0f;
constexpr float kScaleY = 17.0f;
constexpr float kW = kScaleX * kUnitX;  // 1152
constexpr float kH = kScaleY * kUnitY;  // 612

void heading(Pen& pen, const std::string& text, float y) {
  // The text is centred on the panel at a fixed size of 44; unlike the key names, it is not fitted
  // to a width.
  const Lettering& font = Lettering::game();
  pen.draw(font.centred(text, {kW * 0.5f, y}, 44.0f), flat(colours::text));
}

void columnHead(Pen& pen, const std::string& text, Vec2 centre, Rgba colour) {
  const Lettering& font = Lettering::game();
  // The letters are grown by 2 below, the same amount as the outline width given here.
  Material m = solid(colour, 2.0f);
  m.shaded = false;
  pen.draw(sdf::offset(font.centred(text, centre, 26.0f), 2.0f), m);
}

// Badges like the power-ups in the arenas: a round badge in the power-up's colour.
void badge(Pen& pen, Vec2 c, Rgba colour, int symbol) {
  // The disc is drawn first so the symbol lies on top. Symbols are placed relative to c and have
  // to stay within the radius of 15.
  pen.draw(sdf::circle(c, 15.0f), solid(colour, 2.0f));
  Material white = solid(palette::white, 1.5f);
  white.shaded = false;
  switch (symbol) {
    case 0:  // lightning
      pen.draw(sdf::offset(sdf::polygon({c + Vec2{2.5f, -10.0f}, c + Vec2{-6.0f, 1.5f}, c + Vec2{-0.5f, 1.5f}, c + Vec2{-2.5f, 10.0f},
                                         c + Vec2{6.0f, -1.5f}, c + Vec2{0.5f, -1.5f}}),
                           1.0f),
               white);
      break;
    case 1:  // up chevron
      pen.draw(sdf::offset(sdf::polyline({c + Vec2{-7.0f, 4.0f}, c + Vec2{0.0f, -4.0f}, c + Vec2{7.0f, 4.0f}}, 2.5f), 1.0f), white);
      break;
    case 2:  // star
      // The centre sits 1 lower because a five-pointed star reaches 10 up but only about 8 down;
      // the shift balances it at about 9 each way.
      pen.draw(sdf::offset(sdf::star(c + Vec2{0.0f, 1.0f}, 5, 10.0f, 4.5f, -kPi / 2), 1.0f), white);
      break;
    case 3:  // health cross
      pen.draw(sdf::offset(sdf::unite(sdf::roundedBox(c, {3.0f, 9.0f}, 1.0f), sdf::roundedBox(c, {9.0f, 3.0f}, 1.0f)), 1.0f), white);
      break;
    case 4:  // spike: a warning triangle
      pen.draw(sdf::offset(sdf::polygon({c + Vec2{0.0f, 9.0f}, c + Vec2{-8.0f, -7.0f}, c + Vec2{8.0f, -7.0f}}), 1.0f), white);
      break;
    // The second chevron is the first one moved down by 7.
    case 5:  // bounce pad: a double up arrow
      pen.draw(sdf::offset(sdf::polyline({c + Vec2{-7.0f, 0.0f}, c + Vec2{0.0f, -7.0f}, c + Vec2{7.0f, 0.0f}}, 2.0f), 1.0f), white);
      pen.draw(sdf::offset(sdf::polyline({c + Vec2{-7.0f, 7.0f}, c + Vec2{0.0f, 0.0f}, c + Vec2{7.0f, 7.0f}}, 2.0f), 1.0f), white);
      break;
    default:  // trap: a ring
      pen.draw(sdf::shell(sdf::circle(c, 7.0f), 2.5f), white);
      break;
  }
}

Canvas howToPlay() {
  Canvas c = canvasFor(kScaleX, kScaleY, 1);
  Pen pen(c, 1.0f);
  panel(pen, Box{0.0f, 0.0f, kW, kH});
  heading(pen, "HOW TO PLAY", 50.0f);

  // Controls: one row per action, the two players side by side.
  const float actionX = 50.0f;
  // The column centres are 300 apart and key names are fitted to 290, so neighbouring entries keep
  // a gap of 10: 415 to 705 and 715 to 1005.
  const float p1X = 560.0f;
  const float p2X = 860.0f;
  columnHead(pen, "PLAYER 1", {p1X, 100.0f}, colours::player1);
  columnHead(pen, "PLAYER 2", {p2X, 100.0f}, colours::player2);
  struct Row {
    const char* action;
    const char* p1;
    const char* p2;
  };
  const Row rows[] = {
      {"Move left / right", "A / D", "Left / Right"},
      {"Jump (swim under water)", "W", "Up"},
      {"Move down", "S", "Down"},
      {"Charged throw: hold, let go", "Y", "K"},
      {"Spread throw: all in hand", "T", "J"},
  };
  const Lettering& font = Lettering::game();
  float y = 150.0f;
  for (const Row& r : rows) {
    print(pen, r.action, {actionX, y}, 21.0f);
    // centred places text by its middle while print uses another reference, so 7 is taken off y to
    // line the keys up with the action.
    pen.draw(font.centred(r.p1, {p1X, y - 7.0f}, font.fit(r.p1, 21.0f, 290.0f)), flat(colours::text));
    pen.draw(font.centred(r.p2, {p2X, y - 7.0f}, font.fit(r.p2, 21.0f, 290.0f)), flat(colours::text));
    y += 34.0f;
  }
  // These lines follow the table: five rows leave y at 320, putting them at 324 and 350. A sixth
  // row would push them to 358 and 384, right up against the fixed divider at 390.
  print(pen, "Pads: left stick moves, A jumps, X goes down, right trigger charges,", {actionX, y + 4.0f}, 18.0f);
  print(pen, "B spreads (on pad 2, B makes both throws). Esc or Start pauses.", {actionX, y + 30.0f}, 18.0f);

  // What is in the arenas.
  pen.draw(sdf::roundedBox({kW * 0.5f, 390.0f}, {kW * 0.5f - 40.0f, 1.0f}, 1.0f), flat(colours::cardEdge));
  struct Thing {
    Rgba colour;
    int symbol;
    const char* text;
  };
  // Order decides the place: the first four entries fill the left column, the rest the right. The
  // number picks the case in badge. The first three colours repeat those in PowerUps.cpp and must
  // be changed together.
  const Thing things[] = {
      {hex("#2fc7e6"), 0, "Speed: a throw through it flies faster"},
      {hex("#ffcc29"), 1, "Scale up: the projectile grows"},
      {hex("#e048c8"), 2, "Scale down: the projectile shrinks"},
      {palette::pickupGreen, 3, "Health: heals one heart"},
      {palette::warningRed, 4, "Spikes hurt; a throw knocks them down"},
      {palette::warningOrange, 5, "Bounce pads: hold jump to fly high"},
      {hex("#8a6d5b"), 6, "Traps hold you for a moment"},
  };
  // The count is written out, so it must change with the table.
  for (int i = 0; i < 7; ++i) {
    const float col = i < 4 ? 0.0f : 1.0f;
    const float row = static_cast<float>(i < 4 ? i : i - 4);
    // For example, entry 5 is column 1, row 1, which gives (610, 468).
    const Vec2 at{60.0f + col * 550.0f, 428.0f + row * 40.0f};
    badge(pen, at, things[i].colour, things[i].symbol);
    print(pen, things[i].text, {at.x + 26.0f, at.y + 6.0f}, 17.0f);
  }
  return c;
}

Canvas rules() {
  Canvas c = canvasFor(kScaleX, kScaleY, 1);
  Pen pen(c, 1.0f);
  panel(pen, Box{0.0f, 0.0f, kW, kH});
  heading(pen, "RULES & TIPS", 50.0f);
  // Each entry is one printed line, 36 apart. Thirteen entries from 120 put the last at 552 on a
  // panel 612 high, so there is little room for more.
  const char* lines[] = {
      "- Every hit costs a heart. Lose all seven and the match is over.",
      "- You hold three projectiles; the dots over your head count them.",
      "  A throw comes back to your hand when it hits or falls away.",
      "- Hold a throw key longer for a stronger, flatter throw.",
      "- Throw through power-ups: they change kind every few seconds.",
      "- Falling off the arena costs hearts; watch the edges.",
      "- Under water a jump is a swim stroke; on ice, mind the spikes.",
      "- The animals differ: see their bars on the character screen.",
      "",
      "The pause menu: resume, options (sound, full screen), these",
      "rules, how to play, or leave the match for the main menu.",
      "After a match: rematch on the same arena, go on to the next",
      "arena, or return to the main menu. The same animals play on.",
  };
  float y = 120.0f;
  for (const char* line : lines) {
    print(pen, line, {60.0f, y}, 22.0f);
    y += 36.0f;
  }
  return c;
}

}  // namespace

void menuPages(Output& out) {
  // The scale and density here must match those given to canvasFor in the page function.
  write(out, {"HowToPlayPage", kScaleX, kScaleY, 1, "How to play page (MenuComponent 7, PauseMenuComponent 16)."}, {howToPlay()});
  write(out, {"RulesPage", kScaleX, kScaleY, 1, "Rules and tips page (MenuComponent 6, PauseMenuComponent 7)."}, {rules()});
}

}  // namespace art::recipes
