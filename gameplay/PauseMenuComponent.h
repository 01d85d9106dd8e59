#pragma once
// The items of the pause menu and of the match-end panel ("PauseMenuComponent", component type
// 8), placed in every arena. Every item starts hidden. What an item is and does is its menuType,
// given by the level file as "PType":
//   0 resume, 1 options, 2 second page, 4 back to the main menu, 6 first page (root items)
//   3, 5 pictures of the pause panel (5 also hides with the root items)
//   7 the second page (picture), 8 back, 16 the first page (picture)
//   9 the question (picture), 10 yes (main menu), 11 no
//   14 rematch, 15 main menu, 25 next level (the match-end panel)
//   17 ... 24 winner pictures: 19/20 Rooster, 17/18 Monkey, 21/22 Sheep, 23/24 Tiger (player
//   1 / player 2)
// 12, 13 and 26 onwards are not items; a level file that gives one is told so and the component
// is not made.
#include <cstdint>
#include <string>

#include "gameplay/MenuItem.h"
#include "objects/GameComponent.h"

class PauseMenuComponent : public GameComponent {
 public:
  GameComponent* Create(GameObject* owner) override;
  GameComponent* CreateWithType(GameObject* owner, std::int32_t menuType) override;
  /// Reads "PType"; a number that is no item of this kind is reported and makes nothing.
  GameComponent* CreateFromLevel(GameObject* owner, LevelFields& fields) override;
  void WriteLevelFields(JsonSerializer& out) override;
  /// A hidden item is saved at its place, not off screen.
  Vec3 LevelFilePosition(const Vec3& live) override { return placement.InPlace(live); }
  /// Hides the item and registers the navigable ones with the game state manager.
  void Initialize() override;
  /// Pause state (3), the match result (36, 107, 108) and the panel broadcasts.
  Message* HandleMessage(Message* message) override;
  /// Mouse hover and click, only while paused.
  void Update(float dt) override;
  std::string GetName() override { return "PauseMenuComponent"; }
  void EditorUI(bool /*reload*/) override {}

  /// Runs the item's action; true when it replaced the screen (the caller then leaves the item
  /// alone: it may be gone).
  bool Activate();

  /// Whether menuType names an item of this kind.
  static bool IsItem(std::int32_t menuType);

  /// 0 normal, 1 under the mouse, 2 pressed with the mouse.
  std::int32_t hoverState = 0;
  std::int32_t menuType = 0;
  /// The last pause value: non-zero while the match is paused.
  std::int32_t pauseValue = 0;
  std::uint8_t pageTwoOpen = 0;
  std::uint8_t confirmOpen = 0;
  std::uint8_t matchDecided = 0;
  std::uint8_t pageOneOpen = 0;
  std::uint8_t rootShown = 0;
  /// A match-end choice was made: the item's world is about to be replaced.
  std::uint8_t choiceMade = 0;

 private:
  /// The pause state rule of message 3.
  void FollowPause(std::int32_t value);
  /// A player won: the winner's picture and the match-end items appear.
  void ShowResult(std::int32_t side);
  /// Rematch or next level; true when the restart was asked for.
  bool ChooseRematch(bool nextLevel);

  ItemPlacement placement;
};
