// One physics step (integration, the collision pass, the write-back) over 20, 60, 120, 240 and
// 1,000 bodies, with the broad phase and, for comparison, with the plain loop over every ordered
// pair, whose cost grows with the square of the body count.
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/Engine.h"
#include "game/GameSystems.h"
#include "engine/System.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameObject.h"
#include "objects/LevelTheme.h"
#include "objects/ObjectClasses.h"
#include "physics/Body.h"
#include "physics/Collision.h"
#include "physics/Physics.h"

namespace {

/// Answers under the names the rules send to, and drops everything.
class Sink : public System {
 public:
  explicit Sink(std::string name_) : name(std::move(name_)) {}
  void Update(float) override {}
  std::string GetName() override { return name; }
  std::string name;
};

constexpr float kFrame = 1.0f / 60.0f;

class Arena {
 public:
  Arena(int count, bool broadPhase) {
    RegisterGameTypes();
    engine.AddSystem(new Sink("GameObjectManager"));
    physics = new Physics();
    engine.AddSystem(physics);
    engine.AddSystem(new Sink("Graphics"));
    engine.AddSystem(new Sink("Sound"));
    Physics::Instance = physics;
    physics->useBroadPhase = broadPhase;
    CurrentLevelTheme().underwater = false;
    CurrentLevelTheme().winter = false;

    // Per 20 bodies, a level's mix: two characters, six projectiles in flight, two spikes, eight
    // platforms and two pickups. A level holds about 60; more stand in further arena-wide tiles
    // side by side, so that the crowd stays a level's: 1,000 boxes in one arena would touch by
    // the dozen, and the touching pairs, which every broad phase keeps, would grow as n^2.
    for (int i = 0; i < count; ++i) {
      const float tile = static_cast<float>(i / 60) * 20.0f;
      const float x = -9.0f + static_cast<float>((i * 7) % 19) + tile;
      const float y = -8.0f + static_cast<float>((i * 5) % 17);
      switch (i % 10) {
        case 0: {
          auto* p = Add<Player>(OBJECT_ROOSTER, {x, y, 0.0f}, true);
          p->playerIndex = i / 10;
          Attach(p, 1.0f);
          break;
        }
        case 1:
        case 2:
        case 3: {
          auto* r = Add<Projectiles>(OBJECT_PROJECTILE, {x, y, 0.0f}, false);
          r->active = true;
          r->ownerPlayer = i & 1;
          Body* body = Attach(r, 1.0f);
          SendVec3 launch(MSG_BODY_SET_VELOCITY, {8.0f, 3.0f, 0.0f});
          body->HandleMessage(&launch);
          break;
        }
        case 4:
          Attach(Add<Spike>(OBJECT_SPIKE, {x, 9.5f, 0.0f}, false), 0.0f);
          break;
        case 5:
          Attach(Add<GameObject>(OBJECT_HEALTH, {x, y, 0.0f}, false), 0.0f);
          break;
        default:
          Attach(Add<GameObject>(OBJECT_PLATFORM, {x, y, 0.0f}, false), 0.0f);
          break;
      }
    }
  }
  ~Arena() { objects.clear(); }

  template <typename T>
  T* Add(std::int32_t type, Vec3 at, bool isPlayer) {
    auto object = std::make_unique<T>(at, Vec3{1.0f, 1.0f, 0.0f}, 0.0f, type, isPlayer);
    T* raw = object.get();
    objects.push_back(std::move(object));
    return raw;
  }

  static Body* Attach(GameObject* object, float mass) {
    auto* body = static_cast<Body*>(FindPrototype("Body")->CreateWithMass(object, mass));
    object->AddComponent(COMPONENT_BODY, body);
    body->Initialize();
    return body;
  }

  Engine engine;
  Physics* physics = nullptr;
  std::vector<std::unique_ptr<GameObject>> objects;
};

void Step(benchmark::State& state, bool broadPhase) {
  Arena arena(static_cast<int>(state.range(0)), broadPhase);
  for (auto _ : state) {
    arena.physics->Update(kFrame);
    benchmark::ClobberMemory();
  }
  state.SetComplexityN(state.range(0));
  state.counters["pairs"] = static_cast<double>(state.range(0) * state.range(0));
  // Calls of the pair rules in the last step: every pair for the plain loop.
  if (broadPhase) state.counters["calls"] = static_cast<double>(arena.physics->GetBroadPhase().Calls());
}

void BM_PhysicsStep(benchmark::State& state) { Step(state, true); }
void BM_PhysicsStepEveryPair(benchmark::State& state) { Step(state, false); }

}  // namespace

BENCHMARK(BM_PhysicsStep)->Arg(20)->Arg(60)->Arg(120)->Arg(240)->Arg(1000)->Complexity(benchmark::oNLogN);
BENCHMARK(BM_PhysicsStepEveryPair)
    ->Arg(20)->Arg(60)->Arg(120)->Arg(240)->Arg(1000)
    ->Complexity(benchmark::oNSquared);
