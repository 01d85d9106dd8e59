#pragma once
// A small world for the physics tests: an Engine with the real Physics system and recorders
// registered under the names the collision rules send to, and objects built by hand.
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "engine/System.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameObject.h"
#include "objects/LevelTheme.h"
#include "objects/ObjectClasses.h"
#include "physics/Body.h"
#include "physics/Collision.h"
#include "physics/Physics.h"

/// Readable vectors in test failures.
inline void PrintTo(const Vec3& v, std::ostream* os) {
  *os << "(" << v.x << ", " << v.y << ", " << v.z << ")";
}

/// What a recorder keeps of one message: the id and the payload fields of its class.
struct Received {
  std::int32_t id = 0;
  std::int32_t a = 0;  // LowerBar player / IncreaseBar bar / PlaySFX character / SendPos kind
  std::int32_t b = 0;  // LowerBar frame / IncreaseBar frame
  bool flag = false;   // LowerBar flag
  Vec3 position;       // SendPos position
  std::string name;    // SendBoom name
};

class Recorder : public System {
 public:
  explicit Recorder(std::string name_) : name(std::move(name_)) {}
  Message* HandleMessage(Message* message) override {
    Received r;
    r.id = message->id;
    if (auto* m = dynamic_cast<LowerBar*>(message)) { r.a = m->player; r.b = m->frame; r.flag = m->flag; }
    if (auto* m = dynamic_cast<IncreaseBar*>(message)) { r.a = m->bar; r.b = m->frame; }
    if (auto* m = dynamic_cast<PlaySFX*>(message)) r.a = m->character;
    if (auto* m = dynamic_cast<SendPos*>(message)) { r.a = m->kind; r.position = m->position; }
    if (auto* m = dynamic_cast<SendBoom*>(message)) r.name = m->name;
    received.push_back(r);
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return name; }

  std::vector<std::int32_t> Ids() const {
    std::vector<std::int32_t> ids;
    for (const Received& r : received) ids.push_back(r.id);
    return ids;
  }

  std::string name;
  std::vector<Received> received;
};

/// Dt of one frame at the game's 60 frames per second.
constexpr float kFrame = 1.0f / 60.0f;

class PhysicsWorld {
 public:
  PhysicsWorld() {
    gDeltaTime = kFrame;
    ResetCollisionState(1234u);
    // A whole-game test earlier in this process may have shut the prototypes down.
    RestoreComponentPrototypes();
    manager = new Recorder("GameObjectManager");
    physics = new Physics();
    graphics = new Recorder("Graphics");
    sound = new Recorder("Sound");
    engine.AddSystem(manager);
    engine.AddSystem(physics);
    engine.AddSystem(graphics);
    engine.AddSystem(sound);
    Physics::Instance = physics;
    // Round numbers for the rules' tests; the shipped settings have their own test.
    physics->settings.gravity = Vec3{0.0f, -20.0f, 0.0f};
    physics->settings.velocityCap = 100.0f;
    physics->settings.velocitySquare = 10000.0f;
  }
  ~PhysicsWorld() {
    objects.clear();  // bodies leave the list while the physics system still exists
  }
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  template <typename T = GameObject>
  T* Make(std::int32_t type, Vec3 position, Vec3 scale = {1.0f, 1.0f, 0.0f}, bool isPlayer = false) {
    auto object = std::make_unique<T>(position, scale, 0.0f, type, isPlayer);
    T* raw = object.get();
    objects.push_back(std::move(object));
    return raw;
  }

  /// Attaches a body made by the registered prototype and initialises it.
  static Body* Attach(GameObject* object, float mass) {
    GameComponent* prototype = FindPrototype("Body");
    auto* body = static_cast<Body*>(prototype->CreateWithMass(object, mass));
    object->AddComponent(COMPONENT_BODY, body);
    body->Initialize();
    return body;
  }

  Player* MakePlayer(std::int32_t index, Vec3 position, std::int32_t type = OBJECT_ROOSTER) {
    Player* p = Make<Player>(type, position, {1.0f, 1.0f, 0.0f}, true);
    p->playerIndex = index;
    return p;
  }

  static Body* BodyOf(GameObject* object) {
    return static_cast<Body*>(object->GetComponent(COMPONENT_BODY));
  }

  /// One frame as the game runs it: the object manager's walk updates every body, then physics.
  void Frame(float dt = kFrame) {
    for (Body* body : std::vector<Body*>(physics->bodies)) body->Update(dt);
    physics->Update(dt);
  }

  void ClearReceived() {
    manager->received.clear();
    graphics->received.clear();
    sound->received.clear();
  }

  Engine engine;
  Recorder* manager;
  Physics* physics;
  Recorder* graphics;
  Recorder* sound;
  std::vector<std::unique_ptr<GameObject>> objects;
};
