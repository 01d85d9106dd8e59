#pragma once
// The rigid body component ("Body", component type 2): puts an object under the physics system.
// It keeps its own copy of the object's position, a velocity, a force accumulator and the contact
// flags the collision rules use, and owns the object's collision box.
//
// A body is integrated twice per frame: once by the object manager's component walk and once by
// the physics step. Only the second move is kept, because the physics step starts again from the
// object's position and writes back afterwards; the velocity sees both integrations.
#include <cstdint>
#include <memory>
#include <string>

#include "engine/Vec3.h"
#include "objects/GameComponent.h"
#include "physics/Shape.h"

class Body : public GameComponent {
 public:
  Body() = default;
  ~Body() override;
  Body(const Body&) = delete;
  Body& operator=(const Body&) = delete;

  /// A body with that mass and damping 0.2 (the level reader's slot).
  GameComponent* CreateWithMass(GameObject* owner, float mass) override;
  /// A body with mass 0 and damping 0.
  GameComponent* Create(GameObject* owner) override;
  /// A level file's body: "Mass", then as CreateWithMass.
  GameComponent* CreateFromLevel(GameObject* owner, LevelFields& fields) override;
  void WriteLevelFields(JsonSerializer& out) override;
  /// Resets the hit counters, registers with the physics system, builds the box, sets the flags.
  void Initialize() override;
  Message* HandleMessage(Message* message) override;
  /// Syncs from the object, sizes the box and integrates unless frozen.
  void Update(float dt) override;
  std::string GetName() override { return "Body"; }
  /// The editor panel arrives with the editor; nothing is drawn yet.
  void EditorUI(bool reload) override;

  /// Moves body, object and box together.
  void SetPosition(const Vec3& p);
  void SetVelocity(const Vec3& v) { velocity = v; }
  /// Explicit Euler step with damping and the speed cap.
  void Integrate(float dt);
  /// The box takes the object's collision size (CollisionBoxSize: characters are narrow).
  void SizeShapeFromOwner();
  /// Moves body, object and box to that height, leaving x and z of each as they are.
  void SetPositionY(float y);

  std::int32_t paused = 0;
  float mass = 0.0f;
  float inverseMass = 0.0f;
  /// Velocity kept per second, applied as damping^dt.
  float damping = 0.0f;
  /// Shown in the editor; the step does not use it.
  float friction = 0.0f;
  /// While set the body moves only along x and feels neither gravity nor forces.
  bool grounded = false;
  bool jumping = false;
  /// A bounce pad touched during this collision pass; its push comes at the end of the pass.
  bool touchingPad = false;
  /// Pushed by a pad on the last pass: the contact goes on and its bounce has sounded.
  bool padBouncing = false;
  Vec3 gravity;
  /// A frozen body is not integrated at all.
  bool frozen = false;
  Vec3 position;
  Vec3 previousPosition;
  /// Where falling out puts a character back.
  Vec3 spawnPosition;
  Vec3 velocity;
  Vec3 acceleration;
  Vec3 force;
  /// The object's own position, written back by the physics step.
  Vec3* ownerPosition = nullptr;
  std::unique_ptr<AAB> shape;
};
