/*
 * Checks CheckLevelName, which accepts or refuses a level name and fills in a one-line reason when
 * it refuses.
 */
#include <gtest/gtest.h>

#include <string>

#include "editor/EditorPanels.h"

namespace {

TEST(LevelNames, OnlyNamesTheLevelFilesAcceptPass) {
  std::string reason;
  EXPECT_TRUE(CheckLevelName("My_Level-2", false, reason));
  EXPECT_TRUE(reason.empty());
  EXPECT_TRUE(CheckLevelName(std::string(31, 'a').c_str(), false, reason));
  // The length limit lies between the 31 characters accepted above and the 32 refused here.
  // Slashes and spaces are refused too, so a name cannot lead into another folder.
  for (const std::string& bad : {std::string(), std::string(32, 'a'), std::string("../x"),
                                 std::string("a/b"), std::string("a b")}) {
    EXPECT_FALSE(CheckLevelName(bad.c_str(), false, reason)) << bad;
    EXPECT_FALSE(reason.empty());
    EXPECT_EQ(reason.find('\n'), std::string::npos);
  }
  // With the flag set, a well-formed name is not enough: "NoSuchLevelHere" breaks no spelling rule
  // and is still refused.
  EXPECT_TRUE(CheckLevelName("Winterlevel", true, reason)) << reason;
  EXPECT_FALSE(CheckLevelName("NoSuchLevelHere", true, reason));
}

}  // namespace
