/*
 * Checks the rules the object layer rests on: where attached components are stored, when one is
 * refused, what comes back from a message nobody takes, and how type numbers and player numbers
 * are classified. The tests work on bare objects and free functions, with no engine running; named
 * recording components stand in for real ones.
 */
#include "objects/GameObject.h"

#include <gtest/gtest.h>

#include <utility>

#include "ObjectsTestWorld.h"
#include "objects/ObjectClasses.h"

using objects_test::RecordingComponent;

TEST(GameObjectTest, ComponentsAreKeptInTypeOrderAndFoundByType) {
  GameObject object;
  object.AddComponent(3, new RecordingComponent("Model"));
  object.AddComponent(2, new RecordingComponent("Body"));
  object.AddComponent(4, new RecordingComponent("PlayerController"));
  ASSERT_EQ(object.components.size(), 3u);
  EXPECT_EQ(object.components[0]->GetName(), "Body");
  EXPECT_EQ(object.components[1]->GetName(), "Model");
  EXPECT_EQ(object.components[2]->GetName(), "PlayerController");
  EXPECT_EQ(object.GetComponent(5), nullptr);
  EXPECT_EQ(object.GetComponent(4), object.components[2]);

  // The gap lies inside the stored types here: with 2 and 4 attached, a search for 3 must give
  // null and not the neighbour at the place where 3 would go.
  GameObject sparse;
  sparse.AddComponent(4, new RecordingComponent("PlayerController"));
  sparse.AddComponent(2, new RecordingComponent("Body"));
  EXPECT_EQ(sparse.GetComponent(3), nullptr);
}

TEST(GameObjectTest, ASecondComponentOfATypeIsNotAttached) {
  GameObject object;
  auto* first = new RecordingComponent("Body");
  // The refused component stays with the caller, so it can live on the stack.
  RecordingComponent second("Body");
  EXPECT_TRUE(object.AddComponent(2, first));
  EXPECT_FALSE(object.AddComponent(2, &second));
  ASSERT_EQ(object.components.size(), 1u);
  EXPECT_EQ(object.components[0], first);
}

TEST(GameObjectTest, SetFrameToAnObjectWithoutAModelComesBackUnchanged) {
  GameObject object;
  object.AddComponent(2, new RecordingComponent("Body"));
  SetFrame message(4);
  EXPECT_EQ(object.SendToComponent("Model", &message), &message);
  EXPECT_EQ(message.frame, 4);
}

TEST(GameObjectTest, CharactersAreKnownByTypeAndCollideWithANarrowBox) {
  const struct {
    std::int32_t type;
    bool character;
    Vec3 box;
  } cases[] = {
      {OBJECT_MONKEY, true, {0.75f, 3.0f, 0.0f}},   {OBJECT_ROOSTER, true, {0.75f, 3.0f, 0.0f}},
      {OBJECT_TIGER, true, {0.75f, 3.0f, 0.0f}},    {OBJECT_SHEEP, true, {0.75f, 3.0f, 0.0f}},
      {OBJECT_PLATFORM, false, {2.0f, 3.0f, 1.0f}}, {OBJECT_PROJECTILE, false, {2.0f, 3.0f, 1.0f}},
      {2, false, {2.0f, 3.0f, 1.0f}},
  };
  // From a box of 2 by 3 by 1, the four characters get 0.75 by 3 by 0; other types keep the box
  // unchanged.
  for (const auto& c : cases) {
    EXPECT_EQ(IsCharacterType(c.type), c.character) << c.type;
    EXPECT_EQ(CollisionBoxSize(c.type, Vec3{2.0f, 3.0f, 1.0f}), c.box) << c.type;
  }
}

TEST(GameObjectTest, EvenNumbersArePlayerOneAndOddOnesPlayerTwo) {
  // Negative numbers pin the parity rule: in C++ -1 % 2 is -1, so testing the remainder against 1
  // would put -1 on the wrong side.
  const std::pair<std::int32_t, int> cases[] = {{0, 0}, {1, 1}, {2, 0}, {7, 1}, {-1, 1}, {-2, 0}};
  for (const auto& [number, side] : cases) EXPECT_EQ(PlayerSide(number), side) << number;
  Player player;
  player.playerIndex = 5;
  EXPECT_EQ(PlayerSide(player), 1);
}
