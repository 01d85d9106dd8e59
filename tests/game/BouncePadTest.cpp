// The bounce pads inside the whole game: a landing on a pad is one bounce and one bounce message,
// wherever the pads and their platforms stand in the body list.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/System.h"
#include "integration/MatchSetup.h"
#include "objects/ObjectClasses.h"
#include "physics/Physics.h"
#include "platform/VirtualKeys.h"
#include "support/GameHarness.h"

namespace {

constexpr int kJumpingLevel = 1;

/// A second receiver named "Sound": counts the bounce messages of each player.
class BounceCounter : public System {
 public:
  Message* HandleMessage(Message* message) override {
    if (message && message->id == MSG_BOUNCE) ++bounces[0];
    if (message && message->id == MSG_BOUNCE_2) ++bounces[1];
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return "Sound"; }
  int bounces[2] = {0, 0};
};

enum class PadOrder { kAsInTheLevel, kPadsLast };

class BouncePadTest : public ::testing::TestWithParam<PadOrder> {
 protected:
  void SetUp() override {
    counter = new BounceCounter();
    h.engine().AddSystem(counter);
    match::StartMatch(h, kJumpingLevel, "Rooster", "Tiger");
    match::WaitForCountdown(h);
    one = match::BodyOf(match::PlayerNumber(h, 0));
    ASSERT_NE(one, nullptr);
    std::vector<Body*>& bodies = Physics::Instance->bodies;
    const auto isPad = [](Body* b) { return b->owner && b->owner->type == OBJECT_BOUNCE_PAD; };
    const auto isPlatform = [](Body* b) { return b->owner && b->owner->type == OBJECT_PLATFORM; };
    for (Body* b : bodies) {
      if (isPad(b)) pads.push_back(b);
    }
    ASSERT_EQ(pads.size(), 5u);
    const auto firstPad = std::find_if(bodies.begin(), bodies.end(), isPad);
    const auto firstPlatform = std::find_if(bodies.begin(), bodies.end(), isPlatform);
    ASSERT_LT(firstPad, firstPlatform) << "the level lists its pads before its platforms";
    if (GetParam() == PadOrder::kPadsLast) {
      std::stable_partition(bodies.begin(), bodies.end(), [&](Body* b) { return !isPad(b); });
    }
  }

  /// Steps frames, counting the bounces of player 1: frames on which the pad starts to throw it
  /// up (a push far beyond one frame of gravity), a push on the very next frame counting once.
  int CountBounces(int frames, float* peak) {
    int bounces = 0;
    for (int i = 0; i < frames; ++i) {
      h.Step();
      const bool pushed = one->velocity.y - before > 3.0f;
      if (pushed && !pushedLastFrame) ++bounces;
      pushedLastFrame = pushed;
      before = one->velocity.y;
      *peak = std::max(*peak, one->owner->position.y);
    }
    return bounces;
  }

  /// Puts player 1 at rest at that place; the bounce count starts afresh.
  void PlaceAtRest(const Vec3& at) {
    one->SetPosition(at);
    one->previousPosition = at;
    one->velocity = {};
    one->jumping = false;
    one->grounded = true;
    before = 0.0f;
    pushedLastFrame = false;
    counter->bounces[0] = 0;
  }

  GameHarness h{Backend::kNull};
  BounceCounter* counter = nullptr;
  Body* one = nullptr;
  std::vector<Body*> pads;
  float before = 0.0f;
  bool pushedLastFrame = false;
};

TEST_P(BouncePadTest, ACharacterStandingOnAnyPadBouncesWithOneMessagePerBounce) {
  for (Body* pad : pads) {
    const Vec3 at = pad->owner->position;
    const float padTop = pad->shape->GetBounds().max.y;
    const float halfHeight = (one->shape->GetBounds().max.y - one->shape->GetBounds().min.y) / 2;
    // Feet a little inside the pad, at rest, as a character standing on it.
    PlaceAtRest({at.x, padTop - 0.3f + halfHeight, 0.0f});
    float peak = one->position.y;
    const int bounces = CountBounces(240, &peak);
    SCOPED_TRACE("pad at " + std::to_string(at.x) + ", " + std::to_string(at.y));
    EXPECT_GE(bounces, 2) << "it keeps bouncing";
    EXPECT_EQ(counter->bounces[0], bounces) << "one message per bounce";
    EXPECT_GT(peak, padTop + halfHeight + 0.5f) << "thrown clear of the pad";
    EXPECT_EQ(counter->bounces[1], 0) << "player 2 stood still";
  }
}

TEST_P(BouncePadTest, WalkingOntoAPadOnAPlatformBounces) {
  // The home pad of player 1 sits on the left platform; walk onto it from the platform's right.
  Body* pad = pads.front();
  const float padX = pad->owner->position.x;
  const float halfHeight = (one->shape->GetBounds().max.y - one->shape->GetBounds().min.y) / 2;
  PlaceAtRest({padX + 2.5f, pad->shape->GetBounds().min.y + halfHeight, 0.0f});
  h.Step(30);
  const float ground = one->owner->position.y;
  EXPECT_EQ(counter->bounces[0], 0) << "beside the pad, nothing bounces";
  before = one->velocity.y;
  float peak = ground;
  h.PressKey('A');
  int bounces = 0;
  for (int i = 0; i < 120 && bounces == 0; ++i) bounces += CountBounces(1, &peak);
  h.ReleaseKey('A');
  bounces += CountBounces(60, &peak);
  EXPECT_GE(bounces, 1);
  EXPECT_EQ(counter->bounces[0], bounces);
  EXPECT_GT(peak, ground + 1.0f);
}

INSTANTIATE_TEST_SUITE_P(BodyOrders, BouncePadTest,
                         ::testing::Values(PadOrder::kAsInTheLevel, PadOrder::kPadsLast),
                         [](const ::testing::TestParamInfo<PadOrder>& info) {
                           return info.param == PadOrder::kAsInTheLevel ? "AsInTheLevel"
                                                                        : "PadsLast";
                         });

}  // namespace
