#pragma once
// The items of the options screen ("OptionComponent", component type 10), used from the main
// menu and from the pause menu. What an item is is its menuType, given by the level file as
// "PType": 0 back, 1 sound switch, 2 full-screen switch, 3 a passive picture. Every item
// starts hidden. A switch's sprite holds two looks of three frames each (normal, highlighted,
// pressed): frames 0 ... 2 and 3 ... 5; baseFrame is the first frame of the look on show.
// 4 onwards are not items; a level file that gives one is told so and the component is not
// made.
#include <cstdint>
#include <string>

#include "gameplay/MenuItem.h"
#include "objects/GameComponent.h"

class OptionComponent : public GameComponent {
 public:
  GameComponent* Create(GameObject* owner) override;
  GameComponent* CreateWithType(GameObject* owner, std::int32_t menuType) override;
  /// Reads "PType"; a number that is no item of this kind is reported and makes nothing.
  GameComponent* CreateFromLevel(GameObject* owner, LevelFields& fields) override;
  void WriteLevelFields(JsonSerializer& out) override;
  /// A hidden item is saved at its place, not off screen.
  Vec3 LevelFilePosition(const Vec3& live) override { return placement.InPlace(live); }
  /// Hides the item and registers all but the passive ones with the game state manager.
  void Initialize() override;
  /// Shown by 117, hidden by 118.
  Message* HandleMessage(Message* message) override;
  /// Mouse hover and click.
  void Update(float dt) override;
  std::string GetName() override { return "OptionComponent"; }
  void EditorUI(bool /*reload*/) override {}

  /// Runs the item's action; always false (no option replaces the screen).
  bool Activate();

  /// Whether menuType names an item of this kind.
  static bool IsItem(std::int32_t menuType);

  /// 0 normal, 1 under the mouse, 2 pressed with the mouse.
  std::int32_t hoverState = 0;
  std::int32_t menuType = 0;
  /// 0 or 3: the first frame of the look on show.
  std::int32_t baseFrame = 0;

 private:
  ItemPlacement placement;
};
