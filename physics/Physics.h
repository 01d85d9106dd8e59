#pragma once
// The physics system ("Physics"): the body list, the settings file "physics", and once per frame
// the integration of every body, the collision pass over the pairs (through the broad phase) and
// the write-back to the objects.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/Vec3.h"
#include "physics/BroadPhase.h"

class Body;

/// The values of the settings file "physics". The defaults are the shipped file's values, so a
/// missing or broken file still gives a playable game.
struct PhysicsSettings {
  Vec3 gravity{0.0f, -11.0f, 0.0f};
  /// Speed a body is scaled to when it is over the limit.
  float velocityCap = 30.0f;
  /// Limit on vx^2 + vy^2.
  float velocitySquare = 900.0f;
};

class Physics : public System {
 public:
  /// The process-wide instance: bodies register with it and read its settings. Set by the first
  /// Initialize, cleared when that instance is destroyed.
  static Physics* Instance;

  Physics() = default;
  ~Physics() override;
  Physics(const Physics&) = delete;
  Physics& operator=(const Physics&) = delete;

  Message* HandleMessage(Message* message) override;
  void Update(float dt) override;
  std::string GetName() override { return "Physics"; }
  /// Becomes the instance and reads the settings.
  void Initialize() override;

  /// Reads the settings document (name without folder or extension). A missing or malformed
  /// file or key prints one line and keeps the default for what it could not read.
  void LoadSettings(const std::string& name = "physics");

  /// Appends a body; a body already in the list is not added twice.
  void RegisterBody(Body* body);
  /// Erases the first matching pointer, keeping the order of the others.
  void RemoveBody(Body* body);

  /// The collision pass as the plain loop over every ordered pair, from pass A's body B on; the
  /// broad phase must give the same results.
  void CollideEveryPair(std::size_t fromA, std::size_t fromB, float dt);
  const BroadPhase& GetBroadPhase() const { return broadPhase; }

  std::vector<Body*> bodies;
  /// Off, the step runs the plain loop (kept to check the broad phase against).
  bool useBroadPhase = true;
  PhysicsSettings settings;
  std::int32_t paused = 0;

 private:
  BroadPhase broadPhase;
};

/// The settings bodies integrate with: the instance's, or the defaults when there is none.
const PhysicsSettings& CurrentPhysicsSettings();
