#include "objects/ComponentRegistry.h"

#include <gtest/gtest.h>

#include "ObjectsTestWorld.h"

using objects_test::LevelComponentKinds;
using objects_test::World;

// The object layer registers no component of its own; whatever the libraries above it register
// is one of the level file's kinds (the game's full registry is checked with the game's tests).
TEST(ComponentRegistryTest, HoldsNothingButLevelComponents) {
  World w;  // the factory system's Initialize brings back prototypes an earlier test deleted
  const ComponentMap& prototypes = ComponentPrototypes();
  EXPECT_LE(prototypes.size(), LevelComponentKinds().size());
  for (const auto& entry : prototypes) {
    bool known = false;
    for (const auto& kind : LevelComponentKinds()) known = known || kind.first == entry.first;
    EXPECT_TRUE(known) << entry.first;
    ASSERT_NE(entry.second, nullptr);
    EXPECT_EQ(entry.second->GetName(), entry.first);
    EXPECT_EQ(entry.second->owner, nullptr);
  }
}

TEST(ComponentRegistryTest, ShutdownDeletesThePrototypesAndTheNextStartBringsThemBack) {
  std::size_t registered = 0;
  {
    World w;
    registered = ComponentPrototypes().size();
    RequestComponentMap request;
    w.engine->SendToSystem("Factory", &request);
    EXPECT_EQ(request.componentMap, &ComponentPrototypes());
    w.factory->Shutdown();
    EXPECT_TRUE(ComponentPrototypes().empty());
    EXPECT_TRUE(FactoryRegistry().empty());
  }
  World again;
  EXPECT_EQ(ComponentPrototypes().size(), registered);
  EXPECT_EQ(FactoryRegistry().size(), 12u);
}
