#pragma once
// The twelve concrete factories, one per object class. Each overrides only the create slot;
// none is registered with the Engine. RegisterObjectFactories enters them into the factory
// registry, in the game's fixed order.
#include <cstdint>

#include "objects/GameObjectFactory.h"

/// Enters the twelve factories into the registry; calling it again changes nothing.
void RegisterObjectFactories();

/// Makes Player objects: numbers them from the engine's player count and gives each character its
/// movement multipliers.
class PlayerFactory : public GameObjectFactory {
 public:
  GameObject* Create(const Vec3* position, const Vec3* scale, float rotation,
                     std::int32_t type) override;
};

/// Declares a factory whose Create makes a T with isPlayer false and T's own fields zero.
#define CRITTER_PLAIN_FACTORY(FactoryClass)                                                 \
  class FactoryClass : public GameObjectFactory {                                           \
   public:                                                                                  \
    GameObject* Create(const Vec3* position, const Vec3* scale, float rotation,             \
                       std::int32_t type) override;                                         \
  };

CRITTER_PLAIN_FACTORY(BGFactory)
CRITTER_PLAIN_FACTORY(TilesFactory)
CRITTER_PLAIN_FACTORY(HPFactory)
CRITTER_PLAIN_FACTORY(ProjectilesFactory)
CRITTER_PLAIN_FACTORY(BuffFactory)
CRITTER_PLAIN_FACTORY(SpikeFactory)
CRITTER_PLAIN_FACTORY(ProjFactory)
CRITTER_PLAIN_FACTORY(LvlObjFactory)
CRITTER_PLAIN_FACTORY(MenuFactory)
CRITTER_PLAIN_FACTORY(PauseMenuFactory)
CRITTER_PLAIN_FACTORY(OptionFactory)

#undef CRITTER_PLAIN_FACTORY
