#include "gameplay/OptionComponent.h"

#include <gtest/gtest.h>

#include "MenuWorld.h"

using menu_test::MenuWorld;
using Lines = std::vector<std::string>;

TEST(OptionComponentTest, EveryItemStartsHiddenRegistersAndActsAsItsNumberSays) {
  struct Case {
    std::int32_t menuType;
    Lines registers;
    Lines gsm;
    Lines probe;
    Lines elsewhere;
    std::int32_t baseFrame;
  };
  const Case cases[] = {
      {0, {"55"}, {"31:0"}, {"msg 112", "msg 118"}, {}, 0},
      {1, {"55"}, {}, {}, {"Sound 119"}, 3},
      {2, {"55"}, {}, {}, {"Windows 46"}, 3},
      {3, {}, {}, {}, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.menuType);
    MenuWorld w;
    OptionComponent* item = w.AddItem<OptionComponent>(c.menuType, {1.0f, 0.0f, 0.0f});
    w.Init();
    EXPECT_EQ(w.gsm, c.registers);
    EXPECT_EQ(item->owner->position.x, 501.0f);
    EXPECT_FALSE(MenuWorld::Visible(item->owner));
    w.Forget();
    item->hoverState = 1;
    EXPECT_FALSE(item->Activate());
    EXPECT_EQ(item->hoverState, 0);
    EXPECT_EQ(w.gsm, c.gsm);
    EXPECT_EQ(w.Probe(), c.probe);
    EXPECT_EQ(w.Elsewhere(), c.elsewhere);
    EXPECT_EQ(item->baseFrame, c.baseFrame);
    EXPECT_EQ(w.states->Count(MSG_GET_MENU_SCREEN), 1);
  }
}

TEST(OptionComponentTest, ShownAndHiddenByTheOptionsBroadcasts) {
  MenuWorld w;
  OptionComponent* sound = w.AddItem<OptionComponent>(1, {2.0f, 0.0f, 0.0f});
  w.Init();
  w.Broadcast(MSG_SHOW_OPTIONS);
  EXPECT_EQ(sound->owner->position.x, 2.0f);
  EXPECT_TRUE(MenuWorld::Visible(sound->owner));
  w.Broadcast(MSG_SHOW_OPTIONS);
  EXPECT_EQ(sound->owner->position.x, 2.0f);
  w.Broadcast(MSG_HIDE_OPTIONS);
  w.Broadcast(MSG_HIDE_OPTIONS);
  EXPECT_EQ(sound->owner->position.x, 502.0f);
  EXPECT_FALSE(MenuWorld::Visible(sound->owner));
}

TEST(OptionComponentTest, ASwitchTogglesItsLookBetweenTheTwoSetsOfFrames) {
  MenuWorld w;
  OptionComponent* sound = w.AddItem<OptionComponent>(1);
  w.Init();
  w.Broadcast(MSG_SHOW_OPTIONS);
  w.mouseMode = true;
  std::int32_t base = 0;
  for (int click = 0; click < 3; ++click) {
    SCOPED_TRACE(click);
    // Highlighted and pressed in the look on show.
    w.PointAt(sound->owner);
    sound->Update(0.016f);
    EXPECT_EQ(MenuWorld::Frame(sound->owner), static_cast<unsigned>(base + 1));
    w.PressMouse();
    sound->Update(0.016f);
    EXPECT_EQ(MenuWorld::Frame(sound->owner), static_cast<unsigned>(base + 2));
    // Released away from it: the click acts, and the switch shows its other look.
    w.ReleaseMouse();
    w.PointAt(100.0f, 100.0f);
    sound->Update(0.016f);
    base = base == 0 ? 3 : 0;
    EXPECT_EQ(sound->baseFrame, base);
    EXPECT_EQ(MenuWorld::Frame(sound->owner), static_cast<unsigned>(base));
  }
  EXPECT_EQ(w.sound->Count(MSG_SOUND_TOGGLE), 3);
}
