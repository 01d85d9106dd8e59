// The settings record is written when it differs from what was kept: every field's change counts.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "data/Settings.h"

namespace {

// Each change is applied to a default record of its own, so a reported difference can come only
// from the one field that the lambda touched.
TEST(Settings, EveryFieldsChangeMakesTheRecordDiffer) {
  // Each lambda has to set a value other than the field's default, or the record stays equal and
  // the check fails. Nothing here ties the list to the fields of Settings, so a new field needs
  // its own line.
  const std::vector<std::function<void(Settings&)>> changes = {
      [](Settings& s) { s.soundOn = false; },
      [](Settings& s) { s.fullScreen = true; },
      [](Settings& s) { s.musicVolume = 3; },
      [](Settings& s) { s.effectsVolume = 4; },
      [](Settings& s) { s.roundsToWin = 5; },
      [](Settings& s) { s.bindings[0].keys[kActionJump] = 'G'; },
      [](Settings& s) { s.bindings[1].pad[kActionSpreadThrow] = kPadUnbound; },
      [](Settings& s) { s.lastAnimals[1] = 2; },
      [](Settings& s) { s.lastControls[0] = 3; },
      [](Settings& s) { s.lastLevel = 4; },
  };
  const Settings defaults;
  EXPECT_TRUE(defaults == Settings{});
  for (std::size_t k = 0; k < changes.size(); ++k) {
    Settings changed;
    changes[k](changed);
    EXPECT_TRUE(changed != defaults) << "change " << k;
  }
}

}  // namespace
