/*
 * Looks up factories by name, calls Create on them directly and checks the class and the starting
 * fields of what comes back. Because the factory system is bypassed, the objects join no list and
 * each test owns its own through a unique_ptr. The registry is shared by the tests of one process,
 * so a test has to restore the factories before it looks one up. Player numbers come from a count
 * that a new Engine starts at zero, while a test without its own engine can only compare against
 * the value it found.
 */
#include "objects/Factories.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "objects/ObjectClasses.h"
#include "objects/PlayerCount.h"

namespace {
// Returns false for an unknown name and, through the null result of dynamic_cast, for an object of
// another class. Each number passed in is different, so a swapped field shows. Name, factory name
// and components must still be empty, since Create alone does not fill them. A player would fail
// here because isPlayer has to be false.
template <typename T>
bool Makes(const char* factoryName) {
  GameObjectFactory* factory = FindFactory(factoryName);
  if (!factory) return false;
  Vec3 position{1.0f, 2.0f, 3.0f};
  Vec3 scale{4.0f, 5.0f, 6.0f};
  std::unique_ptr<GameObject> object(factory->Create(&position, &scale, 30.0f, 12));
  auto* made = dynamic_cast<T*>(object.get());
  return made && made->position == position && made->scale == scale &&
         made->rotation == 30.0f && made->type == 12 && !made->isPlayer &&
         made->direction == Vec3{} && !made->destroyMark && made->name.empty() &&
         made->factoryName.empty() && made->components.empty();
}
}  // namespace

TEST(FactoriesTest, EveryPlainFactoryMakesItsClass) {
  RestoreFactories();  // an earlier test's shutdown may have deleted them
  EXPECT_TRUE(Makes<BG>("BGFactory"));
  EXPECT_TRUE(Makes<Titles>("TilesFactory"));
  EXPECT_TRUE(Makes<HP>("HPFactory"));
  EXPECT_TRUE(Makes<Projectiles>("ProjectilesFactory"));
  EXPECT_TRUE(Makes<Buff>("BuffFactory"));
  EXPECT_TRUE(Makes<Spike>("SpikeFactory"));
  EXPECT_TRUE(Makes<ProjBar>("ProjFactory"));
  EXPECT_TRUE(Makes<LvlObject>("LvlObjFactory"));
  EXPECT_TRUE(Makes<Menu>("MenuFactory"));
  EXPECT_TRUE(Makes<PauseMenu>("PauseMenuFactory"));
  EXPECT_TRUE(Makes<OptionMenu>("OptionFactory"));
}

TEST(FactoriesTest, PlayersAreCountedAndNeverReset) {
  RestoreFactories();  // an earlier test's shutdown may have deleted them
  GameObjectFactory* factory = FindFactory("PlayerFactory");
  ASSERT_NE(factory, nullptr);
  Vec3 position;
  Vec3 scale{1.0f, 1.0f, 1.0f};
  // Taken as a baseline because earlier creations may already have raised the count; the three
  // players must get before, before + 1 and before + 2, whatever their type.
  const std::int32_t before = CurrentPlayerCount().created;
  std::unique_ptr<GameObject> first(factory->Create(&position, &scale, 0.0f, 1));
  std::unique_ptr<GameObject> second(factory->Create(&position, &scale, 0.0f, 0));
  std::unique_ptr<GameObject> third(factory->Create(&position, &scale, 0.0f, 0));
  EXPECT_EQ(static_cast<Player*>(first.get())->playerIndex, before);
  EXPECT_EQ(static_cast<Player*>(second.get())->playerIndex, before + 1);
  EXPECT_EQ(static_cast<Player*>(third.get())->playerIndex, before + 2);
  EXPECT_TRUE(first->isPlayer);
  EXPECT_EQ(CurrentPlayerCount().created, before + 3);
}

TEST(FactoriesTest, EachEngineCountsItsPlayersFromZero) {
  RestoreFactories();  // an earlier test's shutdown may have deleted them
  GameObjectFactory* factory = FindFactory("PlayerFactory");
  ASSERT_NE(factory, nullptr);
  Vec3 position;
  Vec3 scale{1.0f, 1.0f, 1.0f};
  for (int run = 0; run < 2; ++run) {
    Engine engine;
    // Each player is deleted at the end of its pass, yet the next one gets index 1: the count is
    // of players created, not of players alive.
    for (std::int32_t expected : {0, 1}) {
      std::unique_ptr<GameObject> player(factory->Create(&position, &scale, 0.0f, 0));
      EXPECT_EQ(static_cast<Player*>(player.get())->playerIndex, expected) << run;
    }
    EXPECT_EQ(engine.records.Get<PlayerCount>().created, 2) << run;
  }
}

TEST(FactoriesTest, EachCharacterGetsItsMultipliers) {
  RestoreFactories();  // an earlier test's shutdown may have deleted them
  struct Case {
    std::int32_t type;
    float shot, move, jump;
  };
  // The last two types, 7 and -1, match no character row and must leave all three multipliers at
  // zero. The comparisons are exact, so the stored floats have to equal these literals.
  const Case cases[] = {{0, 1.3f, 1.3f, 1.4f},
                        {1, 1.3f, 1.4f, 1.4f},
                        {22, 1.5f, 1.4f, 1.3f},
                        {23, 1.3f, 1.4f, 1.3f},
                        {7, 0.0f, 0.0f, 0.0f},
                        {-1, 0.0f, 0.0f, 0.0f}};
  GameObjectFactory* factory = FindFactory("PlayerFactory");
  ASSERT_NE(factory, nullptr);
  for (const Case& c : cases) {
    Vec3 position;
    Vec3 scale;
    std::unique_ptr<GameObject> object(factory->Create(&position, &scale, 0.0f, c.type));
    auto* player = dynamic_cast<Player*>(object.get());
    ASSERT_NE(player, nullptr);
    EXPECT_EQ(player->shotSpeedScale, c.shot) << c.type;
    EXPECT_EQ(player->moveScale, c.move) << c.type;
    EXPECT_EQ(player->jumpScale, c.jump) << c.type;
  }
}
