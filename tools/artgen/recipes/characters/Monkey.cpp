// Monkey: a round head with big ears, a tan face and belly, long arms and a long curled tail
// that swings against the steps.
#include "Animals.h"

namespace art::characters {
namespace {

constexpr Rgba kBrown = hex("#8a5a3b");
constexpr Rgba kTan = hex("#e0b98b");
constexpr Rgba kMouth = hex("#5a3426");

Shape limb(Vec2 from, Vec2 to, float radius) { return sdf::capsule(from, to, radius); }

}  // namespace

void drawMonkey(Pen& pen, const Pose& pose) {
  const float dy = bob(pose.phase, 3.0f);
  const Step s = step(pose.phase, 5.0f, 3.5f);
  const Vec2 up{0.0f, dy};
  const Rgba farBrown = darkTone(kBrown, 0.18f);
  const Rgba farTan = darkTone(kTan, 0.12f);

  // Tail: out from the back, down, and up into a curl; it swings against the near leg.
  const float swing = pose.phase == 1 ? 3.0f : pose.phase == 3 ? -3.0f : 0.0f;
  const Vec2 root = Vec2{29.0f, 54.0f} + up;
  const Vec2 bend = Vec2{11.0f + swing, 44.0f} + up;
  const Vec2 curl = Vec2{14.0f + swing * 0.6f, 27.0f} + up;
  const Shape tail = sdf::unite(
      sdf::taperedCubic(root, root + Vec2{-14.0f, 10.0f}, bend + Vec2{-4.0f, 8.0f}, bend, 2.8f, 2.5f),
      sdf::unite(sdf::taperedCubic(bend, bend + Vec2{4.0f, -8.0f}, curl + Vec2{-6.0f, 4.0f}, curl, 2.5f, 2.2f),
                 sdf::taperedCubic(curl, curl + Vec2{4.0f, -6.0f}, curl + Vec2{10.0f, 0.0f}, curl + Vec2{6.0f, 4.0f}, 2.2f, 1.8f)));
  pen.draw(tail, part(kBrown));

  // Far arm and leg.
  const Vec2 shoulderFar = Vec2{38.0f, 43.0f} + up;
  const Vec2 handFar = shoulderFar + Vec2{-s.nearX * 0.9f - 1.0f, 12.0f};
  pen.draw(limb(shoulderFar, handFar, 3.0f), part(farBrown));
  pen.draw(sdf::circle(handFar + Vec2{0.0f, 1.5f}, 3.0f), part(farTan));
  const Vec2 hipFar = Vec2{37.0f, 56.0f} + up;
  const Vec2 footFar{37.0f + s.farX, kGround - 2.6f - s.farLift};
  pen.draw(limb(hipFar, footFar, 3.2f), part(farBrown));
  pen.draw(sdf::ellipse(footFar + Vec2{2.0f, 0.3f}, {4.5f, 2.6f}), part(farTan));

  // Body with its tan belly.
  const Vec2 bodyCentre = Vec2{41.0f, 49.0f} + up;
  const Shape body = sdf::ellipse(bodyCentre, {11.0f, 11.5f});
  pen.draw(body, part(kBrown));
  pen.draw(sdf::intersect(sdf::ellipse(bodyCentre + Vec2{3.0f, 2.0f}, {6.5f, 8.0f}), sdf::offset(body, -1.0f)), patch(kTan));

  // Near leg and arm.
  const Vec2 hipNear = Vec2{44.0f, 57.0f} + up;
  const Vec2 footNear{44.0f + s.nearX, kGround - 2.6f - s.nearLift};
  pen.draw(limb(hipNear, footNear, 3.4f), part(kBrown));
  pen.draw(sdf::ellipse(footNear + Vec2{2.0f, 0.3f}, {4.8f, 2.7f}), part(kTan));

  // Head: ears first so that the head's outline closes over them.
  const Vec2 head = Vec2{46.0f, 26.0f} + up;
  for (const Vec2 ear : {head + Vec2{-13.5f, 0.0f}, head + Vec2{13.0f, -1.0f}}) {
    pen.draw(sdf::circle(ear, 6.0f), part(kBrown));
    pen.draw(sdf::circle(ear + Vec2{ear.x < head.x ? 0.5f : -0.5f, 0.3f}, 3.4f), patch(kTan));
  }
  const Shape skull = sdf::circle(head, 13.0f);
  pen.draw(skull, part(kBrown));
  // Face mask: two eye patches and a muzzle, facing right.
  const Shape mask = sdf::unite({sdf::circle(head + Vec2{0.5f, -1.5f}, 6.0f), sdf::circle(head + Vec2{8.0f, -1.5f}, 5.6f),
                                 sdf::ellipse(head + Vec2{5.0f, 5.5f}, {8.5f, 6.0f})});
  Material face = part(kTan, 0.0f);
  face.lightDepth = 3.0f;
  face.darkDepth = 1.5f;
  pen.draw(sdf::intersect(mask, sdf::offset(skull, -1.0f)), face);
  eye(pen, head + Vec2{1.0f, -2.0f}, 3.6f, pose.defeated);
  eye(pen, head + Vec2{8.6f, -2.0f}, 3.4f, pose.defeated);
  pen.draw(sdf::circle(head + Vec2{6.0f, 3.0f}, 0.8f), patch(kMouth));
  pen.draw(sdf::circle(head + Vec2{8.6f, 3.0f}, 0.8f), patch(kMouth));
  const Shape mouth = pose.defeated ? sdf::circle(head + Vec2{6.5f, 7.5f}, 1.8f)
                                    : sdf::quadBezier(head + Vec2{2.5f, 6.5f}, head + Vec2{7.0f, 10.5f}, head + Vec2{11.0f, 6.0f}, 0.9f);
  pen.draw(mouth, patch(kMouth));

  // Near arm last, swinging against the near leg, hand in front of the body.
  const Vec2 shoulderNear = Vec2{45.0f, 43.0f} + up;
  const Vec2 handNear = shoulderNear + Vec2{-s.nearX * 0.9f + 1.0f, 12.0f};
  pen.draw(limb(shoulderNear, handNear, 3.0f), part(kBrown));
  pen.draw(sdf::circle(handNear + Vec2{0.0f, 1.5f}, 3.2f), part(kTan));
}

}  // namespace art::characters
