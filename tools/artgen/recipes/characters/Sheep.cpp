// Sheep: a round cloud of wool whose edge is a chain of circles, a charcoal face and short
// charcoal legs; it bounces as it walks.
#include "../../core/Rng.h"
#include "Animals.h"

namespace art::characters {
namespace {

constexpr Rgba kWool = hex("#f4f1ea");
constexpr Rgba kWoolShade = hex("#cdc8cf");  // grey, as wool shades
constexpr Rgba kCharcoal = hex("#3a3540");
constexpr Rgba kHoof = hex("#5b5560");

Material wool() {
  Material m = part(kWool);
  m.light = hex("#ffffff");
  m.dark = kWoolShade;
  return m;
}

// An ellipse with a scalloped edge: circles along its rim, slightly uneven from a fixed seed.
Shape fleece(Vec2 centre, Vec2 radii, int puffs, float puff, uint64_t seed) {
  Rng rng(seed);
  std::vector<Shape> parts{sdf::ellipse(centre, radii)};
  for (int i = 0; i < puffs; ++i) {
    const float a = 2.0f * kPi * (static_cast<float>(i) + rng.range(-0.15f, 0.15f)) / static_cast<float>(puffs);
    const Vec2 p = centre + Vec2{dcos(a) * radii.x, dsin(a) * radii.y};
    parts.push_back(sdf::circle(p, puff * rng.range(0.9f, 1.1f)));
  }
  return sdf::unite(parts);
}

Shape leg(Vec2 hip, Vec2 foot) { return sdf::capsule(hip, foot, 2.6f); }

}  // namespace

void drawSheep(Pen& pen, const Pose& pose) {
  const float dy = bob(pose.phase, 5.0f);  // the bounce
  const Step s = step(pose.phase, 4.0f, 3.0f);
  const Vec2 up{0.0f, dy};
  const Rgba farCharcoal = mix(kCharcoal, hex("#6a6470"), 0.35f);
  const float footY = kGround - 2.8f;

  // Legs: the far pair (a diagonal) behind, then the near pair.
  const float hipY = 54.0f + dy;
  const struct {
    float x;
    float stepX;
    float lift;
    bool near;
  } legs[] = {{27.0f, s.nearX, s.nearLift, false}, {47.0f, s.farX, s.farLift, false},
              {32.0f, s.farX, s.farLift, true},   {52.0f, s.nearX, s.nearLift, true}};
  for (const auto& l : legs) {
    const Vec2 foot{l.x + l.stepX, footY - l.lift};
    pen.draw(leg({l.x, hipY}, foot), part(l.near ? kCharcoal : farCharcoal));
    pen.draw(sdf::roundedBox(foot + Vec2{0.6f, 1.2f}, {3.0f, 1.6f}, 1.2f), part(kHoof));
  }

  // The wool body and its little tail puff.
  pen.draw(sdf::circle(Vec2{16.5f, 38.0f} + up, 4.5f), wool());
  pen.draw(fleece(Vec2{38.0f, 41.0f} + up, {18.0f, 12.0f}, 15, 5.6f, 11), wool());

  // Head: charcoal, tilted forward, ears out to the sides, a wool tuft on top.
  const Vec2 head = Vec2{59.0f, 39.0f} + up;
  const float tilt = -0.25f;
  pen.draw(sdf::ellipse(head + Vec2{-7.5f, -5.0f}, {5.0f, 2.4f}), part(farCharcoal));
  pen.draw(sdf::rotate(sdf::ellipse(head, {7.0f, 9.0f}), tilt, head), part(kCharcoal));
  pen.draw(sdf::rotate(sdf::ellipse(head + Vec2{7.0f, -5.5f}, {4.5f, 2.2f}), 0.35f, head + Vec2{7.0f, -5.5f}), part(kCharcoal));
  pen.draw(fleece(head + Vec2{-1.0f, -8.5f}, {4.5f, 2.5f}, 6, 2.8f, 5), wool());
  eye(pen, head + Vec2{2.0f, -1.0f}, 3.6f, pose.defeated);
  pen.draw(sdf::capsule(head + Vec2{3.0f, 6.0f}, head + Vec2{5.0f, 5.2f}, 0.7f), patch(hex("#8a8290")));
}

}  // namespace art::characters
