// The graphics system's messages and frame rules, on a graphics system that could make no GL
// context: it must keep running, and everything but the pixels behaves as in the game.
#include "graphics/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GraphicsWorld.h"
#include "objects/ObjectClasses.h"

namespace {

// The tests count on this pair giving a model three frames, so the valid frame numbers are 0 to 2.
const char* const kSheet = "Source Files/Assets/Textures/Test/TestSheet3.png";
const char* const kSheetFrames = "Source Files/Assets/Animations/TestSheet3.txt";

class GraphicsTest : public testing::Test {
 protected:
  GraphicsWorld world;
  Graphics& graphics = *world.graphics;

  // Calls the handler directly instead of going through the engine, and passes the caller's own
  // message, so a test can read the reply fields from that object afterwards.
  Message* Send(Message& message) { return graphics.HandleMessage(&message); }
};

TEST_F(GraphicsTest, WithoutAContextItStillAnswersAndRuns) {
  EXPECT_FALSE(graphics.HasContext());
  EXPECT_EQ(graphics.GetName(), "Graphics");
  RequestHDC hdc;
  Send(hdc);
  EXPECT_EQ(hdc.deviceContext, &graphics.deviceContext);
  GetCamera camera;
  Send(camera);
  EXPECT_EQ(camera.camera, &graphics.camera);
  for (int i = 0; i < 3; ++i) world.Frame();
}

// Uses no fixture, because GraphicsWorld would build and initialize its graphics system before the
// output capture starts and the start-up lines would be missed.
TEST(GraphicsStartUp, SaysWhyThereIsNoContext) {
  gMessageBoxesEnabled = false;
  testing::internal::CaptureStdout();
  {
    // The inner scope ends the engine before the captured text is fetched, so whatever is printed
    // up to and during its destruction is still part of the capture.
    Engine engine;
    auto* graphics = new Graphics();
    engine.AddSystem(graphics);
    graphics->Initialize();
    graphics->Update(0.0167f);
  }
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Creating Graphics"), std::string::npos);
  EXPECT_NE(out.find("Can't find an appropriate pixel format"), std::string::npos) << out;
  EXPECT_NE(out.find("Initialize Graphics"), std::string::npos);
  EXPECT_NE(out.find("INITIALIZE PARTICLESYSTEM"), std::string::npos);
}

// The reply is a pointer to a model that also sits in the system's own list, so the caller must
// not delete it. New models go to the back of the list, and one requested without a frames file
// gets the name "No Animation" instead of an empty one.
TEST_F(GraphicsTest, CreateModelRepliesWithAnOwnedSprite) {
  CreateModelMessage create(kSheet, "JLoop", kSheetFrames, 7);
  Send(create);
  ASSERT_NE(create.model, nullptr);
  EXPECT_EQ(create.model->texturePath, kSheet);
  EXPECT_EQ(create.model->animationName, kSheetFrames);
  EXPECT_EQ(create.model->name, "JLoop");
  EXPECT_EQ(create.model->zOrder, 7);
  EXPECT_EQ(create.model->frames.size(), 3u);
  CreateModelMessage plain(kSheet, "Tile");
  Send(plain);
  EXPECT_EQ(plain.model->animationName, "No Animation");
  ASSERT_EQ(graphics.models.size(), 2u);
  EXPECT_EQ(graphics.models.back(), plain.model);
}

TEST_F(GraphicsTest, RemoveModelDeletesTheOneWithThatIdKeepingTheOrder) {
  Model* a = graphics.CreateModel(kSheet, "A", nullptr, 0);
  Model* b = graphics.CreateModel(kSheet, "B", nullptr, 0);
  Model* c = graphics.CreateModel(kSheet, "C", nullptr, 0);
  // Ids count up from one counter and c was made last, so an id 1000 higher belongs to no model,
  // and the removal must leave all three in place.
  SendInt unknown(MSG_REMOVE_MODEL, c->id + 1000);
  Send(unknown);
  EXPECT_EQ(graphics.models.size(), 3u);
  SendInt remove(MSG_REMOVE_MODEL, b->id);
  Send(remove);
  ASSERT_EQ(graphics.models.size(), 2u);
  EXPECT_EQ(graphics.models[0], a);
  EXPECT_EQ(graphics.models[1], c);
  Message all(MSG_DESTROY_ALL);
  Send(all);
  EXPECT_TRUE(graphics.models.empty());
}

// The object outlives its model here. The component's model pointer has to be null after the
// destroy, or the next frame's component update would follow a dangling pointer.
TEST_F(GraphicsTest, DestroyingAModelFirstLeavesItsComponentWithout) {
  GameObject* object = world.Sprite("Tile");
  Message all(MSG_DESTROY_ALL);
  Send(all);
  EXPECT_EQ(GraphicsWorld::ModelOf(object), nullptr);
  world.Frame();  // the component's update finds no model and does nothing
}

TEST_F(GraphicsTest, TheFrameSortsByZOrder) {
  // The models are created out of order, and it is the frame that sorts them: 5, -2, 9, 0, 3
  // becomes -2, 0, 3, 5, 9.
  for (int z : {5, -2, 9, 0, 3}) graphics.CreateModel(kSheet, "Tile", nullptr, z);
  world.Frame();
  EXPECT_TRUE(std::is_sorted(graphics.models.begin(), graphics.models.end(),
                             [](const Model* a, const Model* b) { return a->zOrder < b->zOrder; }));
  EXPECT_EQ(graphics.models.front()->zOrder, -2);
}

TEST_F(GraphicsTest, BoomStartsTheOneShotOfEveryModelOfThatName) {
  Model* a = graphics.CreateModel(kSheet, "SpikeA", kSheetFrames, 0);
  Model* b = graphics.CreateModel(kSheet, "SpikeA", kSheetFrames, 0);
  Model* other = graphics.CreateModel(kSheet, "SpikeB", kSheetFrames, 0);
  // The message carries only a name, so both models called SpikeA start their one-shot while
  // SpikeB is left alone.
  SendBoom boom("SpikeA");
  Send(boom);
  EXPECT_TRUE(a->playOnce);
  EXPECT_TRUE(b->playOnce);
  EXPECT_FALSE(other->playOnce);
}

// The message's player is 0 or 1, while a bar's own player number is matched by parity: 2 is even
// and answers to 0, 1 is odd and answers to 1. A message for player 3 reaches neither bar,
// although 3 is odd.
TEST_F(GraphicsTest, TheProjectileBarTakesFramesBelowFourForItsPlayer) {
  ProjBar* mine = world.Sprite<ProjBar>("ProBar", {}, 0, kSheet, kSheetFrames);
  ProjBar* theirs = world.Sprite<ProjBar>("ProBar", {}, 0, kSheet, kSheetFrames);
  mine->player = 2;  // even: player 1
  theirs->player = 1;
  const struct {
    std::int32_t player;
    std::int32_t frame;
    unsigned int mine;
    unsigned int theirs;
  } cases[] = {
      {0, 2, 2, 0}, {1, 1, 2, 1}, {0, 4, 2, 1}, {1, -1, 2, 1}, {0, 0, 0, 1}, {3, 2, 0, 1},
  };
  for (const auto& c : cases) {
    LowerBar lower(MSG_LOWER_PROJ_BAR, false, c.player, c.frame);
    Send(lower);
    EXPECT_EQ(GraphicsWorld::ModelOf(mine)->currentFrame, c.mine) << c.player << " " << c.frame;
    EXPECT_EQ(GraphicsWorld::ModelOf(theirs)->currentFrame, c.theirs)
        << c.player << " " << c.frame;
  }
}

// Bars pair with players by parity too: index 4 is even and goes with bar player 0, index 7 is odd
// and goes with bar player 1. An HP bar sits 1 above its player, so -2 gives -1 and 5 gives 6,
// while the projectile bar sits 1.1 above, giving 6.1.
TEST_F(GraphicsTest, BarsFollowTheirPlayers) {
  Player* one = world.Sprite<Player>("Rooster", {3, -2, 0}, 1);
  Player* two = world.Sprite<Player>("Monkey", {-4, 5, 0}, 1);
  one->isPlayer = two->isPlayer = true;
  one->playerIndex = 4;
  two->playerIndex = 7;
  HP* hp1 = world.Sprite<HP>("HP", {-8, 8, 0}, 5);
  HP* hp2 = world.Sprite<HP>("HP", {-8, 8, 0}, 5);
  ProjBar* bar2 = world.Sprite<ProjBar>("ProBar", {-8, 8, 0}, 5);
  hp1->player = 0;
  hp2->player = 1;
  bar2->player = 1;
  world.Frame();
  const float* t1 = GraphicsWorld::ModelOf(hp1)->transform.m;
  const float* t2 = GraphicsWorld::ModelOf(hp2)->transform.m;
  // Elements 6 and 7 of the column-major matrix are the x and y translation. The pointer stays
  // good across frames, because sorting moves the model pointers in the list and not the models
  // themselves.
  const float* tb = GraphicsWorld::ModelOf(bar2)->transform.m;
  EXPECT_FLOAT_EQ(t1[6], 3.0f);
  EXPECT_FLOAT_EQ(t1[7], -1.0f);
  EXPECT_FLOAT_EQ(t2[6], -4.0f);
  EXPECT_FLOAT_EQ(t2[7], 6.0f);
  EXPECT_FLOAT_EQ(tb[6], -4.0f);
  EXPECT_FLOAT_EQ(tb[7], 6.1f);
  two->position = {1, 1, 0};
  world.Frame();
  EXPECT_FLOAT_EQ(tb[6], 1.0f);
  EXPECT_FLOAT_EQ(tb[7], 2.1f);
}

// With no player in the world to follow, the bar is drawn at its own object's position.
TEST_F(GraphicsTest, ABarWithoutItsPlayerKeepsItsPlace) {
  HP* hp = world.Sprite<HP>("HP", {-8, 8, 0}, 5);
  hp->player = 1;
  world.Frame();
  EXPECT_FLOAT_EQ(GraphicsWorld::ModelOf(hp)->transform.m[6], -8.0f);
  EXPECT_FLOAT_EQ(GraphicsWorld::ModelOf(hp)->transform.m[7], 8.0f);
}

TEST_F(GraphicsTest, ABarForgetsAPlayerWhoseModelIsGone) {
  Player* one = world.Sprite<Player>("Rooster", {3, -2, 0}, 1);
  one->isPlayer = true;
  HP* hp = world.Sprite<HP>("HP", {-8, 8, 0}, 5);
  world.Frame();
  SendInt remove(MSG_REMOVE_MODEL, GraphicsWorld::ModelOf(one)->id);
  Send(remove);
  // The player object is still at x = 3, so a result of -8 after the next frame shows that the bar
  // used its own position and no longer followed the player.
  hp->position = {-8, 8, 0};
  world.Frame();  // would read the deleted player model if it were remembered
  EXPECT_FLOAT_EQ(GraphicsWorld::ModelOf(hp)->transform.m[6], -8.0f);
}

int Alive(const ParticleGenerator& g) {
  int n = 0;
  for (const Particle& p : g.particles) n += p.life > 0.0f ? 1 : 0;
  return n;
}

// A matching sprite emits two particles per frame. Proj_1_2 feeds the first generator and Proj_2_0
// the second; had Proj_1_3 counted, the first would hold four. At 1/60 second a frame the first
// pair is still alive after the pause, so one resumed frame makes four.
TEST_F(GraphicsTest, TrailsAreEmittedOnlyWhileNotPaused) {
  graphics.trailGenerator1.Reset();
  graphics.trailGenerator2.Reset();
  world.Sprite("Proj_1_2", {0, 0, 0});
  world.Sprite("Proj_2_0", {2, 0, 0});
  world.Sprite("Proj_1_3", {4, 0, 0});  // not a projectile name
  world.Frame();
  EXPECT_EQ(Alive(graphics.trailGenerator1), 2);
  EXPECT_EQ(Alive(graphics.trailGenerator2), 2);
  // This has to be a copy, since a reference would change along with the particle and the later
  // life comparison would prove nothing.
  const Particle first = graphics.trailGenerator1.particles[0];
  SendInt pause(MSG_SET_PAUSE, 1);
  Send(pause);
  for (int i = 0; i < 5; ++i) world.Frame();
  EXPECT_EQ(Alive(graphics.trailGenerator1), 2);
  EXPECT_FLOAT_EQ(graphics.trailGenerator1.particles[0].life, first.life) << "not aged";
  SendInt resume(MSG_SET_PAUSE, 0);
  Send(resume);
  world.Frame();
  EXPECT_EQ(Alive(graphics.trailGenerator1), 4);
  Message clear(MSG_CLEAR_EFFECTS);
  Send(clear);
  EXPECT_EQ(Alive(graphics.trailGenerator1), 0);
  EXPECT_EQ(Alive(graphics.trailGenerator2), 0);
}

TEST_F(GraphicsTest, ACaptionLastsUntilTheFreeRunningTimerWraps) {
  SendPos effect(MSG_SPAWN_EFFECT, 2, {1, 2, 3});
  Send(effect);
  EXPECT_EQ(graphics.captionKind, 2);
  EXPECT_FLOAT_EQ(graphics.captionPosition[1], 2.0f);
  int frames = 0;
  // The limit of 200 turns a caption that never clears into a failed check instead of an endless
  // loop.
  while (graphics.captionKind != 0 && frames < 200) {
    world.Frame();
    ++frames;
  }
  EXPECT_LE(frames, 62);  // shown in at most 61 frames, cleared at the start of the next
  // Arriving late in the timer's second, the next caption is up only briefly.
  for (int i = 0; i < 54; ++i) world.Frame();
  Send(effect);
  frames = 0;
  while (graphics.captionKind != 0 && frames < 200) {
    world.Frame();
    ++frames;
  }
  EXPECT_LE(frames, 8);
}

}  // namespace
