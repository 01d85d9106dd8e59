#include "physics/Physics.h"

#include <algorithm>
#include <iostream>

#include "data/JsonSerializer.h"
#include "engine/Messages.h"
#include "objects/GameObject.h"
#include "physics/Body.h"
#include "physics/Collision.h"

Physics* Physics::Instance = nullptr;

namespace {
// A step this long means the clock jumped (a debugger stop, a suspended machine): skip it
// rather than fling every body across the arena.
constexpr float kLongestStep = 30.0f;
}  // namespace

const PhysicsSettings& CurrentPhysicsSettings() {
  static const PhysicsSettings defaults;
  return Physics::Instance ? Physics::Instance->settings : defaults;
}

Physics::~Physics() {
  if (Instance == this) Instance = nullptr;
}

void Physics::Initialize() {
  if (!Instance) Instance = this;
  LoadSettings();
}

void Physics::LoadSettings(const std::string& name) {
  JsonSerializer file;
  if (!file.Open(name) || !file.Parse()) {
    std::cout << JsonSerializer::Printable(JsonSerializer::PathFor(name))
              << ": physics settings not read; using the defaults"
              << std::endl;
    return;
  }
  const std::string where = JsonSerializer::Printable(file.CurrentPath());
  const rapidjson::Value& root = file.document;
  PhysicsSettings read = settings;
  JsonSerializer::ReadVec3Member(root, "Gravity", read.gravity, where);
  JsonSerializer::ReadFloatMember(root, "Velocity", read.velocityCap, where);
  JsonSerializer::ReadFloatMember(root, "Velocity Square", read.velocitySquare, where);
  // The file's other keys are still checked, and a missing one reported, but nothing uses their
  // values: the time step and the contact rules are fixed.
  for (const char* unused :
       {"Time Accumulation", "Penetration Epsilon", "Penetration Resolve Percentage"}) {
    float ignored = 0.0f;
    JsonSerializer::ReadFloatMember(root, unused, ignored, where);
  }
  file.Close();

  // A negative speed limit would turn bodies around or scale resting ones; keep the default.
  if (read.velocityCap < 0.0f) {
    std::cout << where << ": \"Velocity\" is negative; using " << settings.velocityCap << std::endl;
    read.velocityCap = settings.velocityCap;
  }
  if (read.velocitySquare < 0.0f) {
    std::cout << where << ": \"Velocity Square\" is negative; using " << settings.velocitySquare
              << std::endl;
    read.velocitySquare = settings.velocitySquare;
  }
  settings = read;
}

Message* Physics::HandleMessage(Message* message) {
  if (!message) return message;
  if (message->id == MSG_SET_PAUSE) {
    if (auto* m = dynamic_cast<SendInt*>(message)) paused = m->value;
  } else if (message->id == MSG_CLEAR_BODIES) {
    bodies.clear();
  }
  return message;
}

void Physics::RegisterBody(Body* body) {
  // Components are initialised again after every character load; one body, one entry.
  if (!body || std::find(bodies.begin(), bodies.end(), body) != bodies.end()) return;
  bodies.push_back(body);
}

void Physics::RemoveBody(Body* body) {
  auto it = std::find(bodies.begin(), bodies.end(), body);
  if (it != bodies.end()) bodies.erase(it);
}

void Physics::CollideEveryPair(std::size_t fromA, std::size_t fromB, float dt) {
  // Every ordered pair, a body with itself included: the rules are written from A's side.
  for (std::size_t a = fromA; a < bodies.size(); ++a) {
    for (std::size_t b = a == fromA ? fromB : 0; b < bodies.size(); ++b) {
      Collide(bodies[a], bodies[b], dt);
    }
    EndCollisionPass(bodies[a]);
  }
}

void Physics::Update(float dt) {
  if (paused != 0 || !(dt < kLongestStep)) return;

  for (std::size_t i = 0; i < bodies.size(); ++i) bodies[i]->Update(dt);

  if (useBroadPhase) {
    const PassResume resume = broadPhase.CollideAll(bodies, dt);
    if (resume.needed) CollideEveryPair(resume.a, resume.b, dt);
  } else {
    CollideEveryPair(0, 0, dt);
  }

  for (Body* body : bodies) {
    if (!body->owner) continue;
    body->owner->position = body->position;
    if (body->shape) body->shape->SetPosition(body->owner->position);
  }
}
