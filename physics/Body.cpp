#include "physics/Body.h"

#include <cmath>
#include <limits>

#include "data/JsonSerializer.h"
#include "engine/Messages.h"
#include "objects/ComponentRegistry.h"
#include "objects/LevelFields.h"
#include "objects/LevelTheme.h"
#include "objects/ObjectClasses.h"
#include "physics/Collision.h"
#include "physics/Physics.h"

namespace {
// Underwater everything sinks faster; a swimming stroke has to fight it.
constexpr float kUnderwaterGravityScale = 1.5f;
// On ice a moving body keeps pushing itself along.
constexpr float kWinterSlide = 1.2f;

// A double outside the float range must not be converted directly (undefined behaviour).
float NarrowToFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  if (value > kMax) return std::numeric_limits<float>::infinity();
  if (value < -kMax) return -std::numeric_limits<float>::infinity();
  return static_cast<float>(value);
}
}  // namespace

Body::~Body() {
  // The physics list does not own its bodies; one destroyed without a clear must not stay in it.
  if (Physics::Instance) Physics::Instance->RemoveBody(this);
}

GameComponent* Body::CreateFromLevel(GameObject* newOwner, LevelFields& fields) {
  float newMass = 0.0f;
  if (!fields.Float("Mass", newMass)) return nullptr;
  return CreateWithMass(newOwner, newMass);
}

void Body::WriteLevelFields(JsonSerializer& out) {
  out.WriteKey("Mass");
  out.WriteFloat(mass);
}

GameComponent* Body::CreateWithMass(GameObject* newOwner, float newMass) {
  Body* body = new Body();
  body->owner = newOwner;
  body->mass = newMass;
  body->damping = 0.2f;
  return body;
}

GameComponent* Body::Create(GameObject* newOwner) {
  Body* body = new Body();
  body->owner = newOwner;
  return body;
}

void Body::Initialize() {
  ResetHitCounters();
  if (!owner) return;
  ownerPosition = &owner->position;
  position = *ownerPosition;
  if (Physics::Instance) Physics::Instance->RegisterBody(this);

  shape = std::make_unique<AAB>(owner->position, Vec3{0.5f, 0.5f, 0.0f});
  SizeShapeFromOwner();

  if (!IsCharacterType(owner->type) && owner->type != OBJECT_PROJECTILE) {
    grounded = true;
  } else {
    grounded = false;
    jumping = false;
  }
  touchingPad = false;
  padBouncing = false;
  if (owner->type == OBJECT_PLATFORM) friction = 0.3f;
  if (mass > 0.0f) {
    inverseMass = 1.0f / mass;
    frozen = false;
  } else {
    inverseMass = 0.0f;
    frozen = true;
  }
  spawnPosition = owner->position;
}

Message* Body::HandleMessage(Message* message) {
  if (!message) return message;
  switch (message->id) {
    case MSG_SET_PAUSE:
      if (auto* m = dynamic_cast<SendInt*>(message)) paused = m->value;
      break;
    case MSG_BODY_PUSH_DOWN:
    case MSG_BODY_PUSH_LEFT:
    case MSG_BODY_PUSH_RIGHT:
      if (auto* m = dynamic_cast<SendVec3*>(message)) force += m->vector;
      break;
    case MSG_BODY_JUMP:
      if (auto* m = dynamic_cast<SendVec3*>(message)) {
        grounded = false;
        jumping = true;
        force += m->vector;
      }
      break;
    case MSG_BODY_SET:
      if (auto* m = dynamic_cast<SetVec3*>(message)) {
        // A projectile back in hand starts its next flight at its small size, free to be scaled.
        if (auto* projectile = dynamic_cast<Projectiles*>(owner)) {
          projectile->scaledUp = false;
          projectile->scaledDown = false;
          projectile->scale = Vec3{0.5f, 0.5f, 0.0f};
        }
        SetPosition(m->vector);
      }
      break;
    case MSG_BODY_SET_VELOCITY:
      if (auto* m = dynamic_cast<SendVec3*>(message)) {
        frozen = false;
        velocity = m->vector;
      }
      break;
    default:
      break;
  }
  return message;
}

void Body::Update(float dt) {
  if (!owner) return;
  position = owner->position;
  if (shape) shape->SetPosition(position);
  SizeShapeFromOwner();
  if (!frozen) Integrate(dt);
}

void Body::EditorUI(bool /*reload*/) {}

void Body::SizeShapeFromOwner() {
  if (!shape || !owner) return;
  shape->SetSize(CollisionBoxSize(owner->type, owner->scale));
}

void Body::SetPosition(const Vec3& p) {
  position = p;
  if (owner) owner->position = p;
  if (shape) shape->SetPosition(p);
}

void Body::SetPositionY(float y) {
  position.y = y;
  if (owner) owner->position.y = y;
  if (shape) shape->center.y = y;
}

void Body::Integrate(float dt) {
  if (owner) position = owner->position;
  previousPosition = position;

  if (grounded) {
    // Standing: slide along the ground only; the force waits until the body leaves it.
    position.x += velocity.x * dt;
    return;
  }

  position += velocity * dt;

  const PhysicsSettings& settings = CurrentPhysicsSettings();
  gravity = settings.gravity;
  const LevelTheme& theme = CurrentLevelTheme();
  if (theme.underwater) gravity *= kUnderwaterGravityScale;
  acceleration = gravity;

  if (theme.winter) force.x += velocity.x * kWinterSlide;

  velocity.x += (acceleration.x + inverseMass * force.x) * dt;
  velocity.y += (acceleration.y + inverseMass * force.y) * dt;
  velocity.z += (acceleration.z + inverseMass * force.z) * dt;

  // Damping is a per-second retention, so the per-step factor depends on the step length.
  const float retention =
      NarrowToFloat(std::pow(static_cast<double>(damping), static_cast<double>(dt)));
  velocity *= retention;

  const float planarSquare = velocity.x * velocity.x + velocity.y * velocity.y;
  if (planarSquare > settings.velocitySquare) {
    double planar = std::sqrt(static_cast<double>(planarSquare));
    if (!(planar > 0.0) || !std::isfinite(planar)) {
      // The float square overflowed or underflowed; the double one does not.
      planar = std::hypot(static_cast<double>(velocity.x), static_cast<double>(velocity.y));
    }
    // Zero planar speed passes the test only with a negative limit from a broken settings file:
    // there is no direction to scale along then.
    if (planar > 0.0 && std::isfinite(planar)) {
      velocity.x = NarrowToFloat(velocity.x / planar) * settings.velocityCap;
      velocity.y = NarrowToFloat(velocity.y / planar) * settings.velocityCap;
      velocity.z = NarrowToFloat(velocity.z / planar) * settings.velocityCap;
    }
  }

  force = Vec3{};
}
