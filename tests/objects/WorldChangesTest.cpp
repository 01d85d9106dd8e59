/*
 * Exercises the queue that holds back changes to the world while something is still walking over
 * it. WorldWalk objects nest through a shared depth, DeferWorldChange either queues a callback and
 * returns true or returns false and leaves the work to the caller, and the queue runs when the
 * outermost walk is destroyed. The callbacks log words into a list, so the order they ran in can
 * be compared.
 */
#include "objects/WorldChanges.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"

namespace {
using Steps = std::vector<std::string>;

// The callback keeps a reference to steps but its own copy of what. The tests therefore declare
// steps before the walk, so that the list still exists when the walk's destructor runs the queue.
std::function<void()> Note(Steps& steps, const std::string& what) {
  return [&steps, what] { steps.push_back(what); };
}
}  // namespace

// A false result means the callback was neither run nor stored; the caller has to do the work
// itself.
TEST(WorldChangesTest, OutsideAWalkNothingWaits) {
  Engine engine;
  Steps steps;
  EXPECT_FALSE(DeferWorldChange(WorldChange::kReplaces, Note(steps, "load")));
  EXPECT_FALSE(DeferWorldChange(WorldChange::kFollows, Note(steps, "bind")));
  EXPECT_TRUE(steps.empty());
  EXPECT_FALSE(WorldChangePending());
}

TEST(WorldChangesTest, ChangesWaitForTheOutermostWalkAndRunInTheOrderAsked) {
  Engine engine;
  Steps steps;
  {
    WorldWalk walk;
    // Binding what is there is no change to wait for, until a load waits.
    EXPECT_FALSE(DeferWorldChange(WorldChange::kFollows, Note(steps, "bind early")));
    {
      // The end of this inner walk must not run the load, because the outer walk is still under
      // way.
      WorldWalk broadcast;
      EXPECT_TRUE(DeferWorldChange(WorldChange::kReplaces, Note(steps, "load")));
    }
    EXPECT_TRUE(steps.empty());
    EXPECT_TRUE(WorldChangePending());
    // A kFollows change is queued now because the load ahead of it is waiting. The same kind was
    // refused at the start of the walk, so "bind early" is absent from the expected steps.
    EXPECT_TRUE(DeferWorldChange(WorldChange::kFollows, Note(steps, "character")));
    EXPECT_TRUE(DeferWorldChange(WorldChange::kFollows, Note(steps, "bind")));
    steps.push_back("walk ends");
  }
  EXPECT_EQ(steps, (Steps{"walk ends", "load", "character", "bind"}));
  EXPECT_FALSE(WorldChangePending());
  EXPECT_EQ(CurrentWorldChanges().walkDepth, 0);
}

TEST(WorldChangesTest, WhatAChangeAsksForRunsAtOnce) {
  Engine engine;
  Steps steps;
  {
    // The queue runs with the walk already over, so the nested request returns false and the
    // callback logs "load" itself, between its own two steps.
    WorldWalk walk;
    DeferWorldChange(WorldChange::kReplaces, [&steps] {
      steps.push_back("restart");
      // The restart loads the level: no walk is under way any more.
      if (!DeferWorldChange(WorldChange::kReplaces, Note(steps, "load"))) steps.push_back("load");
      steps.push_back("restart done");
    });
  }
  EXPECT_EQ(steps, (Steps{"restart", "load", "restart done"}));
}
