// The menus under the mouse, in the game's window: moving the mouse hands the menus to it, an
// item under the cursor lights, a press shows it pressed and the release acts; the next key
// gives the highlight back to the keys.
#include <gtest/gtest.h>

#include "game/GameFlow.h"
#include "data/Settings.h"
#include "graphics/Camera.h"
#include "platform/WindowsSystem.h"

namespace {

using namespace flow;

/// The client pixel at which the window shows world point p.
SDL_Point ClientPixel(GameHarness& h, const Vec3& p) {
  // Graphics must fill in request.camera before SendToSystem returns, since the matrix is read on
  // the next line.
  GetCamera request;
  h.engine().SendToSystem("Graphics", &request);
  const Mat3& view = request.camera->view;
  // Only the scale and offset terms of each row are used, so the result holds for a camera that
  // doesn't rotate or shear.
  const float clipX = view.At(0, 0) * p.x + view.At(0, 2);
  const float clipY = view.At(1, 1) * p.y + view.At(1, 2);
  const float width = static_cast<float>(CurrentWindowState().clientWidth);
  const float height = static_cast<float>(CurrentWindowState().clientHeight);
  // Clip space runs from -1 to 1 with y up, while client rows count down from the top, hence 1 -
  // clipY. With a client height of 720, clipY 0.5 gives 0.25 * 720 = row 180.
  return {static_cast<int>((clipX + 1.0f) * 0.5f * width),
          static_cast<int>((1.0f - clipY) * 0.5f * height)};
}

TEST(MenuMouse, AClickActsOnTheReleaseAndAKeyTakesTheHighlightBack) {
  GameHarness h;
  // ItemOf needs the root list to exist, so the test stops here if the four items never appear.
  ASSERT_GE(StepUntil(h, [&] { return States(h).mainRootItems.size() == 4; }), 0);
  h.Step(10);
  GameObject* options = ItemOf(h, COMPONENT_MENU, 1);
  ASSERT_NE(options, nullptr);
  const SDL_Point over = ClientPixel(h, options->position);
  h.MoveMouse(over.x, over.y);
  h.Step(2);
  EXPECT_EQ(States(h).mouseMode, 1);
  EXPECT_EQ(States(h).navMode, 0);
  EXPECT_EQ(FrameOf(options), 1) << "lit under the cursor";
  EXPECT_EQ(FrameOf(ItemOf(h, COMPONENT_MENU, 0)), 0) << "no keyboard highlight";

  h.PressMouse(SDL_BUTTON_LEFT);
  h.Step(2);
  EXPECT_EQ(FrameOf(options), 2) << "pressed";
  // With the button still held the screen must not have changed; this separates acting on the
  // release from acting on the press.
  EXPECT_EQ(States(h).menuScreen, MENU_ROOT);
  h.ReleaseMouse(SDL_BUTTON_LEFT);
  h.Step(2);
  EXPECT_EQ(States(h).menuScreen, MENU_OPTIONS) << "acts on the release";

  h.TapKey(VK_RIGHT);
  h.Step(2);
  EXPECT_EQ(States(h).mouseMode, 0);
  EXPECT_EQ(States(h).navMode, 1);
}

TEST(MenuMouse, OnceAPadHasAnsweredTheMouseNeverTakesOver) {
  GameHarness h;
  // The pad goes in before the menu is up, so padSeen is already 1 when the mouse first moves.
  h.AttachPad();
  ASSERT_GE(StepUntil(h, [&] { return States(h).mainRootItems.size() == 4; }), 0);
  EXPECT_EQ(States(h).padSeen, 1);
  GameObject* options = ItemOf(h, COMPONENT_MENU, 1);
  const SDL_Point over = ClientPixel(h, options->position);
  h.MoveMouse(over.x, over.y);
  h.Step(2);
  // A second move to a different pixel, so the result doesn't rest on one motion alone.
  h.MoveMouse(over.x + 3, over.y + 2);
  h.Step(2);
  EXPECT_EQ(States(h).mouseMode, 0);
  // Looks up the item through rootIndex, so the check holds whichever item the keys have selected.
  EXPECT_EQ(FrameOf(States(h).mainRootItems.Live(States(h).rootIndex)), 1)
      << "the keyboard and pad highlight stays";
}

TEST(MenuMouse, TheFullScreenSwitchTogglesTheWindow) {
  GameHarness h;
  ASSERT_GE(StepUntil(h, [&] { return States(h).mainRootItems.size() == 4; }), 0);
  h.Step(10);
  auto click = [&](GameObject* item) {
    // Worked out afresh on each click: the client size may change with full screen, and an old
    // pixel could then miss the item.
    const SDL_Point at = ClientPixel(h, item->position);
    h.MoveMouse(at.x, at.y);
    h.Step(2);
    h.PressMouse(SDL_BUTTON_LEFT);
    h.Step(2);
    h.ReleaseMouse(SDL_BUTTON_LEFT);
    h.Step(2);
  };
  click(ItemOf(h, COMPONENT_MENU, 1));
  ASSERT_EQ(States(h).menuScreen, MENU_OPTIONS);
  const Uint32 fullScreen = SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP;
  // Either full screen flag counts, and the later checks compare with this starting state instead
  // of assuming a window.
  const bool before = (SDL_GetWindowFlags(h.window()) & fullScreen) != 0;
  GameObject* screenSwitch = ItemOf(h, COMPONENT_OPTION, 2);
  ASSERT_NE(screenSwitch, nullptr);
  click(screenSwitch);
  h.Step(5);
  EXPECT_NE((SDL_GetWindowFlags(h.window()) & fullScreen) != 0, before);
  click(screenSwitch);
  h.Step(5);
  EXPECT_EQ((SDL_GetWindowFlags(h.window()) & fullScreen) != 0, before);
}

TEST(MenuMouse, TheOptionsRowsTakeClicksOnTheirStepsArrowsAndChoices) {
  GameHarness h;
  ASSERT_GE(StepUntil(h, [&] { return States(h).mainRootItems.size() == 4; }), 0);
  h.Step(10);
  // A click at the fraction place of the item's width, on its middle line.
  auto click = [&](GameObject* item, float place) {
    // A failed assertion leaves only this lambda, so the test itself carries on with the next
    // click.
    ASSERT_NE(item, nullptr);
    Vec3 at = item->position;
    // position is the item's centre: place 0 is the left edge, 0.5 the centre, 1 the right edge.
    at.x += (place - 0.5f) * item->scale.x;
    const SDL_Point pixel = ClientPixel(h, at);
    h.MoveMouse(pixel.x, pixel.y);
    h.Step(2);
    h.PressMouse(SDL_BUTTON_LEFT);
    h.Step(2);
    h.ReleaseMouse(SDL_BUTTON_LEFT);
    h.Step(2);
  };
  click(ItemOf(h, COMPONENT_MENU, 1), 0.5f);
  ASSERT_EQ(States(h).menuScreen, MENU_OPTIONS);
  Settings& settings = CurrentSettings();
  GameObject* music = ItemOf(h, COMPONENT_OPTION, OPTION_MUSIC_VOLUME);
  GameObject* effects = ItemOf(h, COMPONENT_OPTION, OPTION_EFFECTS_VOLUME);
  GameObject* rounds = ItemOf(h, COMPONENT_OPTION, OPTION_ROUNDS);
  // The slider's eleven steps share 0.44 ... 0.86 of the row; the arrows lie either side.
  const float cell = 0.42f / 11.0f;
  // The half aims at the middle of a step: steps count from 0, so 3.5 cells in, about 0.574 of the
  // row, is volume 3.
  click(music, 0.44f + 3.5f * cell);
  EXPECT_EQ(settings.musicVolume, 3);
  // 0.41 lies just left of the track's start at 0.44, so the click steps 3 down to 2 instead of
  // picking a step.
  click(music, 0.41f);
  EXPECT_EQ(settings.musicVolume, 2) << "the left arrow";
  click(effects, 0.44f + 0.5f * cell);
  EXPECT_EQ(settings.effectsVolume, 0);
  click(effects, 0.89f);
  EXPECT_EQ(settings.effectsVolume, 1) << "the right arrow";
  // Each volume has three frames in a row, with the state added on top: 1 * 3 + 1 = 4.
  EXPECT_EQ(FrameOf(effects), 1 * 3 + 1) << "volume 1, under the cursor";
  // The three choices at 0.40, 0.59 and 0.78 of the row, each 0.19 wide.
  click(rounds, 0.40f + 2.5f * 0.19f);
  EXPECT_EQ(settings.roundsToWin, 5);
  click(rounds, 0.40f + 1.5f * 0.19f);
  EXPECT_EQ(settings.roundsToWin, 3);
  click(ItemOf(h, COMPONENT_OPTION, OPTION_SOUND), 0.8f);
  EXPECT_FALSE(settings.soundOn);
  // Comes last because the controls page hides the option rows the earlier clicks need.
  click(ItemOf(h, COMPONENT_OPTION, OPTION_CONTROLS), 0.5f);
  EXPECT_EQ(States(h).controlsOpen, 1);
  EXPECT_FALSE(Visible(music)) << "the options make way for the controls page";
}

}  // namespace
