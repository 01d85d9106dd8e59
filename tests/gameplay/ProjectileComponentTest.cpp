/*
 * Checks that an update ends a projectile's flight once it has dropped below the level's lower
 * bound, using a component that a prototype creates for it.
 */
#include "gameplay/ProjectileComponent.h"

#include <gtest/gtest.h>

#include "objects/ObjectClasses.h"

namespace {

TEST(ProjectileComponent, FallingOutOfTheLevelEndsTheFlight) {
  struct Case {
    float y;
    bool stillActive;
  };
  // The bound itself still counts as inside: -20.0 stays active, -20.1 does not.
  const Case cases[] = {{-19.9f, true}, {-20.0f, true}, {-20.1f, false}, {5.0f, true}};
  for (const Case& c : cases) {
    Projectiles projectile({0.0f, c.y, 0.0f}, {0.5f, 0.5f, 0.0f}, 0.0f, OBJECT_PROJECTILE, false);
    projectile.active = true;
    ProjectileComponent prototype;
    GameComponent* component = prototype.Create(&projectile);
    projectile.AddComponent(COMPONENT_PROJECTILE, component);
    component->Update(1.0f / 60.0f);
    EXPECT_EQ(projectile.active, c.stillActive) << "y = " << c.y;
  }
}

}  // namespace
