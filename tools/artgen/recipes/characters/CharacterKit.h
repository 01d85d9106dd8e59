// What the four animal recipes share: the frame they are drawn in, the walk cycle, eyes.
//
// Design units are screen pixels of the 80 x 72 frame (object scale 1.25 x 2.0 world units);
// the pen doubles them for the texture. The animal faces right; the frames that face left are
// the same drawing mirrored by the pen.
#pragma once

#include "../../core/Pen.h"

namespace art::characters {

constexpr float kFrameWidth = 80.0f;
constexpr float kFrameHeight = 72.0f;
constexpr int kDensity = 2;
// Where the feet stand. The game sinks a standing character 0.1 world units (3.6 px) into its
// platform, so the soles sit that far above the frame's bottom edge.
constexpr float kGround = 68.4f;
constexpr float kOutline = 3.0f;
constexpr float kDetailOutline = 2.0f;

struct Pose {
  int phase = 0;          // walk phase 0..3; phase 0 is also the standing pose
  bool defeated = false;  // lying down, eyes as crosses
};

// Vertical offset of the body in a walk phase: down on the two strides, up on the passing step.
float bob(int phase, float amount);

// Foot positions of a leg pair for a walk phase, as offsets from the hips' x, and how far each
// foot is lifted off the ground.
struct Step {
  float nearX = 0.0f;
  float farX = 0.0f;
  float nearLift = 0.0f;
  float farLift = 0.0f;
};
Step step(int phase, float stride, float lift);

Material part(Rgba fill, float outline = kOutline);
// A filled shape with no outline and no shading, for patches inside an outlined part.
Material patch(Rgba fill);

// A big cartoon eye looking the way the animal faces (right), or a cross when defeated.
void eye(Pen& pen, Vec2 centre, float radius, bool defeated);

}  // namespace art::characters
