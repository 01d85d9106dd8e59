// The game on the null back end needs no display at all: a whole match runs with DISPLAY unset,
// keys pushed into SDL's queue move a character, and nothing is drawn.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/Engine.h"
#include "graphics/FrameCapture.h"
#include "integration/MatchSetup.h"
#include "support/GameHarness.h"

namespace {

/// Unsets an environment variable for the life of the object.
class UnsetVariable {
 public:
  explicit UnsetVariable(const char* name_) : name(name_) {
    const char* value = std::getenv(name);
    if (value) saved = value;
    hadValue = value != nullptr;
    unsetenv(name);
  }
  ~UnsetVariable() {
    if (hadValue) setenv(name, saved.c_str(), 1);
  }

 private:
  const char* name;
  std::string saved;
  bool hadValue = false;
};

TEST(HeadlessGame, AMatchRunsWithNoDisplaySet) {
  UnsetVariable display("DISPLAY");
  UnsetVariable wayland("WAYLAND_DISPLAY");
  testing::internal::CaptureStdout();
  GameHarness h{Backend::kNull};
  const std::string startUp = testing::internal::GetCapturedStdout();
  EXPECT_EQ(h.window(), nullptr);
  // No window is asked for, so no context is missed.
  EXPECT_EQ(startUp.find("pixel format"), std::string::npos) << startUp;

  match::StartMatch(h, 0, "Rooster", "Tiger");
  match::WaitForCountdown(h);
  Player* one = match::PlayerNumber(h, 0);
  ASSERT_NE(one, nullptr);
  const float startX = one->position.x;
  const std::uint64_t before = h.clock().ticks;
  h.PressKey('D');
  h.Step(30);
  h.ReleaseKey('D');
  h.Step();
  EXPECT_GT(one->position.x, startX + 0.5f) << "the key reached the game";
  // Every frame is one sixtieth of a second of game time, however fast it ran.
  EXPECT_EQ(h.clock().ticks - before, 31 * Engine::kFrameNs);
  EXPECT_TRUE(h.engine().running);
  EXPECT_TRUE(h.CaptureFrame().rgba.empty()) << "nothing is drawn";
}

}  // namespace
