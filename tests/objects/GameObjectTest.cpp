#include "objects/GameObject.h"

#include <gtest/gtest.h>

#include "ObjectsTestWorld.h"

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

  GameObject sparse;
  sparse.AddComponent(4, new RecordingComponent("PlayerController"));
  sparse.AddComponent(2, new RecordingComponent("Body"));
  EXPECT_EQ(sparse.GetComponent(3), nullptr);
}

TEST(GameObjectTest, ASecondComponentOfATypeIsNotAttached) {
  GameObject object;
  auto* first = new RecordingComponent("Body");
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
