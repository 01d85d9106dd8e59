#pragma once
// What the three menu item components share: showing and hiding an item, its sprite frame, the
// mouse, and the few questions and requests they send to the game state manager.
//
// The menus have no layer of their own: a hidden item has its sprite's visible flag cleared and
// sits 500 units to the right of its place, off screen. Each item remembers whether it is moved
// off, so a hide of a hidden item or a show of a shown one moves nothing: however the broadcasts
// come, an item is never left displaced.
#include <cstdint>

#include "engine/Vec3.h"

class GameObject;

/// The sub-screen of a menu, as the game state manager keeps it.
enum MenuScreen : std::int32_t {
  MENU_ROOT = 0,
  MENU_PAGE_ONE = 1,
  MENU_CONFIRM = 2,
  MENU_PAGE_TWO = 3,
  MENU_MATCH_END = 4,
  MENU_OPTIONS = 5,
};

/// Whether an item is in its place or moved off screen.
struct ItemPlacement {
  static constexpr float kHideOffset = 500.0f;
  bool movedOff = false;

  /// Sprite invisible; moved off screen unless it is already.
  void Hide(GameObject* item);
  /// Sprite invisible only, the item stays where it is (while the editor shows it).
  static void MakeInvisible(GameObject* item);
  /// Sprite visible; back in its place if it was moved off.
  void Show(GameObject* item);
  /// The item's place, given where it stands now.
  Vec3 InPlace(Vec3 live) const;
};

/// Shows frame on the item's sprite, if it has one.
void ShowItemFrame(GameObject* item, std::int32_t frame);

/// Whether the cursor (world units) lies on the item: within its position plus or minus half its
/// scale on x and y, edges included.
bool IsUnderCursor(const GameObject& item, const Vec3& cursor);

/// The left mouse button is down.
bool LeftButtonDown();

/// The mouse steps of an item's update after its click was handled: the hover test (frame
/// baseFrame + 1 under the cursor, baseFrame elsewhere) and then the press (baseFrame + 2). A
/// press holds while the button is down, so a release anywhere acts.
void TrackMouse(GameObject* item, std::int32_t& hoverState, std::int32_t baseFrame);

// The game state manager's answers.
bool MenusInMouseMode();
std::int32_t CurrentMenuScreen();
bool BothPlayersLocked();

// Requests; each goes to the named system at once.
void Tell(const char* system, std::int32_t id);
void TellInt(const char* system, std::int32_t id, std::int32_t value);
void TellBool(const char* system, std::int32_t id, bool value);
/// Registers the item with the game state manager for keyboard and pad navigation.
void RegisterItem(std::int32_t id, GameObject* item, std::int32_t group = 0,
                  std::int32_t slot = 0);

/// Whether the level editor's overlay is on screen.
bool EditorOverlayVisible();
