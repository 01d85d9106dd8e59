/*
 * Predicts projectile flight by repeating the frame arithmetic of the physics, without touching
 * any live object. LaunchIfReleased gives the start and velocity of a throw, and FramesToMeet
 * carries such a pair forward against a moving box until they touch, the flight leaves the arena
 * or the frames run out. StepFlight and FramesToMeet share Advance, so single steps and whole
 * paths follow the same integration.
 */
#include "gameplay/FlightPath.h"

#include <cmath>

#include "gameplay/ProjectileShooter.h"
#include "objects/GameObject.h"
#include "physics/Physics.h"

namespace {
// As the body's own step (physics/Body.cpp): under water everything sinks faster, and on ice a
// moving body keeps pushing itself along.
constexpr float kUnderwaterGravityScale = 1.5f;
constexpr float kWinterSlide = 1.2f;
// A projectile past these is turned back or lost: its flight is no longer foreseeable.
constexpr float kArenaEdge = 10.0f;
constexpr float kArenaFloor = -20.0f;
// A speed power-up's push per frame inside it.
constexpr float kSpeedUp = 1.2f;

/// The constant part of a frame's integration, worked out once per path.
struct Step {
  Vec3 gravity;
  float retention;
  float cap;
  float capSquare;
};

// Takes the power for the damping here, so that a path of many frames needs it once instead of
// twice a frame.
Step StepFor(const FlightRules& rules) {
  const PhysicsSettings& settings = CurrentPhysicsSettings();
  Step step{settings.gravity, std::pow(rules.damping, rules.dt), settings.velocityCap,
            settings.velocitySquare};
  if (rules.underwater) step.gravity *= kUnderwaterGravityScale;
  return step;
}

void Integrate(const FlightRules& rules, const Step& step, Vec3& velocity) {
  // On ice at a damping of 0.2, one integration multiplies sideways speed by 1.02 * 0.973, about
  // 0.993, so it fades far more slowly.
  const float forceX = rules.winter ? velocity.x * kWinterSlide : 0.0f;
  velocity.x += (step.gravity.x + forceX) * rules.dt;
  velocity.y += step.gravity.y * rules.dt;
  velocity *= step.retention;
  const float square = velocity.x * velocity.x + velocity.y * velocity.y;
  if (square > step.capSquare && square > 0.0f) {
    const float scale = step.cap / std::sqrt(square);
    velocity.x *= scale;
    velocity.y *= scale;
  }
}

void Advance(const FlightRules& rules, const Step& step, Vec3& position, Vec3& velocity) {
  Integrate(rules, step, velocity);  // the component walk: its move is dropped
  // The move uses the velocity between the two integrations; the second one shows in the position
  // only a frame later.
  position += velocity * rules.dt;
  Integrate(rules, step, velocity);
}
}  // namespace

void StepFlight(const FlightRules& rules, Vec3& position, Vec3& velocity) {
  Advance(rules, StepFor(rules), position, velocity);
}

int FramesToMeet(const FlightRules& rules, Vec3 position, Vec3 velocity, const ViewBox& target,
                 const Vec3& targetVelocity, int frames, float* closest) {
  // Stays at this huge value when frames is 0 or less, as no approach is measured.
  float nearest = 1e9f;
  ViewBox moved = target;
  const Step step = StepFor(rules);
  float half = kProjectileHalf;
  bool grown = false;
  bool shrunk = false;
  for (int frame = 1; frame <= frames; ++frame) {
    Advance(rules, step, position, velocity);
    const float dx = targetVelocity.x * rules.dt;
    const float dy = targetVelocity.y * rules.dt;
    moved.left += dx;
    moved.right += dx;
    moved.bottom += dy;
    moved.top += dy;
    const ViewBox shot{position.x - half, position.x + half, position.y - half, position.y + half};
    // Touching is tested before power-ups and the arena's edge, so a hit wins over both, and a
    // changed size counts from the next frame.
    if (shot.Overlaps(moved)) {
      if (closest) *closest = 0.0f;
      return frame;
    }
    if (rules.powerUps) {
      for (const SeenPowerUp& power : *rules.powerUps) {
        if (!shot.Overlaps(power.box)) continue;
        if (power.type == OBJECT_BUFF_SPEED) {
          // Repeats for each frame inside: three frames give 1.2 * 1.2 * 1.2 = 1.728, before
          // damping and the speed limit.
          velocity *= kSpeedUp;
        } else if (power.type == OBJECT_BUFF_SCALE_UP && !grown) {
          // One growth and one shrink are allowed per flight, whichever power-ups give them: 0.25
          // becomes 0.5, and a later shrink restores 0.25.
          half *= 2.0f;
          grown = true;
        } else if (power.type == OBJECT_BUFF_SCALE_DOWN && !shrunk) {
          half *= 0.5f;
          shrunk = true;
        }
      }
    }
    const float cx = position.x - moved.CenterX();
    const float cy = position.y - (moved.bottom + moved.top) * 0.5f;
    nearest = std::fmin(nearest, std::sqrt(cx * cx + cy * cy));
    if (std::fabs(position.x) >= kArenaEdge || position.y >= kArenaEdge ||
        position.y < kArenaFloor) {
      break;
    }
  }
  if (closest) *closest = nearest;
  return 0;
}

Launch LaunchIfReleased(const ShooterState& state, const Vec3& position, bool facingRight,
                        float shotSpeedScale) {
  // Works on a copy, so asking does not move the real aim. The aim advances first because both the
  // start and the velocity are taken from the advanced state.
  ShooterState next = state;
  next.shooterPosition = position;
  AdvanceAim(next, facingRight);
  return {next.aimPoint, ThrowVelocity(next, shotSpeedScale, 0.0f)};
}
