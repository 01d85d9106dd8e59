#pragma once
// The keyboard and pad highlight over a screen's registered items, shared by the main menu and
// the match menus: the highlighted item shows frame 1, a movement moves the highlight with
// wrap-around, a confirm press shows frame 2 and the item acts when the press is released. Two
// gates (game flags navLatch and confirmLatch) let a held stick move once per navigation period
// and accept a press at most once per confirm period; a held key moves once, because the key
// table's one-shot latch holds until a key is released.
#include <functional>

#include "gameplay/MenuInput.h"
#include "gameplay/ScreenObjects.h"

class GameObject;
class MenuList;

/// Which way a screen's highlight moves.
enum class NavAxis { kUpDown, kLeftRight };

/// One navigated screen: the kind of its items, how the highlight moves over them, which pads
/// move it, the screen number that owns the pressed flag, and whether a movement across the
/// axis steps the highlighted item's value (the options' volumes and rounds).
struct NavScreen {
  MenuKind kind = MenuKind::kMenu;
  NavAxis axis = NavAxis::kUpDown;
  PadsRead pads = PadsRead::kBoth;
  int screen = 0;
  bool stepsValues = false;
};

namespace menu_nav {

/// One update over items with the highlight at index. A dead item is skipped over (the list is
/// trimmed first and the index kept in range); an empty list does nothing. onPress runs when a
/// press is taken, before frame 2 shows.
void Navigate(MenuList& items, int& index, const NavScreen& screen,
              const std::function<void()>& onPress = {});

/// The single back button of a page: highlighted, pressed and released like an item, but it
/// keeps its frame on the release; beforeAction runs just before its action.
void NavigateBackButton(GameObject* button, const NavScreen& screen,
                        const std::function<void()>& beforeAction);

/// Adds dt to both gate timers; a timer past its period starts again at 0 and opens its gate.
void AdvanceGates(float dt, float navPeriod, float confirmPeriod);

}  // namespace menu_nav
