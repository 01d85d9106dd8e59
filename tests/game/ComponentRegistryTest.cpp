#include "objects/ComponentRegistry.h"

#include <gtest/gtest.h>

#include <memory>

#include "objects/GameObject.h"
#include "objects/ObjectsTestWorld.h"

using objects_test::LevelComponentKinds;
using objects_test::World;

// The game registers exactly the eight components a level file knows, each under its own name,
// each making components of its own kind.
TEST(ComponentRegistryTest, HoldsOnlyTheEightLevelComponents) {
  World w;  // the factory system's Initialize brings back prototypes an earlier test deleted
  const ComponentMap& prototypes = ComponentPrototypes();
  ASSERT_EQ(prototypes.size(), 8u);
  GameObject owner;
  for (const auto& kind : LevelComponentKinds()) {
    SCOPED_TRACE(kind.first);
    ASSERT_EQ(prototypes.count(kind.first), 1u);
    GameComponent* prototype = prototypes.at(kind.first);
    ASSERT_NE(prototype, nullptr);
    EXPECT_EQ(prototype->GetName(), kind.first);
    EXPECT_EQ(prototype->owner, nullptr);
    // The slot a loader uses for the kind (a model needs a sprite, so only its name is checked).
    std::unique_ptr<GameComponent> made;
    if (kind.first == "Body") {
      made.reset(prototype->CreateWithMass(&owner, 1.0f));
    } else if (kind.first == "PauseMenuComponent" || kind.first == "MenuComponent" ||
               kind.first == "OptionComponent") {
      made.reset(prototype->CreateWithType(&owner, 1));
    } else if (kind.first != "Model") {
      made.reset(prototype->Create(&owner));
    }
    if (kind.first == "Model") continue;
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetName(), kind.first);
    EXPECT_EQ(made->owner, &owner);
  }
  // "Projectile" is the shooter; "ProjectileComponent" the projectile's own component.
  EXPECT_NE(prototypes.at("Projectile"), prototypes.at("ProjectileComponent"));
}
