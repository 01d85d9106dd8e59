/*
 * Drives the power-up generator frame by frame and checks when it moves power-ups, redraws their
 * kinds and relocates the health pick-up. Tests that need objects add them first, then call
 * Initialize and step time with Run. The current pattern and the timers live outside the
 * generator, reached through CurrentBuffPatterns and CurrentBuffTimers, so the fixture resets them
 * around each test. Results are read from object positions and types, from that shared state and
 * from the text printed to standard output.
 */
#include "gameplay/BuffGenerator.h"

#include <gtest/gtest.h>

#include <set>

#include "GameplayWorld.h"
#include "data/BuffPatterns.h"

namespace {

TEST(BuffPatternChoice, NeverRepeatsAndStaysWithinOneToThree) {
  std::mt19937 random(12345);
  struct Case {
    int current;
    std::set<int> allowed;
  };
  const Case cases[] = {
      {1, {2, 3}}, {2, {1, 3}}, {3, {1, 2}}, {0, {1, 2, 3}}, {7, {1, 2, 3}}, {-4, {1, 2, 3}}};
  // Comparing whole sets checks both sides: no forbidden pattern turns up, and each allowed one
  // does, which 300 draws make practically certain. A current value outside 1 to 3, such as 7,
  // rules nothing out.
  for (const Case& c : cases) {
    std::set<int> seen;
    for (int draw = 0; draw < 300; ++draw) seen.insert(ChoosePattern(c.current, random));
    EXPECT_EQ(seen, c.allowed) << "current " << c.current;
  }
}

class BuffGeneratorTest : public ::testing::Test {
 protected:
  // The shared state outlives a test, so it is reset before the generator is created. Pattern 1
  // then counts as the current one, which the first draw must avoid.
  void SetUp() override {
    ResetBuffGeneratorState();
    CurrentBuffPatterns().current = 1;
    world.engine.AddSystem(generator = new BuffGenerator());
  }
  void TearDown() override { CurrentBuffPatterns().current = 0; }

  // All power-ups start as Speed at (7, 7, 0), so a later move or change of kind can be told from
  // the start.
  std::vector<GameObject*> AddBuffs(int n) {
    std::vector<GameObject*> buffs;
    for (int i = 0; i < n; ++i) {
      buffs.push_back(world.objects->Add<Buff>("BuffFactory", OBJECT_BUFF_SPEED, {7.0f, 7.0f, 0}));
    }
    return buffs;
  }

  void Run(float seconds) {
    // Adding 0.5 rounds to the nearest frame. With frames of 1/60 s, 9.9 s gives 594 frames even
    // if the float division lands just below that; plain truncation would then lose one.
    const int frames = static_cast<int>(seconds / kFrame + 0.5f);
    for (int i = 0; i < frames; ++i) generator->Update(kFrame);
  }

  GameplayWorld world;
  BuffGenerator* generator = nullptr;
};

// Pattern 2 has 8 points for 12 power-ups: numbers 0 to 7 take them in order, and 8 to 11 end at
// (-50, -50, 0).
TEST_F(BuffGeneratorTest, APatternWithFewerPointsLeavesTheRestParked) {
  std::vector<GameObject*> buffs = AddBuffs(12);
  generator->Initialize();
  generator->ClearBuffs();
  generator->ApplyPattern(2);
  EXPECT_EQ(CurrentBuffPatterns().current, 2);
  for (std::size_t i = 0; i < buffs.size(); ++i) {
    const Vec3 expected = i < 8 ? generator->patterns[2][i] : Vec3(-50.0f, -50.0f, 0.0f);
    EXPECT_EQ(buffs[i]->position, expected) << "power-up " << i;
  }
  EXPECT_EQ(generator->patterns[2][4], Vec3(0.0f, -1.0f, 0.0f));
}

TEST_F(BuffGeneratorTest, PatternsChangeEveryTenSecondsAndNeverRepeat) {
  std::vector<GameObject*> buffs = AddBuffs(11);
  generator->Initialize();
  Run(9.9f);
  EXPECT_EQ(buffs[0]->position, Vec3(7.0f, 7.0f, 0.0f)) << "the file's places hold at first";
  int previous = CurrentBuffPatterns().current;
  int changes = 0;
  ::testing::internal::CaptureStdout();
  // These 120 s follow the first 9.9 s, so the changes at 10, 20 and on to 120 s fall inside the
  // loop, 12 in total. A repeated pattern would be skipped as no change and leave the count short.
  for (int frame = 0; frame < 60 * 120; ++frame) {
    generator->Update(kFrame);
    if (CurrentBuffPatterns().current == previous) continue;
    ++changes;
    EXPECT_GE(CurrentBuffPatterns().current, 1);
    EXPECT_LE(CurrentBuffPatterns().current, 3);
    EXPECT_EQ(buffs[0]->position, generator->patterns[CurrentBuffPatterns().current][0]);
    previous = CurrentBuffPatterns().current;
  }
  EXPECT_EQ(changes, 12) << "one change per 10 s";
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Current BuffPattern : 1\n"), std::string::npos);
}

TEST_F(BuffGeneratorTest, KindsAreDrawnAnewEveryFiveSeconds) {
  std::vector<GameObject*> buffs = AddBuffs(30);
  generator->Initialize();
  Run(4.9f);
  std::set<int> kinds;
  for (GameObject* buff : buffs) kinds.insert(buff->type);
  EXPECT_EQ(kinds, std::set<int>{OBJECT_BUFF_SPEED}) << "not before 5 s";
  Run(0.2f);
  // The set still holds Speed from the first check, so this shows that 9 and 10 were drawn and
  // nothing outside the three kinds. Thirty power-ups make a missing kind very unlikely.
  for (GameObject* buff : buffs) kinds.insert(buff->type);
  EXPECT_EQ(kinds, (std::set<int>{8, 9, 10}));
}

TEST_F(BuffGeneratorTest, NSwitchesThePatternPeriod) {
  generator->Initialize();
  ::testing::internal::CaptureStdout();
  world.Press('N');
  generator->Update(kFrame);
  generator->Update(kFrame);
  EXPECT_FLOAT_EQ(CurrentBuffTimers().patternPeriod, 6.0f) << "held, it switches once";
  world.Release('N');
  // Released and pressed again with no update in between still counts as a new press, which
  // switches the period back from 6 to 10 s.
  world.Press('N');
  generator->Update(kFrame);
  world.Release('N');
  EXPECT_FLOAT_EQ(CurrentBuffTimers().patternPeriod, 10.0f);
  // The printed number is the period before the switch, hence 10 first and 6 second.
  EXPECT_EQ(::testing::internal::GetCapturedStdout(), "N is pressed: 10\nN is pressed: 6\n");
}

TEST_F(BuffGeneratorTest, PausedNothingMovesAndTheTimersStandStill) {
  std::vector<GameObject*> buffs = AddBuffs(3);
  generator->Initialize();
  SendInt pause(MSG_SET_PAUSE, 1);
  world.engine.Broadcast(&pause);
  // Thirty seconds would be enough for several pattern changes and kind draws. After the pause the
  // timer reads 1 s, not 31, so paused time is not caught up.
  Run(30.0f);
  EXPECT_EQ(generator->patternTimer, 0.0f);
  EXPECT_EQ(buffs[0]->position, Vec3(7.0f, 7.0f, 0.0f));
  EXPECT_EQ(buffs[0]->type, OBJECT_BUFF_SPEED);
  SendInt resume(MSG_SET_PAUSE, 0);
  world.engine.Broadcast(&resume);
  Run(1.0f);
  EXPECT_NEAR(generator->patternTimer, 1.0f, 0.01f);
}

TEST_F(BuffGeneratorTest, TheHealthPickupMovesOntoAPlatform) {
  // Platforms come before the pick-up in the walk, so it takes the spot chosen in the same move.
  std::vector<GameObject*> platforms;
  // The platforms stand on halves and quarters, which floats hold exactly, so the positions below
  // can be compared with ==. Platform 4 at (-5, -3), for instance, puts the pick-up at (-5, -2).
  for (int i = 0; i < 31; ++i) {
    platforms.push_back(world.objects->Add<LvlObject>("LvlObjFactory", OBJECT_PLATFORM,
                                                      {i * 0.5f - 7.0f, i * 0.25f - 4.0f, 0.0f}));
  }
  GameObject* pickup = world.objects->Add<Titles>("TilesFactory", OBJECT_HEALTH, {1, 1, 0});
  generator->Initialize();
  ::testing::internal::CaptureStdout();
  Run(9.9f);
  EXPECT_EQ(pickup->position, Vec3(1, 1, 0));
  Run(0.2f);
  const std::string out = ::testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("health buff reset\n"), std::string::npos);
  EXPECT_NE(out.find("Health Buff New Pos: "), std::string::npos);
  bool onPlatform = false;
  for (GameObject* platform : platforms) {
    onPlatform = onPlatform || (pickup->position.x == platform->position.x &&
                                pickup->position.y == platform->position.y + 1.0f);
  }
  EXPECT_TRUE(onPlatform);
  // The timer starts again with the move, so about 0.1 s after it the value is still small.
  EXPECT_LT(CurrentBuffTimers().healthTimer, 1.0f);
}

TEST_F(BuffGeneratorTest, AnEmptyWorldIsLeftAlone) {
  generator->Initialize();
  ::testing::internal::CaptureStdout();
  Run(25.0f);
  const std::string out = ::testing::internal::GetCapturedStdout();
  // The search is case-sensitive: it rules out the "Health Buff New Pos" line, while the
  // lower-case reset line may still be printed.
  EXPECT_EQ(out.find("Health"), std::string::npos);
  EXPECT_GE(CurrentBuffPatterns().current, 1);
}

}  // namespace
