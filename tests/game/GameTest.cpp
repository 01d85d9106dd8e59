// The one start-up path: the systems in their fixed order on both back ends, the options taken
// as given, and a second start in the same process finding every factory and component again.
#include "game/Game.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "objects/ComponentRegistry.h"
#include "objects/GameObjectFactory.h"
#include "platform/MessageBox.h"

namespace {

// Compared as a whole with the engine's names, so a system added, dropped or moved fails the test,
// with a window or without.
const std::vector<std::string> kSystems = {"Windows",  "Factory",       "GameObjectManager",
                                           "Physics",  "Graphics",      "BuffGenerator",
                                           "GameStateManager", "Sound", "ImGui"};

GameOptions TestOptions(bool window, std::uint32_t seed) {
  GameOptions options;
  options.window = window;
  options.steppedClock = true;
  options.messageBoxes = false;
  options.audio = false;
  options.seed = seed;
  return options;
}

TEST(Game, StartsTheSystemsInOrderOnBothBackEndsAndStartsAgain) {
  // The order covers each change of back end: window to null, null to null with the same seed, and
  // null back to window.
  const struct {
    bool window;
    std::uint32_t seed;
  } cases[] = {{true, 7u}, {false, 11u}, {false, 11u}, {true, 5489u}};
  std::size_t factories = 0;
  std::size_t prototypes = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.window ? "window" : "null") + " seed " + std::to_string(c.seed));
    // The game lives for one pass only, so each start follows the destruction of the one before,
    // in the same process.
    Game game(TestOptions(c.window, c.seed));
    ASSERT_EQ(game.Start(), StartResult::kStarted);
    EXPECT_TRUE(game.ShowWindow());
    EXPECT_EQ(game.engine().systemNames, kSystems);
    EXPECT_EQ(game.engine().random.CurrentSeed(), c.seed);
    EXPECT_FALSE(gMessageBoxesEnabled);
    EXPECT_EQ(&CurrentClock(), &game.clock());

    // Each start registers again; nothing is added twice.
    if (factories == 0) {
      // The first pass records the counts and later passes must match them; registering twice
      // would give 24 factories in the second pass instead of 12.
      factories = FactoryRegistry().size();
      prototypes = ComponentPrototypes().size();
    }
    EXPECT_EQ(FactoryRegistry().size(), 12u);
    EXPECT_EQ(FactoryRegistry().size(), factories);
    EXPECT_EQ(ComponentPrototypes().size(), prototypes);

    const std::uint64_t before = game.clock().ticks;
    for (int i = 0; i < 5; ++i) game.engine().RunFrame();
    // Only the difference is checked, so ticks from before the loop don't matter; five frames must
    // add exactly five frame lengths.
    EXPECT_EQ(game.clock().ticks - before, 5 * Engine::kFrameNs);
    game.Stop();
  }
  // Checked after the last game is gone: the current clock must be the system clock again, not one
  // owned by a destroyed game.
  EXPECT_NE(dynamic_cast<SystemClock*>(&CurrentClock()), nullptr) << "the stepped clock went";
  // This flag is global and outlives the game that cleared it, so it is set back for the tests
  // that follow.
  gMessageBoxesEnabled = true;
}

TEST(Game, SettingsTextReplacesTheFileAndAWindowlessGameAnswersTheSizeFromIt) {
  GameOptions options = TestOptions(false, 1u);
  options.windowsJson = R"({"Width": 640, "Height": 360, "Windows Title": "t", "Screen Mode": 0})";
  Game game(options);
  ASSERT_EQ(game.Start(), StartResult::kStarted);
  // The message starts with zeros, so 640 and 360 can only come from the answer, which has no
  // window to measure.
  SendVec2Bool size(MSG_GET_WINDOW_SIZE, 0.0f, 0.0f, false);
  game.engine().SendToSystem("Windows", &size);
  EXPECT_EQ(size.x, 640.0f);
  EXPECT_EQ(size.y, 360.0f);
  GetWindowsHandle handle;
  game.engine().SendToSystem("Windows", &handle);
  EXPECT_EQ(handle.hwnd, nullptr);
  game.Stop();
  gMessageBoxesEnabled = true;
}

}  // namespace
