// The level select grid of the game state manager with stand-in buttons: keys and sticks move
// the selection (a diagonal push does not), and the release of a press starts the chosen level.
#include <gtest/gtest.h>

#include "GameStateWorld.h"

namespace {

constexpr float kStep = 0.125f;

class LevelSelect : public testing::Test {
 protected:
  void SetUp() override {
    world.states->state = STATE_LEVEL_SELECT;
    // Registered as the buttons do: row 0 levels 1 and 2, row 1 levels 3 and 4.
    for (int level = 0; level < 4; ++level) {
      buttons[level] = world.Item(MSG_REGISTER_LEVEL_BUTTON, "Level" + std::to_string(level + 1),
                                  level / 2);
    }
  }

  void OpenGates() {
    CurrentGameFlags().navLatch = false;
    CurrentGameFlags().confirmLatch = false;
    CurrentGameFlags().navTimer = 0.0f;
    CurrentGameFlags().confirmTimer = 0.0f;
  }

  /// The stick of pad 1 at (x, y) in -1 ... 1.
  void Stick(float x, float y) {
    world.input->pads[0].state.Gamepad.sThumbLX = static_cast<std::int16_t>(x * 32767.0f);
    world.input->pads[0].state.Gamepad.sThumbLY = static_cast<std::int16_t>(y * 32767.0f);
  }

  GameStateWorld world;
  FrameRecorder* buttons[4] = {};
};

TEST_F(LevelSelect, KeysMoveOverTheGridWithWrapAround) {
  world.Update(kStep);
  EXPECT_EQ(world.Last(buttons[0]), 1);
  const struct {
    int key;
    int row;
    int column;
  } moves[] = {{'D', 0, 1}, {VK_RIGHT, 0, 0}, {'S', 1, 0}, {VK_DOWN, 0, 0}, {VK_UP, 1, 0},
               {'A', 1, 1}, {'W', 0, 1}, {VK_LEFT, 0, 0}};
  for (const auto& move : moves) {
    OpenGates();
    world.Press(static_cast<std::uint8_t>(move.key));
    world.Update(kStep);
    world.Release(static_cast<std::uint8_t>(move.key));
    EXPECT_EQ(world.states->gridRow, move.row) << move.key;
    EXPECT_EQ(world.states->gridColumn, move.column) << move.key;
    EXPECT_EQ(world.Last(buttons[move.row * 2 + move.column]), 1) << move.key;
  }
}

TEST_F(LevelSelect, AStickMovesOnlyWhenPushedAlongAnAxis) {
  const struct {
    float x;
    float y;
    int row;
    int column;
  } cases[] = {
      {0.5f, 0.9f, 0, 0},    // diagonal: no move
      {0.2f, 0.9f, 1, 0},    // up, from row 0 round to row 1
      {0.0f, -0.95f, 0, 0},  // down, from row 1 round to row 0
      {-0.95f, 0.0f, 0, 1},  // left, from column 0 round to column 1
      {0.6f, 0.6f, 0, 1},    // diagonal
      {0.5f, 0.0f, 0, 1},    // not far enough
  };
  for (const auto& c : cases) {
    OpenGates();
    Stick(c.x, c.y);
    world.Update(kStep);
    EXPECT_EQ(world.states->gridRow, c.row) << c.x << ", " << c.y;
    EXPECT_EQ(world.states->gridColumn, c.column) << c.x << ", " << c.y;
  }
}

TEST_F(LevelSelect, TheReleaseOfAPressPicksTheCellAndEmptiesTheGrid) {
  OpenGates();
  world.Press('D');
  world.Update(kStep);
  world.Release('D');
  world.Press(VK_RETURN);
  world.Update(kStep);
  EXPECT_EQ(world.states->gridPressed, 1);
  world.Release(VK_RETURN);
  OpenGates();
  world.Update(kStep);
  EXPECT_EQ(world.states->gridPressed, 0);
  EXPECT_EQ(world.Last(buttons[1]), 2) << "the chosen arena shows pressed";
  EXPECT_TRUE(world.states->levelGrid[0].empty());
  EXPECT_TRUE(world.states->levelGrid[1].empty());
  EXPECT_EQ(world.states->gridRow, 0);
  EXPECT_EQ(world.states->gridColumn, 0);
  world.Updates(4, kStep);
  EXPECT_EQ(world.states->gridSelection, nullptr);
}

}  // namespace
