#pragma once
// Where a thrown projectile will go, worked out the way a player learns it: the same gravity,
// damping and speed limit the bodies obey, one frame at a time. The computer player asks it
// whether a throw released now would meet the other player, and whether one in the air is about
// to meet itself.
#include <vector>

#include "engine/Vec3.h"
#include "gameplay/ArenaView.h"

struct ShooterState;

/// The rules of flight of one body kind: per-second velocity retention and whether the ice pushes
/// it along (the arena theme decides gravity).
struct FlightRules {
  float damping = 0.2f;
  bool underwater = false;
  bool winter = false;
  /// The frame time step.
  float dt = 1.0f / 60.0f;
  /// Power-ups on the way (not owned; none when null): a speed one quickens a throw every frame
  /// it is inside, the scale ones grow or shrink it once.
  const std::vector<SeenPowerUp>* powerUps = nullptr;
};

/// One frame of a free projectile: the body is integrated twice a frame, only the second move
/// counts, and the velocity sees both.
void StepFlight(const FlightRules& rules, Vec3& position, Vec3& velocity);

/// A projectile's box half size (its scale is 0.5).
constexpr float kProjectileHalf = 0.25f;

/// The first frame (1 ... frames) in which a projectile starting at position with velocity
/// touches the target box moved along by targetVelocity each frame (per second), or 0 when it
/// does not within frames or leaves the arena first. closest gets the nearest approach of the
/// projectile's centre to the target's centre (only while not yet touching).
int FramesToMeet(const FlightRules& rules, Vec3 position, Vec3 velocity, const ViewBox& target,
                 const Vec3& targetVelocity, int frames, float* closest = nullptr);

/// The aiming point and launch velocity of a throw released in the coming update, for a shooter
/// now in state that will face right (or not) in that update, standing at position.
struct Launch {
  Vec3 start;
  Vec3 velocity;
};
Launch LaunchIfReleased(const ShooterState& state, const Vec3& position, bool facingRight,
                        float shotSpeedScale);
