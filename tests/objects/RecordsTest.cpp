// The state the object and data layers keep between frames lives in records on the engine: a
// new engine starts each of them afresh, whatever the previous one left.
#include <gtest/gtest.h>

#include <memory>

#include "data/BuffPatterns.h"
#include "engine/Engine.h"
#include "objects/LevelTheme.h"
#include "objects/MatchEnd.h"

namespace {

TEST(RecordsTest, ANewEngineStartsOnAPlainLevelWithNoPatternAndTheMatchNotOver) {
  for (int run = 0; run < 2; ++run) {
    auto engine = std::make_unique<Engine>();
    EXPECT_FALSE(CurrentLevelTheme().underwater) << run;
    EXPECT_FALSE(CurrentLevelTheme().winter) << run;
    EXPECT_EQ(CurrentBuffPatterns().current, 0) << run;
    EXPECT_FALSE(CurrentMatchEnd().matchOver) << run;
    EXPECT_TRUE(CurrentMatchEnd().padCheckEnabled) << run;
    // The same record every time it is asked for, until the engine goes.
    CurrentLevelTheme().underwater = true;
    CurrentLevelTheme().winter = true;
    CurrentBuffPatterns().current = 3;
    CurrentMatchEnd().matchOver = true;
    CurrentMatchEnd().padCheckEnabled = false;
    EXPECT_TRUE(engine->records.Get<LevelTheme>().underwater);
    EXPECT_EQ(engine->records.Get<BuffPatterns>().current, 3);
    EXPECT_TRUE(engine->records.Get<MatchEnd>().matchOver);
    engine->records.ResetAll();
    EXPECT_FALSE(CurrentLevelTheme().underwater);
    EXPECT_EQ(CurrentBuffPatterns().current, 0);
    EXPECT_TRUE(CurrentMatchEnd().padCheckEnabled);
    CurrentLevelTheme().winter = true;
  }
}

}  // namespace
