// Tiger: wide and low on heavy paws, stripes that follow the body's curve, a white muzzle and
// belly, a tail with a black tip.
#include "Animals.h"

namespace art::characters {
namespace {

constexpr Rgba kOrange = hex("#f08a24");
constexpr Rgba kWhite = hex("#fbf6ee");
constexpr Rgba kStripe = hex("#2b2233");
constexpr Rgba kNose = hex("#d9656e");

// Thicker at the hip than at the foot; the paw is drawn after the leg and covers its lower end.
Shape leg(Vec2 hip, Vec2 foot) { return sdf::taperedCapsule(hip, foot, 4.6f, 3.8f); }
// The box is 3 tall each way from the foot point, which is why footY sits 3 above the ground line.
// It is shifted 1 forward so the paw points right.
Shape paw(Vec2 foot) { return sdf::roundedBox(foot + Vec2{1.0f, 0.0f}, {5.4f, 3.0f}, 2.8f); }

}  // namespace

void drawTiger(Pen& pen, const Pose& pose) {
  const float dy = bob(pose.phase, 2.5f);
  const Step s = step(pose.phase, 5.0f, 3.0f);
  const Vec2 up{0.0f, dy};
  const Rgba farOrange = darkTone(kOrange, 0.16f);
  const float footY = kGround - 3.0f;

  // Tail: up from the rump in an S, tip in black, two rings.
  const Vec2 root = Vec2{17.0f, 44.0f} + up;
  const Vec2 tip = Vec2{7.0f, 22.0f} + up;
  const Shape tail = sdf::taperedCubic(root, root + Vec2{-10.0f, -2.0f}, tip + Vec2{4.0f, 10.0f}, tip, 2.8f, 2.6f);
  pen.draw(tail, part(kOrange));
  // Tail markings are cut to this slightly smaller shape, so they can be drawn oversized and still
  // end at the tail's edge.
  const Shape inner = sdf::offset(tail, -0.2f);
  pen.draw(sdf::intersect(inner, sdf::circle(tip, 5.0f)), patch(kStripe));
  pen.draw(sdf::intersect(inner, sdf::capsule(tip + Vec2{-4.0f, 8.0f}, tip + Vec2{6.0f, 7.0f}, 1.1f)), patch(kStripe));
  pen.draw(sdf::intersect(inner, sdf::capsule(root + Vec2{-8.0f, -8.0f}, root + Vec2{-1.0f, -3.0f}, 1.1f)), patch(kStripe));

  // Far legs (a diagonal pair: front far with back near).
  const float hipY = 50.0f + dy;
  // The far back leg takes the near offsets and the far front leg the far ones; the near legs
  // below do the opposite. Diagonal legs therefore move together: in phase 1 the far back foot
  // goes to 31 and the near front foot to 59, while the other two step back. Swapping one pair
  // would break the gait.
  pen.draw(leg({26.0f, hipY}, {26.0f + s.nearX, footY - s.nearLift}), part(farOrange));
  pen.draw(paw({26.0f + s.nearX, footY - s.nearLift}), part(farOrange));
  pen.draw(leg({50.0f, hipY}, {50.0f + s.farX, footY - s.farLift}), part(farOrange));
  pen.draw(paw({50.0f + s.farX, footY - s.farLift}), part(farOrange));

  // Body: long and low, white belly, stripes bent over the back.
  const Vec2 bodyCentre = Vec2{37.0f, 45.0f} + up;
  const Shape body = sdf::roundedBox(bodyCentre, {20.0f, 10.0f}, 9.5f);
  pen.draw(body, part(kOrange));
  const Shape inside = sdf::offset(body, -0.5f);
  // The ellipse hangs below the body, down to 59.5 against the body's 55, and the clip trims it to
  // a belly that follows the lower edge.
  pen.draw(sdf::intersect(sdf::ellipse(bodyCentre + Vec2{2.0f, 9.0f}, {16.0f, 5.5f}), inside), patch(kWhite));
  for (float x : {22.0f, 30.0f, 38.0f, 46.0f}) {
    const Vec2 top = Vec2{x, 34.0f} + up;
    // Each stripe starts 1 pixel above the back, so after clipping it meets the outline without a
    // gap. It bows 3 pixels forward and tapers to a point on the flank.
    const Shape stripe = sdf::taperedCubic(top, top + Vec2{3.0f, 4.0f}, top + Vec2{3.0f, 8.0f}, top + Vec2{0.5f, 12.0f}, 1.9f, 0.6f);
    pen.draw(sdf::intersect(stripe, inside), patch(kStripe));
  }

  // Near legs.
  pen.draw(leg({31.0f, hipY + 1.0f}, {31.0f + s.farX, footY - s.farLift}), part(kOrange));
  pen.draw(paw({31.0f + s.farX, footY - s.farLift}), part(kWhite));
  pen.draw(leg({54.0f, hipY + 1.0f}, {54.0f + s.nearX, footY - s.nearLift}), part(kOrange));
  pen.draw(paw({54.0f + s.nearX, footY - s.nearLift}), part(kWhite));

  // Head: big and round, low at the front; ears, forehead stripes, white cheeks.
  const Vec2 head = Vec2{60.0f, 34.0f} + up;
  // Ears come before the skull, whose fill and outline then cover their lower parts.
  for (const Vec2 ear : {head + Vec2{-8.0f, -9.5f}, head + Vec2{6.5f, -10.5f}}) {
    pen.draw(sdf::circle(ear, 4.2f), part(kOrange));
    pen.draw(sdf::circle(ear + Vec2{0.0f, 0.6f}, 2.0f), patch(kStripe));
  }
  const Shape skull = sdf::ellipse(head, {12.5f, 11.5f});
  pen.draw(skull, part(kOrange));
  const Shape face = sdf::offset(skull, -0.5f);
  for (float x : {-4.0f, 0.5f, 5.0f}) {
    const Vec2 top = head + Vec2{x, -11.5f};
    pen.draw(sdf::intersect(sdf::taperedCapsule(top, top + Vec2{0.0f, 5.0f}, 1.5f, 0.6f), face), patch(kStripe));
  }
  for (float side : {-1.0f, 1.0f}) {
    // Starts on the skull's left or right edge; the negated side below makes both stripes run
    // inward, toward the face.
    const Vec2 top = head + Vec2{side > 0 ? 12.5f : -12.5f, -1.0f};
    pen.draw(sdf::intersect(sdf::taperedCapsule(top, top + Vec2{-side * 5.0f, 1.0f}, 1.4f, 0.5f), face), patch(kStripe));
  }
  // No outline, but unlike a patch it keeps its shading, with shallow depths to suit the small
  // shape.
  Material cheek = part(kWhite, 0.0f);
  cheek.lightDepth = 2.0f;
  cheek.darkDepth = 1.2f;
  // The circles are 7 apart with radius 4.8, so they overlap into one muzzle. The right one
  // reaches past the skull and needs the clip.
  pen.draw(sdf::intersect(sdf::unite(sdf::circle(head + Vec2{1.0f, 5.5f}, 4.8f), sdf::circle(head + Vec2{8.0f, 5.5f}, 4.8f)), face), cheek);
  eye(pen, head + Vec2{-0.5f, -2.0f}, 3.4f, pose.defeated);
  eye(pen, head + Vec2{7.5f, -2.0f}, 3.2f, pose.defeated);
  pen.draw(sdf::offset(sdf::polygon({head + Vec2{2.8f, 2.0f}, head + Vec2{6.8f, 2.0f}, head + Vec2{4.8f, 4.2f}}), 0.8f), patch(kNose));
  // Normally two curves meet at one point just under the nose; defeat swaps them for a round open
  // mouth. Only this and the eyes depend on defeat.
  const Shape mouth = pose.defeated
                          ? sdf::circle(head + Vec2{4.8f, 8.0f}, 1.5f)
                          : sdf::unite(sdf::quadBezier(head + Vec2{1.8f, 6.5f}, head + Vec2{3.4f, 8.5f}, head + Vec2{4.8f, 5.6f}, 0.7f),
                                       sdf::quadBezier(head + Vec2{4.8f, 5.6f}, head + Vec2{6.2f, 8.5f}, head + Vec2{7.8f, 6.5f}, 0.7f));
  pen.draw(mouth, patch(kStripe));
}

}  // namespace art::characters
