#include "gameplay/OptionComponent.h"

#include <gtest/gtest.h>

#include "MenuWorld.h"
#include "data/Settings.h"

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
  // A changed setting is broadcast to every system (here the recording ones).
  const Lines changed = {"Physics 123", "Graphics 123", "Sound 123", "Windows 123"};
  const Lines fullScreen = {"Windows 46", "Physics 123", "Graphics 123", "Sound 123", "Windows 123"};
  const Case cases[] = {
      {0, {"55"}, {"31:0"}, {"msg 112", "msg 118"}, {}, 0},
      {1, {"55"}, {"123"}, {}, changed, 3},        // sound off: the second look
      {2, {"55"}, {"123"}, {}, fullScreen, 3},     // full screen: the second look
      {3, {}, {}, {}, {}, 0},
      {4, {"55"}, {"123"}, {}, changed, 0},        // music 10 steps on round to 0
      {5, {"55"}, {"123"}, {}, changed, 0},
      {6, {"55"}, {"123"}, {}, changed, 3},        // first to 1 steps on to first to 3
      {7, {"55"}, {"121"}, {"msg 118"}, {"Physics 121", "Graphics 121", "Sound 121", "Windows 121"}, 0},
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
  EXPECT_EQ(w.sound->Count(MSG_SETTINGS_CHANGED), 3);
  EXPECT_FALSE(CurrentSettings().soundOn) << "three clicks: off, on, off";
}

TEST(OptionComponentTest, LeftAndRightStepAValueAndStopAtTheEnds) {
  MenuWorld w;
  OptionComponent* effects = w.AddItem<OptionComponent>(OPTION_EFFECTS_VOLUME);
  OptionComponent* rounds = w.AddItem<OptionComponent>(OPTION_ROUNDS);
  OptionComponent* sound = w.AddItem<OptionComponent>(OPTION_SOUND);
  w.Init();
  Settings& settings = CurrentSettings();
  settings.effectsVolume = 1;
  const struct {
    OptionComponent* item;
    int step;
    int effects, rounds;
  } steps[] = {
      {effects, -1, 0, 1}, {effects, -1, 0, 1}, {effects, +1, 1, 1},
      {rounds, +1, 1, 3},  {rounds, +1, 1, 5},  {rounds, +1, 1, 5}, {rounds, -1, 1, 3},
      {sound, +1, 1, 3},
  };
  for (const auto& s : steps) {
    s.item->Step(s.step);
    EXPECT_EQ(settings.effectsVolume, s.effects);
    EXPECT_EQ(settings.roundsToWin, s.rounds);
  }
  EXPECT_TRUE(settings.soundOn) << "the switch has no values to step";
  EXPECT_EQ(effects->baseFrame, 3);
  EXPECT_EQ(rounds->baseFrame, 3);
  // A step that changes nothing tells nobody.
  EXPECT_EQ(w.sound->Count(MSG_SETTINGS_CHANGED), 5);
}

TEST(OptionComponentTest, AClickOnAVolumeSetsTheStepUnderItAndTheArrowsStep) {
  // The row's parts by fractions of its width: label, left arrow, eleven steps, right arrow,
  // the number.
  const struct {
    float place;
    int volume;
  } clicks[] = {
      {0.40f, 4},   // left arrow: one down from 5
      {0.445f, 0},  // the first step
      {0.65f, 5},   // the middle step
      {0.855f, 10}, // the last step
      {0.90f, 10},  // right arrow, already at the top
      {0.10f, 0},   // the label: as Enter, the next value round from the top
      {-1.0f, 1},   // pressed without a place (a key's press): as Enter
  };
  MenuWorld w;
  OptionComponent* music = w.AddItem<OptionComponent>(OPTION_MUSIC_VOLUME);
  w.Init();
  CurrentSettings().musicVolume = 5;
  for (const auto& c : clicks) {
    SCOPED_TRACE(c.place);
    music->hoverState = 2;
    music->ClickAt(c.place);
    EXPECT_EQ(CurrentSettings().musicVolume, c.volume);
    EXPECT_EQ(music->baseFrame, c.volume * 3);
    EXPECT_EQ(music->hoverState, 0);
  }
}

TEST(OptionComponentTest, AClickOnARoundsChoicePicksIt) {
  MenuWorld w;
  OptionComponent* rounds = w.AddItem<OptionComponent>(OPTION_ROUNDS);
  w.Init();
  for (const auto& c : {std::make_pair(0.80f, 5), std::make_pair(0.45f, 1), std::make_pair(0.63f, 3),
                        std::make_pair(0.20f, 5)}) {
    rounds->ClickAt(c.first);
    EXPECT_EQ(CurrentSettings().roundsToWin, c.second) << c.first;
  }
}

TEST(OptionComponentTest, ThePressedPlaceComesFromTheCursorAndTheReleaseActsThere) {
  MenuWorld w;
  OptionComponent* music = w.AddItem<OptionComponent>(OPTION_MUSIC_VOLUME, {0.0f, 0.0f, 0.0f}, {11.0f, 1.5f, 1.0f});
  w.Init();
  w.Broadcast(MSG_SHOW_OPTIONS);
  w.mouseMode = true;
  // The third step from the left: 0.44 + 2.5 cells of 0.42 / 11 across the row.
  const float place = 0.44f + 2.5f * 0.42f / 11.0f;
  w.PointAt(-5.5f + place * 11.0f, 0.0f);
  music->Update(0.016f);
  w.PressMouse();
  music->Update(0.016f);
  EXPECT_EQ(music->hoverState, 2);
  w.ReleaseMouse();
  music->Update(0.016f);
  EXPECT_EQ(CurrentSettings().musicVolume, 2);
}

TEST(OptionComponentTest, ShowingTheOptionsShowsEachValueOfTheRecord) {
  MenuWorld w;
  OptionComponent* sound = w.AddItem<OptionComponent>(OPTION_SOUND);
  OptionComponent* screen = w.AddItem<OptionComponent>(OPTION_FULL_SCREEN);
  OptionComponent* music = w.AddItem<OptionComponent>(OPTION_MUSIC_VOLUME);
  OptionComponent* effects = w.AddItem<OptionComponent>(OPTION_EFFECTS_VOLUME);
  OptionComponent* rounds = w.AddItem<OptionComponent>(OPTION_ROUNDS);
  w.Init();
  Settings& settings = CurrentSettings();
  settings.soundOn = false;
  settings.fullScreen = true;
  settings.musicVolume = 7;
  settings.effectsVolume = 99;  // from nowhere: shown as the loudest
  settings.roundsToWin = 5;
  w.Broadcast(MSG_SHOW_OPTIONS);
  const std::pair<OptionComponent*, unsigned> looks[] = {
      {sound, 3}, {screen, 3}, {music, 21}, {effects, 30}, {rounds, 6}};
  for (const auto& [item, frame] : looks) {
    EXPECT_EQ(item->baseFrame, static_cast<std::int32_t>(frame)) << item->menuType;
    // The test sprite has eleven frames: the higher looks are not on it.
    if (frame < 11) {
      EXPECT_EQ(MenuWorld::Frame(item->owner), frame) << item->menuType;
    }
  }
}
