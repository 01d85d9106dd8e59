/*
 * Builds the game's objects from a transform and a type number. Eleven factories share one
 * template that only forwards its arguments to the object's constructor; the player factory also
 * numbers its object and sets three multipliers chosen by character. The registration function
 * enters all twelve under fixed names, which later serve as keys for finding a factory.
 */
#include "objects/Factories.h"

#include "objects/ObjectClasses.h"
#include "objects/PlayerCount.h"

namespace {
struct Multipliers {
  float shotSpeed;
  float move;
  float jump;
};

// Per character (object type): how much faster it throws, runs and jumps than the base values
// of the player controller and the projectile shooter.
Multipliers MultipliersFor(std::int32_t type) {
  switch (type) {
    case OBJECT_MONKEY: return {1.3f, 1.3f, 1.4f};
    case OBJECT_ROOSTER: return {1.3f, 1.4f, 1.4f};
    case OBJECT_TIGER: return {1.5f, 1.4f, 1.3f};
    case OBJECT_SHEEP: return {1.3f, 1.4f, 1.3f};
    // A type that is not one of the four characters gets zeros, so a player made with it has all
    // three scales at 0.
    default: return {0.0f, 0.0f, 0.0f};
  }
}

// A null position or scale becomes a default Vec3, and the final false is the object's isPlayer
// flag.
template <typename T>
GameObject* Make(const Vec3* position, const Vec3* scale, float rotation, std::int32_t type) {
  return new T(position ? *position : Vec3{}, scale ? *scale : Vec3{}, rotation, type, false);
}
}  // namespace

GameObject* PlayerFactory::Create(const Vec3* position, const Vec3* scale, float rotation,
                                  std::int32_t type) {
  Player* player =
      new Player(position ? *position : Vec3{}, scale ? *scale : Vec3{}, rotation, type, true);
  // A reference into the shared count: the player takes the value before the increment, so with a
  // count of 0 two players in a row get indices 0 and 1.
  std::int32_t& count = CurrentPlayerCount().created;
  player->playerIndex = count;
  // Wraps instead of overflowing; only the lowest bit is ever read.
  count = static_cast<std::int32_t>(static_cast<std::uint32_t>(count) + 1u);
  const Multipliers m = MultipliersFor(type);
  player->shotSpeedScale = m.shotSpeed;
  player->moveScale = m.move;
  player->jumpScale = m.jump;
  return player;
}

#define CRITTER_PLAIN_FACTORY_CREATE(FactoryClass, ObjectClass)                              \
  GameObject* FactoryClass::Create(const Vec3* position, const Vec3* scale, float rotation,  \
                                   std::int32_t type) {                                     \
    return Make<ObjectClass>(position, scale, rotation, type);                              \
  }

// The class made does not always share the factory's name: TilesFactory makes Titles and
// ProjFactory makes ProjBar.
CRITTER_PLAIN_FACTORY_CREATE(BGFactory, BG)
CRITTER_PLAIN_FACTORY_CREATE(TilesFactory, Titles)
CRITTER_PLAIN_FACTORY_CREATE(HPFactory, HP)
CRITTER_PLAIN_FACTORY_CREATE(ProjectilesFactory, Projectiles)
CRITTER_PLAIN_FACTORY_CREATE(BuffFactory, Buff)
CRITTER_PLAIN_FACTORY_CREATE(SpikeFactory, Spike)
CRITTER_PLAIN_FACTORY_CREATE(ProjFactory, ProjBar)
CRITTER_PLAIN_FACTORY_CREATE(LvlObjFactory, LvlObject)
CRITTER_PLAIN_FACTORY_CREATE(MenuFactory, Menu)
CRITTER_PLAIN_FACTORY_CREATE(PauseMenuFactory, PauseMenu)
CRITTER_PLAIN_FACTORY_CREATE(OptionFactory, OptionMenu)

#undef CRITTER_PLAIN_FACTORY_CREATE

// In the game's fixed order: the object lists are made in this order.
void RegisterObjectFactories() {
  RegisterFactory<PlayerFactory>("PlayerFactory");
  RegisterFactory<BGFactory>("BGFactory");
  RegisterFactory<TilesFactory>("TilesFactory");
  RegisterFactory<HPFactory>("HPFactory");
  RegisterFactory<ProjectilesFactory>("ProjectilesFactory");
  RegisterFactory<BuffFactory>("BuffFactory");
  RegisterFactory<SpikeFactory>("SpikeFactory");
  RegisterFactory<ProjFactory>("ProjFactory");
  RegisterFactory<LvlObjFactory>("LvlObjFactory");
  RegisterFactory<MenuFactory>("MenuFactory");
  RegisterFactory<PauseMenuFactory>("PauseMenuFactory");
  RegisterFactory<OptionFactory>("OptionFactory");
}
