#pragma once
// The items of the main menu, the character screen's arrows and buttons and the level buttons
// ("MenuComponent", component type 9). What an item does is its menuType, given by the level
// file as "PType":
//   0 play, 1 options, 2 how to play, 3 quit      root items, registered for navigation
//   6 second page, 7 first page (pictures)        hidden until their page opens
//   8 the quit question (picture), 9 back          hidden until the question / a page opens
//   10 yes (quit), 11 no                           the question's answers
//   12, 13 player 1 previous / next               character screen arrows
//   14, 15 player 2 previous / next
//   16 start (both locked), 17, 18 lock player 1 / player 2
//   19, 20, 21, 22 levels 1 ... 4 (a 2 x 2 grid)
//   23, 24 who plays player 1 / player 2           character screen labels, three frames (normal,
//                                                  highlighted, pressed) per choice
// 4, 5 and 25 onwards are not items; a level file that gives one is told so and the component
// is not made.
#include <cstdint>
#include <string>

#include "gameplay/MenuItem.h"
#include "objects/GameComponent.h"

class MenuComponent : public GameComponent {
 public:
  GameComponent* Create(GameObject* owner) override;
  GameComponent* CreateWithType(GameObject* owner, std::int32_t menuType) override;
  /// Reads "PType"; a number that is no item of this kind is reported and makes nothing.
  GameComponent* CreateFromLevel(GameObject* owner, LevelFields& fields) override;
  void WriteLevelFields(JsonSerializer& out) override;
  /// A hidden item is saved at its place, not off screen.
  Vec3 LevelFilePosition(const Vec3& live) override { return placement.InPlace(live); }
  /// Hides the items that start hidden and registers the navigable ones with the game state
  /// manager.
  void Initialize() override;
  /// The page and question broadcasts (101 ... 104, 110, 111).
  Message* HandleMessage(Message* message) override;
  /// Mouse hover and click.
  void Update(float dt) override;
  std::string GetName() override { return "MenuComponent"; }
  void EditorUI(bool /*reload*/) override {}

  /// Runs the item's action; true when it replaced the screen (the caller then leaves the item
  /// alone: it may be gone).
  bool Activate();

  /// Whether menuType names an item of this kind.
  static bool IsItem(std::int32_t menuType);

  /// 0 normal, 1 under the mouse, 2 pressed with the mouse.
  std::int32_t hoverState = 0;
  std::int32_t menuType = 0;
  std::uint8_t pageTwoOpen = 0;
  std::uint8_t confirmOpen = 0;
  std::uint8_t pageOneOpen = 0;

 private:
  ItemPlacement placement;
};
