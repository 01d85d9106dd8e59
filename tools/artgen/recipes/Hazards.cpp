// Hazards, in the warning colours with the outline: the three spikes with their one-shot burst
// sheets, the bounce pads and the trap.
//
// Spikes are drawn for scale 1 x 1 (the scale the game resets them to), hanging: they point
// down, and the game turns a landed spike by 180 degrees. Frame 0 is the idle picture, which the
// game holds while the spike waits; frames 1-4 burst. The game plays the burst once, then moves
// the spike away. It plays one-shot sheets only for objects whose name starts with "S".
#include <string>
#include <vector>

#include "../Recipes.h"
#include "../core/Pen.h"
#include "Shatter.h"

namespace art::recipes {
namespace {

// Texture pixels per design unit: shapes below are placed in design units, and only canvas sizes
// and the trap's stripe pattern multiply by this.
constexpr int kDensity = 2;
constexpr float kOutline = 3.0f;
constexpr int kBurstFrames = 4;

constexpr Rgba kWood = hex("#9b6635");
constexpr Rgba kWoodDark = hex("#734a25");
constexpr Rgba kWoodEnd = hex("#dcaa6c");

// The size is cut to whole design units before the density is applied, so 64 x 36 gives 128 x 72
// pixels and a fractional size would lose its fraction.
Canvas canvasFor(float w, float h) { return Canvas(static_cast<int>(w) * kDensity, static_cast<int>(h) * kDensity); }

Canvas spikeLog() {
  Canvas c = canvasFor(64, 36);
  Pen pen(c, kDensity);
  for (float x : {12.0f, 22.0f, 32.0f, 42.0f, 52.0f}) {
    // The teeth start at y 12, inside the log's span of 3.5 to 14.5, and are drawn first so the
    // log hides their flat roots. Tips end near 31.3 after the 0.8 growth, which leaves room for
    // the outline above the canvas edge at 36.
    pen.draw(sdf::offset(sdf::polygon({{x - 4.0f, 12.0f}, {x + 4.0f, 12.0f}, {x, 30.5f}}), 0.8f), solid(palette::warningRed, kOutline));
  }
  const Shape log = sdf::roundedBox({32, 9}, {26, 5.5f}, 5.5f);
  pen.draw(log, solid(kWood, kOutline));
  const Shape bark = sdf::offset(log, -0.5f);
  for (const Vec2 a : {Vec2{12, 7}, Vec2{26, 11}, Vec2{38, 6.5f}}) {
    // Clipping to the slightly shrunken log keeps the bark marks off its edge if they are moved.
    pen.draw(sdf::intersect(sdf::capsule(a, a + Vec2{9, 0}, 0.8f), bark), flat(kWoodDark));
  }
  pen.draw(sdf::ellipse({55, 9}, {3.4f, 5.0f}), solid(kWoodEnd, 2.0f));
  pen.draw(sdf::shell(sdf::ellipse({55, 9}, {1.6f, 2.6f}), 0.5f), flat(hex("#a9743f")));
  return c;
}

Canvas seaUrchin() {
  Canvas c = canvasFor(64, 36);
  Pen pen(c, kDensity);
  const Vec2 centre{32, 18};
  std::vector<Shape> spines;
  for (int i = 0; i < 16; ++i) {
    // The half step turns the ring by 11.25 degrees, so the 22.5 degree spacing puts no spine
    // exactly on an axis. The long spines, 15.5 from a centre at y 18, still fit the height of 36.
    const float a = 2.0f * kPi * (static_cast<float>(i) + 0.5f) / 16.0f;
    const Vec2 dir = polar(a);
    const Vec2 side{-dir.y, dir.x};
    const float len = i % 2 == 0 ? 15.5f : 12.5f;
    spines.push_back(sdf::offset(sdf::polygon({centre + side * 2.8f, centre + dir * len, centre - side * 2.8f}), 0.5f));
  }
  // United first, so the outline follows the whole star instead of crossing it at each spine; the
  // body drawn next covers the joined roots.
  pen.draw(sdf::unite(spines), solid(palette::warningOrange, kOutline * 0.7f));
  pen.draw(sdf::circle(centre, 8.5f), solid(hex("#c23a52"), kOutline));
  for (const Vec2 d : {Vec2{-3, -3}, Vec2{3, -1}, Vec2{-1, 4}, Vec2{4, 4.5f}}) {
    pen.draw(sdf::circle(centre + d, 1.0f), flat(hex("#9a2a40")));
  }
  return c;
}

Canvas icicle() {
  Canvas c = canvasFor(64, 36);
  Pen pen(c, kDensity);
  Material ice = solid(hex("#7cc8ef"), kOutline);
  ice.light = hex("#d8f3ff");
  ice.dark = hex("#4f9fd0");
  const struct {
    // Lengths count from y 7, so the tips lie at 31, 25, 33 and 24. Centres are 11 apart and each
    // base is 9 wide, which keeps neighbours separate.
    float x, length;
  } spikes[] = {{15, 24}, {26, 18}, {37, 26}, {48, 17}};
  for (const auto& s : spikes) {
    pen.draw(sdf::offset(sdf::polygon({{s.x - 4.5f, 7}, {s.x + 4.5f, 7}, {s.x, 7 + s.length}}), 0.6f), ice);
  }
  Material snow = solid(hex("#f4fbff"), kOutline);
  snow.dark = hex("#c9dff0");
  // Drawn last: the snow spans y 2 to 10 and covers the icicles' flat tops at 7.
  pen.draw(sdf::roundedBox({32, 6}, {25, 4}, 4), snow);
  return c;
}

Canvas mushroom() {
  Canvas c = canvasFor(96, 36);
  Pen pen(c, kDensity);
  pen.draw(sdf::roundedBox({48, 27}, {10, 7}, 4), solid(hex("#f3e6cc"), kOutline));
  // The box cuts the ellipse off at y 22.5, giving the cap a flat underside that overlaps the top
  // of the stem, which starts at 20.
  const Shape cap = sdf::intersect(sdf::ellipse({48, 21}, {41, 17}), sdf::roundedBox({48, 12}, {45, 10.5f}, 0));
  const Shape capRounded = sdf::offset(sdf::offset(cap, -2.0f), 2.0f);
  pen.draw(capRounded, solid(hex("#e8505b"), kOutline));
  const Shape inside = sdf::offset(capRounded, -1.0f);
  for (const Vec2 spot : {Vec2{30, 13}, Vec2{48, 9}, Vec2{66, 13}, Vec2{16, 19}, Vec2{80, 19}}) {
    Material m = solid(hex("#fff7ee"), 0.0f);
    m.lightDepth = 1.0f;
    m.darkDepth = 1.0f;
    // The lower pair of spots reaches y 22.2 while the shrunken cap ends at 21.5, so without the
    // clip they would run over the rim.
    pen.draw(sdf::intersect(sdf::ellipse(spot, {5.0f, 3.2f}), inside), m);
  }
  return c;
}

Canvas springPad() {
  Canvas c = canvasFor(96, 36);
  Pen pen(c, kDensity);
  pen.draw(sdf::roundedBox({48, 30}, {38, 3.5f}, 2.5f), solid(hex("#5a6378"), kOutline));
  std::vector<Vec2> coil;
  // Seven points zigzag between x 34 and 62 while y climbs from 26 to 10.4. The coil thus begins
  // at the base's top edge and ends behind the plate, which spans 3.5 to 12.5 and is drawn
  // afterwards.
  for (int i = 0; i <= 6; ++i) coil.push_back({48.0f + (i % 2 == 0 ? -14.0f : 14.0f), 26.0f - static_cast<float>(i) * 2.6f});
  pen.draw(sdf::polyline(coil, 1.6f), solid(hex("#c3ccd8"), 2.0f));
  const Shape plate = sdf::roundedBox({48, 8}, {40, 4.5f}, 3);
  pen.draw(plate, solid(palette::warningRed, kOutline));
  pen.draw(sdf::intersect(sdf::roundedBox({48, 7}, {36, 0.9f}, 0.9f), sdf::offset(plate, -1.0f)), flat(hex("#ffd9cf")));
  return c;
}

Canvas trap() {
  Canvas c = canvasFor(96, 27);
  Pen pen(c, kDensity);
  // Steel teeth of an open snare, then the striped base plate over their roots.
  std::vector<Vec2> teeth{{8, 19}};
  // Nine teeth 8.5 apart, with tips alternating between y 5.5 and 7.5. The last valley lands at x
  // 86.5, just before the closing point at 88, so a new count or spacing must keep that order.
  // Valleys at 17 and end points at 19 lie within the plate's span of 16.7 to 24.3.
  for (int i = 0; i < 9; ++i) {
    const float x = 10.0f + static_cast<float>(i) * 8.5f;
    teeth.push_back({x + 4.25f, 5.5f + (i % 2) * 2.0f});
    teeth.push_back({x + 8.5f, 17.0f});
  }
  teeth.push_back({88, 19});
  Material steel = solid(hex("#c9d1dc"), kOutline * 0.75f);
  steel.dark = hex("#8d97a6");
  pen.draw(sdf::offset(sdf::polygon(teeth), 0.4f), steel);
  const Shape plate = sdf::roundedBox({48, 20.5f}, {44, 3.8f}, 2.5f);
  Material stripes = solid(palette::warningOrange, kOutline);
  stripes.paint = [](Vec2 p) {
    // Diagonal hazard stripes in texture pixels (two per screen pixel).
    const float u = (p.x + p.y) / (6.0f * kDensity);
    // The fraction of u picks the colour, and one period is 12 pixels of x + y: at (24, 4) u is
    // 2.33, so orange; at (20, 0) it is 1.67, so dark.
    return u - std::floor(u) < 0.5f ? palette::warningOrange : hex("#3a2f42");
  };
  pen.draw(plate, stripes);
  pen.draw(sdf::circle({48, 18}, 3.2f), solid(palette::warningRed, 2.0f));
  return c;
}

// The burst is made from the idle picture itself, so redrawing a spike changes its burst too. Idle
// must stay first, since the labels are built in the same order: "idle", then "burst1" to
// "burst4". The frame numbers in the use text are fixed words and do not follow kBurstFrames.
void spikeSheet(Output& out, const char* name, Canvas idle, const BurstStyle& style, const char* use) {
  std::vector<Canvas> frames{idle};
  for (Canvas& f : burstFrames(idle, style, kBurstFrames, kDensity)) frames.push_back(std::move(f));
  std::vector<std::string> labels{"idle"};
  for (int i = 1; i <= kBurstFrames; ++i) labels.push_back("burst" + std::to_string(i));
  AssetInfo info;
  info.group = "Hazards";
  info.scaleX = 1.0f;
  info.scaleY = 1.0f;
  info.density = kDensity;
  info.use = std::string(use) + " Frame 0 idle, 1-4 burst (one-shot: name the object starting with \"S\", e.g. \"Spike1\").";
  out.sheet(std::string("Textures/Hazards/") + name + ".png", frames, static_cast<int>(frames.size()),
            std::string("Animations/") + name + ".txt", labels, info);
}

// The scale must match the canvas: one unit stands for 64 x 36 design units, so a 96 x 27 drawing
// takes 1.5 x 0.75.
void single(Output& out, const char* name, const Canvas& c, float scaleX, float scaleY, const char* use) {
  AssetInfo info;
  info.group = "Hazards";
  info.scaleX = scaleX;
  info.scaleY = scaleY;
  info.density = kDensity;
  info.use = use;
  out.texture(std::string("Textures/Hazards/") + name + ".png", c, info);
}

}  // namespace

// Names become file paths, so each must be unique within the group.
void hazards(Output& out) {
  spikeSheet(out, "SpikeLog", spikeLog(), BurstStyle{12, 21, 0.45f, 0.3f}, "Spike (type 12) for NewLevel1 and JumpingLevel: a spiked log.");
  spikeSheet(out, "SeaUrchin", seaUrchin(), BurstStyle{12, 22, 0.45f, -0.15f}, "Spike (type 12) for Underwaterlevel: a sea urchin that rises.");
  spikeSheet(out, "Icicle", icicle(), BurstStyle{12, 23, 0.4f, 0.35f}, "Spike (type 12) for Winterlevel: icicles.");
  single(out, "Mushroom", mushroom(), 1.5f, 1.0f, "Bounce pad (type 21) for JumpingLevel: a springy mushroom; the cap top is the box top.");
  single(out, "SpringPad", springPad(), 1.5f, 1.0f, "Bounce pad (type 21) for the other arenas: a spring with a red plate.");
  single(out, "Trap", trap(), 1.5f, 0.75f, "Trap (type 25): a striped snare plate with steel teeth; stand it on a platform top.");
}

}  // namespace art::recipes
