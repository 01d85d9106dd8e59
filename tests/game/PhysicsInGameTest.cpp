// The physics system inside the whole game, built as the entry point builds it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/Engine.h"
#include "physics/Physics.h"
#include "support/GameHarness.h"

namespace {

TEST(PhysicsInGameTest, RegisteredAfterTheObjectManagerWithTheShippedSettings) {
  GameHarness harness{Backend::kNull};
  const std::vector<std::string>& names = harness.engine().systemNames;
  // Gives the position of the name, or the number of names when it is missing; the check against
  // the size below is therefore the test for presence.
  const auto at = [&names](const char* name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
  };
  const auto physics = at("Physics");
  ASSERT_LT(physics, static_cast<std::ptrdiff_t>(names.size()));
  // Directly after, with no system between the two.
  EXPECT_EQ(at("GameObjectManager") + 1, physics);
  // The neighbour on the other side is compared only where a graphics system is registered.
  if (at("Graphics") < static_cast<std::ptrdiff_t>(names.size())) {
    EXPECT_EQ(physics + 1, at("Graphics"));
  }
  EXPECT_EQ(Physics::Instance, harness.FindSystem("Physics"));
  ASSERT_NE(Physics::Instance, nullptr);
  EXPECT_FLOAT_EQ(Physics::Instance->settings.gravity.y, -11.0f);
  harness.Step(3);
}

}  // namespace
