#include "gameplay/MenuNavigator.h"

#include "gameplay/GameFlags.h"
#include "gameplay/MenuList.h"
#include "gameplay/ScreenObjects.h"

namespace menu_nav {
namespace {

/// -1, 0 or +1: where this update's movement input moves the highlight. Any movement input
/// closes the gate, whether or not it was let through.
int Movement(const NavScreen& screen, NavAxis axis) {
  GameFlags& flags = CurrentGameFlags();
  int step = 0;
  if (axis == NavAxis::kUpDown) {
    if (MenuUp(screen.pads)) {
      step = -1;
    } else if (MenuDown(screen.pads)) {
      step = 1;
    }
  } else {
    if (MenuLeft(screen.pads)) {
      step = -1;
    } else if (MenuRight(screen.pads)) {
      step = 1;
    }
  }
  if (step == 0) return 0;
  const bool open = !flags.navLatch;
  flags.navLatch = true;
  return open ? step : 0;
}

bool& Pressed(const NavScreen& screen) {
  static bool none = false;
  GameFlags& flags = CurrentGameFlags();
  if (screen.screen < 0 || screen.screen >= kMenuScreenCount) return none;
  return flags.pressed[screen.screen];
}

/// The press half of a confirm: true when a press was taken this update.
bool TakePress(const NavScreen& screen) {
  GameFlags& flags = CurrentGameFlags();
  if (!ConfirmPressed()) return false;
  const bool open = !flags.confirmLatch;
  flags.confirmLatch = true;
  if (!open) return false;
  Pressed(screen) = true;
  return true;
}

/// The release half: true when the pressed item must act now. A release waits for the gate,
/// and closes it whether or not it acted.
bool TakeRelease(const NavScreen& screen) {
  GameFlags& flags = CurrentGameFlags();
  bool& pressed = Pressed(screen);
  if (!pressed || ConfirmHeld()) return false;
  const bool open = !flags.confirmLatch;
  flags.confirmLatch = true;
  if (!open) return false;
  pressed = false;
  return true;
}

}  // namespace

void Navigate(MenuList& items, int& index, const NavScreen& screen,
              const std::function<void()>& onPress) {
  items.DropDead();
  const int count = static_cast<int>(items.size());
  if (count == 0) return;
  if (index < 0 || index >= count) index = 0;
  GameObject* item = items.Live(index);
  const int base = BaseFrame(item, screen.kind);
  // A pressed item keeps showing its pressed frame until it acts.
  if (!Pressed(screen)) ShowFrame(item, base + 1);

  if (const int step = Movement(screen, screen.axis)) {
    ShowFrame(item, base);
    index = (index + step + count) % count;
    item = items.Live(index);
    ShowFrame(item, BaseFrame(item, screen.kind) + 1);
  }
  if (screen.stepsValues) {
    const NavAxis across = screen.axis == NavAxis::kUpDown ? NavAxis::kLeftRight : NavAxis::kUpDown;
    if (const int step = Movement(screen, across)) {
      StepItem(item, screen.kind, step);
      if (!Pressed(screen)) ShowFrame(item, BaseFrame(item, screen.kind) + 1);
    }
  }

  if (TakePress(screen)) {
    if (onPress) onPress();
    ShowFrame(item, BaseFrame(item, screen.kind) + 2);
  }
  if (TakeRelease(screen)) {
    ShowFrame(item, BaseFrame(item, screen.kind));
    // The action may replace the screen: nothing touches the item afterwards.
    ActivateItem(item, screen.kind);
  }
}

void NavigateBackButton(GameObject* button, const NavScreen& screen,
                        const std::function<void()>& beforeAction) {
  if (!IsLiveObject(button)) return;
  if (!Pressed(screen)) ShowFrame(button, 1);
  if (TakePress(screen)) ShowFrame(button, 2);
  if (TakeRelease(screen)) {
    if (beforeAction) beforeAction();
    ActivateItem(button, screen.kind);
  }
}

void AdvanceGates(float dt, float navPeriod, float confirmPeriod) {
  GameFlags& flags = CurrentGameFlags();
  flags.navTimer += dt;
  if (flags.navTimer > navPeriod) {
    flags.navTimer = 0.0f;
    flags.navLatch = false;
  }
  flags.confirmTimer += dt;
  if (flags.confirmTimer > confirmPeriod) {
    flags.confirmTimer = 0.0f;
    flags.confirmLatch = false;
  }
}

}  // namespace menu_nav
