/*
 * Checks the component that ties a game object to its sprite. A frame copies the object's
 * position, scale and rotation into the model's transform, moves weather sprites by name and
 * retires spikes whose burst has finished. Messages sent to the component act on its model, and
 * when the component goes away it has graphics delete that model.
 */
#include "graphics/ModelComponent.h"

#include <gtest/gtest.h>

#include "GraphicsWorld.h"
#include "objects/ObjectClasses.h"

namespace {

const char* const kSheet = "Source Files/Assets/Textures/Test/TestSheet3.png";
const char* const kSheetFrames = "Source Files/Assets/Animations/TestSheet3.txt";

class ModelComponentTest : public testing::Test {
 protected:
  GraphicsWorld world;
};

TEST_F(ModelComponentTest, ThePrototypeMakesComponentsBoundToTheirModel) {
  GameComponent* prototype = FindPrototype("Model");
  ASSERT_NE(prototype, nullptr);
  EXPECT_EQ(prototype->GetName(), "Model");
  GameObject* object = world.Sprite("Tile");
  auto* component = dynamic_cast<ModelComponent*>(object->GetComponent(COMPONENT_MODEL));
  ASSERT_NE(component, nullptr);
  EXPECT_EQ(component->owner, object);
  // The link runs both ways: the component points to its model and the model points back to the
  // component.
  EXPECT_EQ(component->model->component, component);
  EXPECT_EQ(component->type, COMPONENT_MODEL);
}

// At 90 degrees the scaled x axis points up, giving (0, 2), and the y axis points left, which puts
// -1 in element 3.
TEST_F(ModelComponentTest, TheTransformFollowsTheObject) {
  GameObject* object = world.Sprite("Tile", {3, 4, 0});
  object->scale = {2, 1, 1};
  object->rotation = 90;
  world.Frame();
  const float* t = GraphicsWorld::ModelOf(object)->transform.m;
  EXPECT_NEAR(t[0], 0.0f, 1e-6f);
  EXPECT_FLOAT_EQ(t[1], 2.0f);
  EXPECT_FLOAT_EQ(t[3], -1.0f);
  EXPECT_FLOAT_EQ(t[6], 3.0f);
  EXPECT_FLOAT_EQ(t[7], 4.0f);
}

// Clouds move +0.01 in x and jump to -25 once past 5. Snow1 falls 0.04 and Snow2 0.06; both wrap
// below -30, so -29.98 - 0.04 = -30.02 goes to 30, and -29.96 - 0.06 goes to 32. Rain does not
// move here.
TEST_F(ModelComponentTest, WeatherDriftsAFixedStepPerFrame) {
  const struct {
    const char* name;
    Vec3 start;
    Vec3 after;
  } cases[] = {
      {"Cloud", {1, 2, 0}, {1.01f, 2, 0}},
      {"Cloud", {5.0f, 2, 0}, {-25, 2, 0}},
      {"Snow1", {1, 2, 0}, {1, 1.96f, 0}},
      {"Snow1", {1, -29.98f, 0}, {1, 30, 0}},
      {"Snow2", {1, 2, 0}, {1, 1.94f, 0}},
      {"Snow2", {1, -29.96f, 0}, {1, 32, 0}},
      {"Rain", {1, 2, 0}, {1, 2, 0}},
  };
  for (const auto& c : cases) {
    GameObject* object = world.Sprite(c.name, c.start);
    object->GetComponent(COMPONENT_MODEL)->Update(0.5f);  // the step does not depend on dt
    EXPECT_NEAR(object->position.x, c.after.x, 1e-5f) << c.name;
    EXPECT_NEAR(object->position.y, c.after.y, 1e-5f) << c.name;
  }
}

TEST_F(ModelComponentTest, PauseTogglesWhateverItsValueAndSetFrameShowsAFrame) {
  GameObject* object = world.Sprite("JLoop", {}, 0, kSheet, kSheetFrames);
  Model* model = GraphicsWorld::ModelOf(object);
  // The value 0 still pauses and the 1 that follows resumes, because the component flips the flag
  // and ignores the number.
  SendInt pause(MSG_SET_PAUSE, 0);
  object->SendToComponent("Model", &pause);
  EXPECT_TRUE(model->animationPaused);
  pause.value = 1;
  object->SendToComponent("Model", &pause);
  EXPECT_FALSE(model->animationPaused);
  SetFrame frame(2);
  EXPECT_EQ(object->SendToComponent("Model", &frame), &frame);
  EXPECT_EQ(model->currentFrame, 2u);
}

TEST_F(ModelComponentTest, ASpikeHoldsItsFirstFrameAndLeavesAfterItsBurst) {
  auto* spike = world.Sprite<Spike>("SpikeLog", {2, 3, 0}, 0, kSheet, kSheetFrames);
  spike->type = 12;
  Model* model = GraphicsWorld::ModelOf(spike);
  // Frame 2 is forced first so that the return to 0 shows the component resetting an idle spike.
  model->SetFrame(2);
  world.Frame();
  EXPECT_EQ(model->currentFrame, 0u);
  SendBoom boom("SpikeLog");
  world.graphics->HandleMessage(&boom);
  // A quarter of a second makes each frame one animation step: two steps reach frame 2 and the
  // third ends the burst.
  gDeltaTime = 0.25f;
  for (int i = 0; i < 3; ++i) world.Frame();
  EXPECT_EQ(model->currentFrame, 2u);
  EXPECT_TRUE(model->playOnceDone);
  EXPECT_FLOAT_EQ(spike->position.y, 3.0f);
  world.Frame();  // the component sees the finished burst
  EXPECT_FALSE(model->playOnceDone);
  EXPECT_FLOAT_EQ(spike->position.y, -100.0f);
  gDeltaTime = 1.0f / 60.0f;
}

TEST_F(ModelComponentTest, OnDestroyAsksGraphicsToDeleteTheModel) {
  GameObject* object = world.Sprite("Tile");
  world.Sprite("Other");
  ASSERT_EQ(world.graphics->models.size(), 2u);
  object->GetComponent(COMPONENT_MODEL)->OnDestroy();
  ASSERT_EQ(world.graphics->models.size(), 1u);
  EXPECT_EQ(world.graphics->models[0]->name, "Other");
  // The destructor also asks for removal, so this shows that a second request after OnDestroy does
  // not take the other model.
  world.objects.erase(world.objects.begin());  // the destructor finds no model left to remove
  EXPECT_EQ(world.graphics->models.size(), 1u);
}

TEST_F(ModelComponentTest, TheDestructorAloneAlsoDeletesTheModel) {
  world.Sprite("Tile");
  world.objects.clear();
  EXPECT_TRUE(world.graphics->models.empty());
}

}  // namespace
