// The broad phase against the plain loop over every pair: crowded random arenas (seeded), every
// kind of body, each level kind, run for many frames both ways; every body, the rules' state and
// every message must come out bit for bit the same.
#include "physics/BroadPhase.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <random>
#include <set>
#include <vector>

#include "PhysicsWorld.h"
#include "objects/PlayerCommand.h"

namespace {

enum class Level { kPlain, kUnderwater, kWinter };

struct ArenaCase {
  std::uint32_t seed;
  Level level;
  int bodies;
  /// A platform is added to the list whenever a sound is asked for, in the middle of the pass.
  bool growOnSound = false;
  /// One body stands in the list twice.
  bool listedTwice = false;
};

/// Answers to "Sound" beside the recorder, and adds a platform to the world on every message.
class Grower : public System {
 public:
  explicit Grower(PhysicsWorld& world_) : world(world_) {}
  Message* HandleMessage(Message* message) override {
    if (added < 30) {
      const float x = -9.0f + static_cast<float>((added * 7) % 19);
      PhysicsWorld::Attach(world.Make(OBJECT_PLATFORM, {x, -4.0f, 0.0f}, {2.0f, 0.5f, 0.0f}), 0.0f);
      ++added;
    }
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return "Sound"; }
  PhysicsWorld& world;
  int added = 0;
};

/// Everything a run leaves behind, as raw bits so that any difference counts.
struct Outcome {
  std::vector<std::uint32_t> bits;
  std::set<std::int32_t> messageIds;
};

void Put(Outcome& out, float v) {
  std::uint32_t b = 0;
  std::memcpy(&b, &v, sizeof(b));
  out.bits.push_back(b);
}
void Put(Outcome& out, const Vec3& v) {
  Put(out, v.x);
  Put(out, v.y);
  Put(out, v.z);
}
void Count(Outcome& out, std::int64_t v) { out.bits.push_back(static_cast<std::uint32_t>(v)); }

float Uniform(std::mt19937& random, float low, float high) {
  return std::uniform_real_distribution<float>(low, high)(random);
}

Outcome RunArena(const ArenaCase& c, bool broadPhase, int frames) {
  PhysicsWorld world;
  CurrentLevelTheme().underwater = c.level == Level::kUnderwater;
  CurrentLevelTheme().winter = c.level == Level::kWinter;
  world.physics->useBroadPhase = broadPhase;
  std::mt19937 random(c.seed);

  // Crowded into a little more than the arena, so that edges, falls and touches all happen.
  std::vector<Body*> characters;
  static const std::int32_t kScenery[] = {OBJECT_PLATFORM,  OBJECT_PLATFORM,       OBJECT_PLATFORM,
                                          OBJECT_HEALTH,    OBJECT_TRAP,           OBJECT_BOUNCE_PAD,
                                          OBJECT_BUFF_SPEED, OBJECT_BUFF_SCALE_UP, OBJECT_BUFF_SCALE_DOWN};
  for (int i = 0; i < c.bodies; ++i) {
    const Vec3 at{Uniform(random, -11.0f, 11.0f), Uniform(random, -13.0f, 11.0f), 0.0f};
    const Vec3 scale{Uniform(random, 0.5f, 3.0f), Uniform(random, 0.3f, 1.5f), 0.0f};
    const int kind = std::uniform_int_distribution<int>(0, 9)(random);
    if (kind <= 1) {
      Player* p = world.MakePlayer(static_cast<std::int32_t>(characters.size() % 2), at,
                                   characters.size() % 3 ? OBJECT_ROOSTER : OBJECT_TIGER);
      Body* body = PhysicsWorld::Attach(p, 1.0f);
      body->velocity = Vec3{Uniform(random, -12.0f, 12.0f), Uniform(random, -5.0f, 15.0f), 0.0f};
      body->jumping = random() % 2 == 0;
      characters.push_back(body);
    } else if (kind <= 4) {
      auto* r = world.Make<Projectiles>(OBJECT_PROJECTILE, at, {0.5f, 0.5f, 0.0f});
      r->active = random() % 4 != 0;
      r->ownerPlayer = static_cast<std::int32_t>(random() % 2);
      Body* body = PhysicsWorld::Attach(r, 1.0f);
      SendVec3 launch(MSG_BODY_SET_VELOCITY, {Uniform(random, -20.0f, 20.0f),
                                              Uniform(random, -8.0f, 12.0f), 0.0f});
      body->HandleMessage(&launch);
    } else if (kind == 5) {
      auto* s = world.Make<Spike>(OBJECT_SPIKE, at);
      Body* body = PhysicsWorld::Attach(s, random() % 2 ? 1.0f : 0.0f);
      s->hit = random() % 2 == 0;
      if (random() % 2) s->scale = Vec3{1.5f, 1.5f, 0.0f};
      body->grounded = random() % 2 == 0;
    } else {
      const std::int32_t type = kScenery[random() % (sizeof(kScenery) / sizeof(kScenery[0]))];
      // Half the platforms form shelves, at slightly different heights, that characters come to
      // stand and walk on, often on two at once.
      const bool shelf = type == OBJECT_PLATFORM && random() % 2 == 0;
      const float row = -6.0f + 5.0f * static_cast<float>(random() % 3) + Uniform(random, -0.2f, 0.2f);
      const Vec3 place = shelf ? Vec3{at.x, row, 0.0f} : at;
      PhysicsWorld::Attach(world.Make(type, place, shelf ? Vec3{3.0f, 0.5f, 0.0f} : scale), 0.0f);
    }
  }
  if (c.growOnSound) world.engine.AddSystem(new Grower(world));
  if (c.listedTwice) world.physics->bodies.push_back(world.physics->bodies[c.bodies / 2]);
  CurrentCollisionState().hitCount1 = static_cast<std::int32_t>(random() % 6);
  CurrentCollisionState().hitCount2 = static_cast<std::int32_t>(random() % 6);

  PlayerCommands& commands = world.engine.records.Get<PlayerCommands>();
  for (int frame = 0; frame < frames; ++frame) {
    // The same pushes and jumps in both runs, from the arena's own stream.
    commands.players[0].jump = random() % 3 == 0;
    commands.players[1].jump = random() % 5 == 0;
    for (Body* body : characters) {
      const unsigned move = random() % 6;
      if (move == 0) {
        SendVec3 jump(MSG_BODY_JUMP, {0.0f, 600.0f, 0.0f});
        body->HandleMessage(&jump);
      } else if (move <= 2) {
        SendVec3 push(move == 1 ? MSG_BODY_PUSH_LEFT : MSG_BODY_PUSH_RIGHT,
                      {move == 1 ? -300.0f : 300.0f, 0.0f, 0.0f});
        body->HandleMessage(&push);
      }
    }
    world.Frame();
  }

  Outcome out;
  Count(out, static_cast<std::int64_t>(world.physics->bodies.size()));
  for (Body* body : world.physics->bodies) {
    Put(out, body->position);
    Put(out, body->previousPosition);
    Put(out, body->velocity);
    Put(out, body->force);
    Put(out, body->shape->center);
    Put(out, body->shape->halfExtents);
    Count(out, static_cast<std::int64_t>(body->grounded + 2 * body->jumping + 4 * body->frozen));
    Put(out, body->owner->scale);
    Put(out, body->owner->rotation);
    if (auto* s = dynamic_cast<Spike*>(body->owner)) Count(out, s->hit + 2 * s->growPending);
    if (auto* r = dynamic_cast<Projectiles*>(body->owner)) {
      Count(out, r->active + 2 * r->scaledUp + 4 * r->scaledDown);
    }
  }
  const CollisionState& state = CurrentCollisionState();
  Count(out, state.hitCount1);
  Count(out, state.hitCount2);
  Put(out, state.trapTimer);
  for (Recorder* recorder : {world.manager, world.graphics, world.sound}) {
    for (const Received& r : recorder->received) {
      out.messageIds.insert(r.id);
      Count(out, r.id);
      Count(out, r.a);
      Count(out, r.b);
      Count(out, r.flag);
      Put(out, r.position);
      Count(out, static_cast<std::int64_t>(std::hash<std::string>{}(r.name)));
    }
    Count(out, static_cast<std::int64_t>(recorder->received.size()));
  }
  return out;
}

TEST(BroadPhaseTest, RandomArenasEndAsThePlainLoopLeavesThem) {
  const ArenaCase cases[] = {
      {1u, Level::kPlain, 40},      {2u, Level::kPlain, 120},      {3u, Level::kUnderwater, 60},
      {4u, Level::kUnderwater, 150}, {5u, Level::kWinter, 60},      {6u, Level::kWinter, 150},
      {7u, Level::kPlain, 250},     {8u, Level::kPlain, 8},
      // Cases the broad phase hands back to the plain loop.
      {9u, Level::kPlain, 80, true, false}, {10u, Level::kUnderwater, 80, false, true},
  };
  std::set<std::int32_t> seen;
  for (const ArenaCase& c : cases) {
    const Outcome plain = RunArena(c, false, 90);
    const Outcome broad = RunArena(c, true, 90);
    ASSERT_EQ(plain.bits.size(), broad.bits.size()) << "seed " << c.seed;
    const auto differ = std::mismatch(plain.bits.begin(), plain.bits.end(), broad.bits.begin());
    EXPECT_EQ(differ.first, plain.bits.end())
        << "seed " << c.seed << ": first difference at " << (differ.first - plain.bits.begin());
    seen.insert(plain.messageIds.begin(), plain.messageIds.end());
  }
  // The arenas are crowded enough to reach the rules that act: hits, pickups, pads, power-ups
  // and spikes.
  for (std::int32_t id : {MSG_LOWER_HP_BAR, MSG_RAISE_HP_BAR, MSG_BOUNCE, MSG_SPAWN_EFFECT,
                          MSG_BOOM, MSG_SFX_DAMAGE}) {
    EXPECT_EQ(seen.count(id), 1u) << "no message " << id << " in any arena";
  }
}

}  // namespace
