// Pick-ups and markers: the health pick-up and the result marker.
#include <string>

#include "../Recipes.h"
#include "../core/Pen.h"

namespace art::recipes {
namespace {

constexpr int kDensity = 2;

// Green badge with a white cross, hovering over its soft shadow. Drawn for 0.75 x 1.0 world
// units: the game sets it 1.0 above a platform's centre, so with the 1.0-tall platform tiles its
// bottom edge (and the shadow) meets the platform top.
Canvas healthPickup() {
  Canvas c(48 * kDensity, 36 * kDensity);
  Pen pen(c, kDensity);
  pen.shadow({24, 33}, {13, 2.8f});
  const Vec2 centre{24, 15};
  pen.draw(sdf::roundedBox(centre, {12.5f, 11.5f}, 5.0f), solid(palette::pickupGreen, 3.0f));
  const Shape cross = sdf::unite(sdf::roundedBox(centre, {7.5f, 2.6f}, 1.2f), sdf::roundedBox(centre, {2.6f, 7.5f}, 1.2f));
  Material white = solid(palette::white, 2.0f);
  white.dark = hex("#dbe8dc");
  pen.draw(cross, white);
  return c;
}

// A white surrender flag that the game plants beside the defeated player: its box is set 0.5
// right of and 0.5 below the player's centre, so with scale 1 x 1 its bottom meets the
// player's feet.
Canvas resultMarker() {
  Canvas c(64 * kDensity, 36 * kDensity);
  Pen pen(c, kDensity);
  pen.shadow({30, 34.0f}, {7, 1.6f});
  const Vec2 foot{30, 33.5f};
  pen.draw(sdf::capsule(foot, {30, 4}, 1.3f), solid(hex("#a0714a"), 2.0f));
  const Shape cloth = sdf::polygon({{31.5f, 4.5f}, {42.0f, 3.0f}, {52.0f, 6.5f}, {51.0f, 17.5f}, {41.0f, 15.5f}, {31.5f, 17.0f}});
  Material white = solid(palette::white, 2.5f);
  white.dark = hex("#d7dbe6");
  pen.draw(sdf::offset(cloth, 0.6f), white);
  pen.draw(sdf::circle({30, 3.5f}, 2.0f), solid(hex("#f2b632"), 2.0f));
  return c;
}

}  // namespace

void props(Output& out) {
  AssetInfo info;
  info.group = "Pick-ups and markers";
  info.density = kDensity;
  info.scaleX = 0.75f;
  info.scaleY = 1.0f;
  info.use = "Health pick-up (type 19): green badge, white cross, soft shadow at its bottom edge.";
  out.texture("Textures/Props/Health.png", healthPickup(), info);
  info.scaleX = 1.0f;
  info.scaleY = 1.0f;
  info.use = "Result marker (type 20, LvlObjFactory): a white flag the game plants beside the defeated player; park it "
             "off screen in the level file.";
  out.texture("Textures/Props/ResultFlag.png", resultMarker(), info);
}

}  // namespace art::recipes
