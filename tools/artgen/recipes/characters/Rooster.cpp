// Rooster: tall and thin, upright, a fan of sickle feathers; wings flap in the walk.
#include "Animals.h"

namespace art::characters {
namespace {

constexpr Rgba kCream = hex("#f6ecd2");
constexpr Rgba kWing = hex("#e8d9b3");
constexpr Rgba kRed = hex("#d9342b");
constexpr Rgba kYellow = hex("#f2b632");
constexpr Rgba kTeal = hex("#1f6f78");
constexpr Rgba kOrange = hex("#f08a24");

// The foot point is where the shank ends. The toes reach 5.5 forward but only 3 back, which makes
// the foot point right, the way the bird faces.
Shape leg(Vec2 hip, Vec2 foot) {
  const Shape shank = sdf::capsule(hip, foot, 1.7f);
  const Shape toes = sdf::unite(sdf::capsule(foot + Vec2{-3.0f, 0.4f}, foot + Vec2{5.5f, 0.6f}, 1.6f),
                                sdf::capsule(foot, foot + Vec2{3.5f, -1.8f}, 1.4f));
  return sdf::unite(shank, toes);
}

}  // namespace

void drawRooster(Pen& pen, const Pose& pose) {
  const float dy = bob(pose.phase, 3.0f);
  const Step s = step(pose.phase, 5.0f, 3.5f);
  // The shank's radius is 1.7, so its round end touches the ground line exactly: 66.7 + 1.7 =
  // 68.4.
  const float footY = kGround - 1.7f;
  const Vec2 up{0.0f, dy};

  // Legs and tail behind the body.
  const Vec2 hipFar = Vec2{36.0f, 50.0f} + up;
  const Vec2 hipNear = Vec2{42.0f, 50.0f} + up;
  // The hips include the bob but the feet do not, so the body rises and sinks over planted feet.
  // In phase 1 the far foot stands at 31 and the near one at 47.
  pen.draw(leg(hipFar, {36.0f + s.farX, footY - s.farLift}), part(darkTone(kYellow, 0.12f)));
  pen.draw(leg(hipNear, {42.0f + s.nearX, footY - s.nearLift}), part(kYellow));

  const Vec2 base = Vec2{29.0f, 43.0f} + up;
  // Points are offsets from the shared base; w0 is the width at the base and w1 the width at the
  // tip.
  struct Feather {
    Vec2 c1, c2, tip;
    float w0, w1;
    Rgba colour;
  };
  // Listed from the highest feather to the lowest, and each is painted over the one before. The
  // base lies 2 pixels inside the body's left edge, so the body, drawn later, hides where they
  // meet.
  const Feather feathers[] = {
      {{-4, -30}, {-15, -34}, {-20, -20}, 3.2f, 2.0f, kTeal},
      {{-7, -22}, {-18, -22}, {-21.5f, -8}, 3.6f, 2.2f, kOrange},
      {{-8, -12}, {-17, -10}, {-19, 3}, 3.6f, 2.2f, kTeal},
      {{-6, -3}, {-14, 0}, {-15, 9}, 3.2f, 2.0f, kOrange},
  };
  for (const Feather& f : feathers) {
    pen.draw(sdf::taperedCubic(base, base + f.c1, base + f.c2, base + f.tip, f.w0, f.w1), part(f.colour));
  }

  // Body, neck and head as one cream silhouette.
  const Shape body = sdf::smoothUnite(sdf::ellipse(Vec2{38.0f, 43.0f} + up, {11.0f, 11.5f}),
                                      sdf::circle(Vec2{43.0f, 37.0f} + up, 8.5f), 6.0f);
  const Vec2 head = Vec2{46.0f, 20.0f} + up;
  const Shape neck = sdf::taperedCapsule(Vec2{42.0f, 36.0f} + up, head + Vec2{0.0f, 3.0f}, 7.5f, 6.5f);

  // The comb sits behind the head's outline.
  const Shape comb = sdf::unite({sdf::circle(head + Vec2{-5.5f, -8.0f}, 3.2f), sdf::circle(head + Vec2{-1.0f, -10.0f}, 3.6f),
                                 sdf::circle(head + Vec2{3.8f, -8.8f}, 3.2f), sdf::circle(head + Vec2{0.0f, -6.0f}, 4.5f)});
  pen.draw(comb, part(kRed));
  // The parts are merged before drawing so that a single outline runs round them all; drawn one by
  // one, each would leave a line across the join.
  pen.draw(sdf::smoothUnite(sdf::smoothUnite(body, neck, 5.0f), sdf::circle(head, 9.0f), 4.0f), part(kCream));

  // Wing: up on the strides, down on the passing step.
  const float flap = pose.phase == 1 || pose.phase == 3 ? -0.45f : pose.phase == 2 ? 0.12f : 0.0f;
  const Vec2 shoulder = Vec2{41.0f, 39.0f} + up;
  Shape wing = sdf::unite(sdf::ellipse(shoulder + Vec2{-6.0f, 5.0f}, {8.5f, 5.2f}),
                          sdf::circle(shoulder + Vec2{-12.5f, 6.5f}, 2.8f));
  // Turning about the shoulder keeps the wing attached while it flaps. The angle comes to -0.10 on
  // the strides, 0.47 on the passing step and 0.35 when standing.
  wing = sdf::rotate(wing, 0.35f + flap, shoulder);
  pen.draw(wing, part(kWing));

  // Beak, wattle, eye.
  const Shape beak = sdf::offset(sdf::polygon({head + Vec2{6.5f, -3.5f}, head + Vec2{15.0f, 0.5f}, head + Vec2{6.5f, 3.2f}}), 1.0f);
  pen.draw(beak, part(kYellow, kDetailOutline + 0.5f));
  pen.draw(sdf::smoothUnite(sdf::circle(head + Vec2{8.0f, 7.5f}, 2.8f), sdf::circle(head + Vec2{7.0f, 3.5f}, 1.8f), 2.0f),
           part(kRed, kDetailOutline + 0.5f));
  // The eye is the only thing that defeat changes in this drawing.
  eye(pen, head + Vec2{3.0f, -1.5f}, 4.2f, pose.defeated);
}

}  // namespace art::characters
