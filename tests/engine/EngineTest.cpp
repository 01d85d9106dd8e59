/*
 * Checks how the engine delivers messages, names its profiler rows, measures its time step and
 * ends its loop, and how NowNs converts clock counts. Probe systems write the messages they get to
 * a shared journal and keep the steps they are given, and their onUpdate hook lets a test act in
 * the middle of a frame. The fixture installs a stepped clock so that the timing is repeatable.
 * Systems are added first, then initialised, and only then are frames run.
 */
#include "engine/Engine.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/System.h"

namespace {

/// Who received which message, across all probes of one test.
using Journal = std::vector<std::pair<std::string, int>>;

// A recording system. Delivery goes by its name while the journal shows its tag, so two probes can
// share a name and still be told apart.
class Probe : public System {
 public:
  Probe(std::string name_, std::string tag_, Journal* journal_)
      : name(std::move(name_)), tag(std::move(tag_)), journal(journal_) {}
  Message* HandleMessage(Message* message) override {
    journal->push_back({tag, message->id});
    // The cast relies on this id being sent as a SendInt, as the tests here do. Adding one makes
    // the value count the systems that were reached.
    if (message->id == MSG_GET_MENU_SCREEN) static_cast<SendInt*>(message)->value += 1;
    return message;
  }
  void Update(float dt) override {
    // The step is stored before the hook runs, so a hook that reads steps.size() already counts
    // the current frame.
    steps.push_back(dt);
    if (onUpdate) onUpdate();
  }
  std::string GetName() override { return name; }

  std::string name;
  std::string tag;
  Journal* journal;
  std::vector<float> steps;
  std::function<void()> onUpdate;
};

/// A stepped clock installed for one test.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { SetClock(&clock); }
  // The installed clock is a member of the fixture, so it is taken out before that member is
  // destroyed.
  void TearDown() override { SetClock(nullptr); }

  Probe* Add(const std::string& name, const std::string& tag) {
    auto* probe = new Probe(name, tag, &journal);
    engine.AddSystem(probe);
    return probe;
  }

  SteppedClock clock;
  Engine engine;
  Journal journal;
};

TEST_F(EngineTest, NamedDeliveryReachesEverySystemOfThatNameInOrder) {
  Add("Graphics", "first graphics");
  Add("Physics", "physics");
  Add("Graphics", "second graphics");
  SendInt message(MSG_GET_MENU_SCREEN, 10);
  Message* returned = engine.SendToSystem("Graphics", &message);
  EXPECT_EQ(returned, &message);
  // Both Graphics probes add one to the same message, so 10 becomes 12.
  EXPECT_EQ(message.value, 12);
  EXPECT_EQ(journal, (Journal{{"first graphics", MSG_GET_MENU_SCREEN},
                              {"second graphics", MSG_GET_MENU_SCREEN}}));
}

TEST_F(EngineTest, NamedDeliveryComparesNamesExactly) {
  Add("Graphics", "graphics");
  // A difference in case, a trailing space or a mere prefix is no match. With no receiver, the
  // same message comes back with its value still 7.
  for (const char* target : {"graphics", "Graphics ", "Graph", ""}) {
    SendInt message(MSG_GET_MENU_SCREEN, 7);
    EXPECT_EQ(engine.SendToSystem(target, &message), &message);
    EXPECT_EQ(message.value, 7) << target;
  }
  EXPECT_TRUE(journal.empty());
}

TEST_F(EngineTest, BroadcastReachesEverySystemInRegistrationOrder) {
  Add("Windows", "w");
  Add("Factory", "f");
  Add("Graphics", "g");
  Message message(MSG_RESUME);
  engine.Broadcast(&message);
  EXPECT_EQ(journal, (Journal{{"w", MSG_RESUME}, {"f", MSG_RESUME}, {"g", MSG_RESUME}}));
}

TEST_F(EngineTest, NestedDeliveryRunsInsideTheSendersCall) {
  Probe* outer = Add("Outer", "outer");
  Add("Inner", "inner");
  outer->onUpdate = [&] {
    Message inner(MSG_RESUME);
    engine.SendToSystem("Inner", &inner);
    // Written after the send returns. If messages were queued instead of delivered at once, this
    // entry would come before the inner one.
    journal.push_back({"after send", 0});
  };
  engine.InitializeAllSystems();
  engine.RunFrame();
  // The RequestHDC of initialise-all comes first; "Graphics" is nobody here.
  EXPECT_EQ(journal, (Journal{{"inner", MSG_RESUME}, {"after send", 0}}));
}

TEST_F(EngineTest, ProfilerRowsNameEverySystemInOrder) {
  for (const char* name : {"Windows", "Factory", "GameObjectManager", "Physics", "Graphics",
                           "BuffGenerator", "GameStateManager", "Sound", "ImGui"}) {
    Add(name, name);
  }
  engine.InitializeAllSystems();
  std::vector<std::string> labels;
  for (const ProfilerEntry& entry : engine.timings.profiler) labels.push_back(entry.label);
  EXPECT_EQ(labels, (std::vector<std::string>{": Windows", ": Factory", ": GameObjectManager",
                                               ": Physics", ": Graphics", ": BuffGenerator",
                                               ": GameStateManager", ": Sound", ": ImGui"}));
}

TEST_F(EngineTest, TimeStepIsZeroThenTheClampThenTheMeasuredRate) {
  Probe* probe = Add("Windows", "w");
  engine.InitializeAllSystems();
  // Initialising sets the global step to the clamp, although the first frame is then given 0.
  EXPECT_FLOAT_EQ(gDeltaTime, 0.0167f);
  for (int i = 0; i < 40; ++i) engine.RunFrame();

  ASSERT_EQ(probe->steps.size(), 40u);
  EXPECT_EQ(probe->steps[0], 0.0f);
  EXPECT_EQ(probe->steps[1], 0.0167f);
  // The first sample needs more than 250 ms: 16 frames of a sixtieth of a second.
  std::size_t firstSampled = 0;
  // A sixtieth of a second is about 0.01667, just below the clamp of 0.0167, so a measured step
  // can be told from a clamped one by a plain comparison.
  for (std::size_t i = 1; i < probe->steps.size(); ++i) {
    if (probe->steps[i] != 0.0167f) {
      firstSampled = i;
      break;
    }
  }
  ASSERT_GT(firstSampled, 1u);
  EXPECT_GT(engine.fps, 0.0f);
  for (std::size_t i = firstSampled; i < probe->steps.size(); ++i) {
    EXPECT_LE(probe->steps[i], 0.0167f);
    EXPECT_NEAR(probe->steps[i], 1.0f / 60.0f, 0.0005f);
  }
  EXPECT_EQ(gDeltaTime, engine.dt);
}

TEST_F(EngineTest, SlowFramesStillGetTheClampedStep) {
  Probe* probe = Add("Windows", "w");
  // Every frame takes at least 33.3 ms, and its measured step of about 0.033 is cut to 0.0167. The
  // game then advances only about half a second in each real second instead of taking larger
  // steps.
  probe->onUpdate = [&] { clock.Advance(1000000000ull / 30); };  // 30 frames per second
  engine.InitializeAllSystems();
  for (int i = 0; i < 30; ++i) engine.RunFrame();
  EXPECT_NEAR(engine.fps, 30.0f, 1.0f);
  for (std::size_t i = 1; i < probe->steps.size(); ++i) EXPECT_EQ(probe->steps[i], 0.0167f);
}

TEST_F(EngineTest, TheFrameRateIsMeasuredAcrossTheMillisecondWrap) {
  // The millisecond count of the counter leaves the 32-bit range after 24.8 days of uptime and
  // comes back after 49.7: the rate is sampled right on either side and across the turn.
  const std::uint64_t kMs = 1000000ull;
  // Sixty frames take about one second, so the runs that start 300 ms before 2^31 and 2^32 cross
  // the turn after about 18 frames, while the middle one starts well past 2^31.
  for (std::uint64_t startMs : {(1ull << 31) - 300, (1ull << 31) + 5000, (1ull << 32) - 300}) {
    clock.ticks = startMs * kMs;
    // Each pass adds another probe to the same engine and initialises again; only the newest
    // probe's steps are checked.
    Probe* probe = Add("Windows", "w");
    engine.InitializeAllSystems();
    for (int i = 0; i < 60; ++i) engine.RunFrame();
    EXPECT_NEAR(engine.fps, 60.0f, 1.0f) << startMs;
    EXPECT_NEAR(probe->steps.back(), 1.0f / 60.0f, 0.0005f) << startMs;
  }
}

TEST_F(EngineTest, LoopEndsAtTheEndOfTheFrameThatClearedRunning) {
  Probe* first = Add("Windows", "w");
  Probe* second = Add("ImGui", "i");
  first->onUpdate = [&] {
    // The third frame clears the flag from within the first system's update, and the second system
    // still gets its third step, because the flag ends the loop only between frames.
    if (first->steps.size() == 3) engine.running = false;
  };
  engine.InitializeAllSystems();
  engine.GameLoop();
  EXPECT_EQ(first->steps.size(), 3u);
  EXPECT_EQ(second->steps.size(), 3u);
  engine.GameLoop();  // returns at once while running is false
  EXPECT_EQ(first->steps.size(), 3u);
}

// Its counter moves only when a test sets it, so the result of NowNs depends on nothing but the
// chosen counter and frequency.
class CountingClock : public Clock {
 public:
  std::uint64_t Counter() override { return counter; }
  std::uint64_t Frequency() override { return frequency; }
  void SleepNs(std::uint64_t) override {}
  std::uint64_t counter = 0;
  std::uint64_t frequency = 1;
};

TEST(NowNs, SplitsSecondsAndRemainderSoTheProductCannotOverflow) {
  CountingClock clock;
  SetClock(&clock);
  struct Case {
    std::uint64_t counter;
    std::uint64_t frequency;
    std::uint64_t ns;
  };
  // In the second case, 10000001 ticks at 10 MHz are one whole second and one tick of 100 ns,
  // giving 1000000100. One tick of three per second is 333333333.3 ns, which is rounded down.
  const Case cases[] = {
      {0, 10000000, 0},
      {10000001, 10000000, 1000000100},
      // A machine up for about 58 years at 10 MHz: counter x 10^9 would overflow 64 bits.
      {18446744073709ull, 10000000, 1844674407370900ull},
      {3, 3, 1000000000},
      {1, 3, 333333333},
  };
  for (const Case& c : cases) {
    clock.counter = c.counter;
    clock.frequency = c.frequency;
    EXPECT_EQ(NowNs(), c.ns) << c.counter << " / " << c.frequency;
  }
  // The clock is a local variable, so it must be taken out before the function returns.
  SetClock(nullptr);
}

}  // namespace
