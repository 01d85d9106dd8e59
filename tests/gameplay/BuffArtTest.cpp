/*
 * Checks that RenameBuffArt replaces the kind in a file name with the kind of the given number,
 * keeping folder and extension, and returns an empty string where it has no new name to give.
 */
#include "gameplay/BuffArt.h"

#include <gtest/gtest.h>

namespace {

TEST(BuffArt, TheArtOfTheNewKindIsFoundByName) {
  struct Case {
    const char* path;
    std::int32_t to;
    const char* expected;
  };
  // The numbers are 8 for Speed, 9 for ScaleUp and 10 for ScaleDown; 12 has no art. Asking for the
  // kind already shown returns the same path.
  const Case cases[] = {
      {"Source Files/Assets/Textures/Buffs/Speed.png", 9, "Source Files/Assets/Textures/Buffs/ScaleUp.png"},
      {"Source Files/Assets/Textures/Buffs/ScaleUp.png", 10, "Source Files/Assets/Textures/Buffs/ScaleDown.png"},
      {"Source Files/Assets/Animations/ScaleDown.txt", 8, "Source Files/Assets/Animations/Speed.txt"},
      {"Source Files/Assets/Animations/Speed.txt", 8, "Source Files/Assets/Animations/Speed.txt"},
      // Only the file's own name counts; art that names no kind stays as it is.
      {"Speed/Buffs/Generic.png", 9, ""},
      {"Source Files/Assets/Textures/Buffs/Star.png", 9, ""},
      {"Source Files/Assets/Textures/Buffs/Speed.png", 12, ""},
      {"", 8, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RenameBuffArt(c.path, c.to), c.expected) << c.path << " -> " << c.to;
  }
}

}  // namespace
