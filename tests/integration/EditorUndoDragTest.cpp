/*
 * Drives the editor overlay through real key and mouse input and checks the undo history by what
 * it gives back: level text, object positions and drawn pixels. The long test records the level
 * text after each step, then walks the history down and up again, comparing against that record.
 * The picture tests compare captured frames, first across a delete and its undo, then within a
 * single frame before and after the overlay draws. Client coordinates go stale as soon as an
 * object moves, so they are worked out again before the next drag.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "editor/EditorHistory.h"
#include "editor/EditorState.h"
#include "integration/EditorSession.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "objects/LevelWriter.h"
#include "graphics/FrameReadback.h"
#include "graphics/Graphics.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"

namespace {

using namespace session;

/// Picks a platform in view by clicking it; null when none is in view.
GameObject* PickPlatform(GameHarness& h, float& cx, float& cy) {
  // Reachable writes cx and cy even for candidates it turns down, so on null they may hold the
  // point of an unsuitable platform.
  GameObject* platform = Reachable(h, "LvlObjFactory", "Platform", cx, cy);
  if (platform) ClickAt(h, cx, cy);
  return platform;
}

class EditorDrag : public testing::Test {
 protected:
  void SetUp() override { OpenPausedArena(h); }
  // The count falls with an undo and rises with a redo, so it tells the position in the history,
  // not the number of edits ever made.
  std::size_t Steps() { return State(h).history.UndoCount(); }
  GameHarness h;
};

TEST_F(EditorDrag, TwentyMixedEditsUndoneAndRedoneGiveBothLevelsBackByteForByte) {
  // Once the saved file is shown to equal LevelText, the steps below can be compared as text
  // without writing a file for each.
  const std::string start = SavedBytes(h, "UndoStartLevel");
  ASSERT_FALSE(start.empty());
  ASSERT_TRUE(SameText(start, LevelText()));
  ASSERT_EQ(Steps(), 0u);

  float cx = 0, cy = 0;
  std::size_t expected = 0;
  // The level after each step, to tell which undo or redo went wrong should one.
  std::vector<std::string> levels{LevelText()};
  // Call once after each edit. It fails when an edit made no step or several, so actions between
  // two calls are proved to add none. A failed ASSERT here leaves only the lambda, not the test.
  const auto made = [&](const char* what) {
    ++expected;
    ASSERT_EQ(Steps(), expected) << what;
    levels.push_back(LevelText());
    // A step that leaves the level text as it was would make its undo impossible to check.
    ASSERT_NE(levels.back(), levels[levels.size() - 2]) << what;
  };

  GameObject* platform = PickPlatform(h, cx, cy);
  ASSERT_NE(platform, nullptr);
  ASSERT_EQ(Steps(), 0u) << "a click without moving is no step";
  Key(h, VK_RIGHT);
  made("nudge right");
  Key(h, VK_UP);
  made("nudge up");
  // Turning on snapping must not count as a step: the next nudge still has to be number 3.
  Key(h, 'G');
  ASSERT_TRUE(State(h).snapToGrid);
  Key(h, VK_LEFT);
  made("nudge left on the grid");

  // Picked afresh because the nudges moved the first platform, and the drag needs a current client
  // point.
  GameObject* other = PickPlatform(h, cx, cy);
  ASSERT_NE(other, nullptr);
  DragAt(h, cx, cy, cx + 37, cy - 23);
  made("drag");

  ASSERT_TRUE(CreateKind(h, "Crate"));
  made("create a crate");
  // Taken before the tile is made, since Newest returns whatever is last in the list at that
  // moment.
  GameObject* crate = Newest(h, "LvlObjFactory");
  ASSERT_TRUE(CreateKind(h, "Tiles"));
  made("create a tile");

  Select(h, flow::Objects(h).at("BuffFactory")->front());
  ASSERT_TRUE(Click(h, "Delete Objects"));
  made("delete a power-up");

  Select(h, crate);
  ASSERT_TRUE(AddComponent(h, "Body"));
  made("add a body");
  ASSERT_TRUE(Click(h, "Component/Body"));
  ASSERT_TRUE(TypeInto(h, "Mass", "7"));
  made("type a mass");
  // The body's node is still open.
  ASSERT_TRUE(Click(h, "Delete Body"));
  made("remove the body");

  ASSERT_TRUE(ClickField(h, "Object Name: "));
  Key(h, VK_END);
  // Backspace deletes to the left, hence End first. Twelve presses are more than the five letters
  // of "Crate", and the surplus must neither harm the name nor add steps.
  for (int i = 0; i < 12; ++i) Key(h, VK_BACK);
  Type(h, "Box");
  ASSERT_TRUE(Click(h, "Apply"));
  made("rename");
  EXPECT_EQ(crate->name, "Box");

  ASSERT_TRUE(AddComponent(h, "Model"));
  made("add a model");

  Select(h, Reachable(h, "LvlObjFactory", "Platform", cx, cy));
  ASSERT_TRUE(Click(h, "Delete Objects"));
  made("delete a platform");

  platform = PickPlatform(h, cx, cy);
  ASSERT_NE(platform, nullptr);
  Key(h, VK_DOWN);
  made("nudge down");
  // The nudge shifted the platform, so the point from the pick is out of date.
  WorldToClient(platform->position.x, platform->position.y, cx, cy);
  DragAt(h, cx, cy, cx - 50, cy + 10);
  made("drag on the grid");
  EXPECT_EQ(State(h).history.UndoLabel(), "Undo Move Platform");

  ASSERT_TRUE(CreateKind(h, "Spike"));
  made("create a spike");
  Select(h, Newest(h, "SpikeFactory"));
  ASSERT_TRUE(AddComponent(h, "Body"));
  made("add a body to the spike");
  ASSERT_TRUE(Click(h, "Delete Objects"));
  made("delete the spike");

  // Loading is itself a step, so the undos below have to cross from one level back into the other.
  ASSERT_TRUE(LoadByMenu(h, "JumpingLevel"));
  made("load a level");
  Select(h, flow::Objects(h).at("LvlObjFactory")->front());
  Key(h, VK_RIGHT);
  made("nudge in the loaded level");
  ASSERT_EQ(Steps(), 20u);

  const std::string edited = SavedBytes(h, "UndoEditedLevel");
  ASSERT_NE(edited, start);
  EXPECT_TRUE(State(h).unsavedChanges);

  // Undone one by one, by keys and by the menu.
  for (int i = 0; i < 20; ++i) {
    // Rounds 2, 5, 8, 11, 14 and 17 go through the menu, the rest through Ctrl+Z.
    if (i % 3 == 2) {
      ASSERT_TRUE(UndoByMenu(h));
    } else {
      CtrlKey(h, 'Z');
    }
    // levels has 21 entries, the untouched level at 0. The first undo (i = 0) leaves 19 steps and
    // must match levels[19]; the last leaves 0 and must match levels[0].
    ASSERT_EQ(Steps(), static_cast<std::size_t>(19 - i)) << "undo " << i;
    ASSERT_TRUE(SameText(LevelText(), levels[static_cast<std::size_t>(19 - i)])) << "undo " << i;
  }
  EXPECT_TRUE(SameText(SavedBytes(h, "UndoStartLevel"), start));

  // Redone one by one, with either redo key.
  for (int i = 0; i < 20; ++i) {
    // Even rounds press Ctrl+Shift+Z, odd ones Ctrl+Y.
    CtrlKey(h, i % 2 ? 'Y' : 'Z', i % 2 == 0);
    ASSERT_EQ(Steps(), static_cast<std::size_t>(i + 1)) << "redo " << i;
    ASSERT_TRUE(SameText(LevelText(), levels[static_cast<std::size_t>(i + 1)])) << "redo " << i;
  }
  EXPECT_TRUE(SameText(SavedBytes(h, "UndoEditedLevel"), edited));
}

TEST_F(EditorDrag, ADragIsOneStepAndSnappingPutsThePlatformOnTheGrid) {
  float cx = 0, cy = 0;
  GameObject* platform = Reachable(h, "LvlObjFactory", "Platform", cx, cy);
  ASSERT_NE(platform, nullptr);
  const Vec3 start = platform->position;
  DragAt(h, cx, cy, cx + 41, cy + 17);
  EXPECT_EQ(Steps(), 1u);
  EXPECT_NE(platform->position.x, start.x);
  EXPECT_EQ(State(h).history.UndoLabel(), "Undo Move Platform");
  CtrlKey(h, 'Z');
  // Exact equality: undo has to bring back the old coordinates themselves, without rounding drift.
  EXPECT_EQ(platform->position.x, start.x);
  EXPECT_EQ(platform->position.y, start.y);

  struct Case {
    const char* item;
    float step;
  };
  ASSERT_TRUE(Click(h, "Snap"));
  ASSERT_TRUE(State(h).snapToGrid);
  for (const Case& c : {Case{"0.25", 0.25f}, Case{"0.5", 0.5f}, Case{"1", 1.0f}}) {
    ASSERT_TRUE(Choose(h, "Grid", c.item));
    WorldToClient(platform->position.x, platform->position.y, cx, cy);
    DragAt(h, cx, cy, cx + 29, cy - 13);
    const float x = platform->position.x / c.step;
    const float y = platform->position.y / c.step;
    // The steps are powers of two, so the division is exact and needs no tolerance: 2.75 / 0.25
    // gives 11, while 2.8 / 0.25 gives about 11.2 and fails.
    EXPECT_EQ(x, std::round(x)) << c.item;
    EXPECT_EQ(y, std::round(y)) << c.item;
    EXPECT_NE(platform->position.x, start.x) << c.item;
  }
  // The first drag was undone, leaving 0, and the three grid drags add one each. Changing the snap
  // or grid setting adds nothing.
  EXPECT_EQ(Steps(), 3u);
  Key(h, 'G');
  EXPECT_FALSE(State(h).snapToGrid);
}

}  // namespace

namespace {

using namespace session;

/// How many pixels of the client rectangle differ plainly between two frames.
int DifferingPixels(const FrameImage& a, const FrameImage& b, int x0, int y0, int x1, int y1) {
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(a.height, y1); ++y) {
    for (int x = std::max(0, x0); x < std::min(a.width, x1); ++x) {
      // Four bytes a pixel, rows without padding: in a frame 1280 wide, pixel (10, 2) starts at (2
      // * 1280 + 10) * 4 = 10280. The same offset serves b, so both frames must have the same
      // size.
      const std::size_t at = (static_cast<std::size_t>(y) * a.width + x) * 4;
      int most = 0;
      for (std::size_t c = 0; c < 3; ++c) {
        most = std::max(most, std::abs(static_cast<int>(a.rgba[at + c]) - b.rgba[at + c]));
      }
      // The largest of the three colour differences decides, and alpha is ignored. A difference of
      // 24 does not count, 25 does.
      n += most > 24;
    }
  }
  return n;
}

TEST(EditorUndoPicture, AnUndoneDeleteIsDrawnAgainWhereItWas) {
  GameHarness h;
  OpenPausedArena(h);
  float cx = 0, cy = 0;
  GameObject* platform = Reachable(h, "LvlObjFactory", "Platform", cx, cy);
  ASSERT_NE(platform, nullptr);
  // The platform's box on screen, a little inside its edges.
  float left = 0, top = 0, right = 0, bottom = 0;
  // World y grows upwards and client y downwards, so adding to y gives the top edge.
  WorldToClient(platform->position.x - platform->scale.x * 0.4f,
                platform->position.y + platform->scale.y * 0.4f, left, top);
  WorldToClient(platform->position.x + platform->scale.x * 0.4f,
                platform->position.y - platform->scale.y * 0.4f, right, bottom);
  const int x0 = static_cast<int>(left), y0 = static_cast<int>(top);
  const int x1 = static_cast<int>(right), y1 = static_cast<int>(bottom);
  ASSERT_GT((x1 - x0) * (y1 - y0), 100);

  const ObjectList& list = *flow::Objects(h).at("LvlObjFactory");
  const std::size_t index =
      static_cast<std::size_t>(std::find(list.begin(), list.end(), platform) - list.begin());
  ClickAt(h, cx, cy);
  // The pause shade fades in: the frames compared come after it has.
  h.Step(120);
  const FrameImage before = h.CaptureFrame();
  ASSERT_FALSE(before.rgba.empty());
  ASSERT_TRUE(Click(h, "Delete Objects"));
  const FrameImage gone = h.CaptureFrame();
  // For a box of 60 by 20 pixels, more than 600 must change on deletion, and fewer than 150 may
  // still differ after the undo.
  EXPECT_GT(DifferingPixels(before, gone, x0, y0, x1, y1), (x1 - x0) * (y1 - y0) / 2);

  CtrlKey(h, 'Z');
  const FrameImage back = h.CaptureFrame();
  // The arena's light and clouds go on changing while it is paused: the sprite is back when
  // nearly all of its box shows as before.
  EXPECT_LT(DifferingPixels(before, back, x0, y0, x1, y1), (x1 - x0) * (y1 - y0) / 8);
  // Looked up by its old index instead of through the old pointer, which also checks that undo
  // restores the place in the list.
  GameObject* restored = flow::Objects(h).at("LvlObjFactory")->at(index);
  Model* model = ObjectModel(restored);
  ASSERT_NE(model, nullptr);
  const auto& models = dynamic_cast<Graphics&>(*h.FindSystem("Graphics")).models;
  EXPECT_NE(std::find(models.begin(), models.end(), model), models.end());
}

}  // namespace

namespace {

using namespace session;

TEST(EditorGrid, SnappingDrawsTheGridFaintlyOverTheArena) {
  GameHarness h;
  OpenPausedArena(h);
  // The frame as the game drew it, and as shown once the overlay has drawn over it.
  FrameImage game;
  FrameImage shown;
  const auto present = h.engine().presentFrame;
  // Reads the pixels before presenting, as the back buffer's contents are not dependable after a
  // swap.
  h.engine().presentFrame = [&] {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(h.window(), &width, &height);
    ReadWindowPixels(width, height, shown);
    present();
  };
  // Where the grid's line x = 0 crosses the arena, off the overlay's windows.
  float cx = 0, cy = 0;
  WorldToClient(0.0f, 0.0f, cx, cy);
  std::vector<int> rows;
  for (int y = 40; y < 700; y += 7) {
    // Three pixels to either side are tested too, so the band of one pixel around the line stays
    // clear of window edges.
    if (!OnOverlay(h, cx, static_cast<float>(y)) && !OnOverlay(h, cx - 3, static_cast<float>(y)) &&
        !OnOverlay(h, cx + 3, static_cast<float>(y))) {
      rows.push_back(y);
    }
  }
  ASSERT_GT(rows.size(), 10u);
  // Pixels of the line's band that the overlay changed, and the largest change.
  const auto lineChange = [&](int& most) {
    // The step fills both images from the same frame, so moving clouds and light cannot pass for a
    // change made by the overlay.
    RequestFrameCapture(&game);
    h.Step();
    int changed = 0;
    most = 0;
    for (int y : rows) {
      for (int x = static_cast<int>(cx) - 1; x <= static_cast<int>(cx) + 1; ++x) {
        const std::size_t at = (static_cast<std::size_t>(y) * game.width + x) * 4;
        int diff = 0;
        for (std::size_t c = 0; c < 3; ++c) {
          diff = std::max(diff, std::abs(static_cast<int>(game.rgba[at + c]) - shown.rgba[at + c]));
        }
        changed += diff > 0;
        most = std::max(most, diff);
      }
    }
    return changed;
  };
  int most = 0;
  EXPECT_EQ(lineChange(most), 0) << "no grid while snapping is off";
  Key(h, 'G');
  ASSERT_TRUE(State(h).snapToGrid);
  // Three pixels are examined per row. With 80 rows that is 240, of which more than 40 must
  // change, so the line may be thin or fall beside the rounded column.
  EXPECT_GT(lineChange(most), static_cast<int>(rows.size()) / 2);
  EXPECT_LT(most, 80) << "the grid is faint";
  // The hook refers to locals that are destroyed before h, so it must not outlive them.
  h.engine().presentFrame = present;
}

}  // namespace
