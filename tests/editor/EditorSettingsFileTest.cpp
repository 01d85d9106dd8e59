/*
 * Runs small settings texts through KeptEditorSettings and checks both the text that survives and
 * the count of lines dropped.
 */
#include "editor/EditorSettingsFile.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(EditorSettingsFile, OnlyWindowPlacesReachImGui) {
  struct Case {
    const char* name;
    const char* text;
    const char* kept;
    // Counts lines, not sections: the table case loses its header and its column line, giving 2.
    // Blank lines and carriage returns vanish without being counted, so the first case expects 0.
    int skipped;
  };
  const Case cases[] = {
      {"what ImGui writes",
       "[Window][Entities]\nPos=10,20\nSize=300,400\nCollapsed=0\n\n[Window][Profiler]\r\n"
       "Pos=-5,7\r\n",
       "[Window][Entities]\nPos=10,20\nSize=300,400\nCollapsed=0\n[Window][Profiler]\nPos=-5,7\n",
       0},
      // A table's column count is what ImGui would allocate for: such sections never reach it.
      {"other sections",
       "[Table][0x00000001,2000000000]\nColumn 0 Width=5\n[Window][A]\nPos=1,2\n",
       "[Window][A]\nPos=1,2\n", 2},
      {"numbers that are not small whole numbers",
       "[Window][A]\nPos=99999999999,1\nSize=1,2x\nCollapsed=\nPos=3\nSize=4,5\n",
       "[Window][A]\nSize=4,5\n", 4},
      {"lines outside a section", "Pos=1,2\n[Window][]\nSize=1,1\n", "", 3},
      {"bytes of any kind", "\x01\x02\xff[\n\x03\n", "", 2},
  };
  for (const Case& c : cases) {
    // No case expects -1, so a call that never set the count would fail.
    int skipped = -1;
    EXPECT_EQ(KeptEditorSettings(c.text, skipped), c.kept) << c.name;
    EXPECT_EQ(skipped, c.skipped) << c.name;
  }
}

}  // namespace
