#pragma once
// The items of the options screen ("OptionComponent", component type 10), used from the main
// menu and from the pause menu. What an item is is its menuType, given by the level file as
// "PType": 0 back, 1 sound switch, 2 full-screen switch, 3 a passive picture, 4 music volume,
// 5 effects volume, 6 rounds to win, 7 controls. Every item starts hidden.
//
// An item's sprite holds one look of three frames (normal, highlighted, pressed) per value it can
// show, one after the other: a switch two (frames 0 ... 2 and 3 ... 5), a volume eleven (0 to
// 10), the rounds three (first to 1, 3, 5). baseFrame is the first frame of the look on show, and
// every item takes its value from the settings record whenever the options are shown.
// 8 onwards are not items; a level file that gives one is told so and the component is not made.
#include <cstdint>
#include <string>

#include "gameplay/MenuItem.h"
#include "objects/GameComponent.h"

/// The option items by menuType.
enum OptionItem : std::int32_t {
  OPTION_BACK = 0,
  OPTION_SOUND = 1,
  OPTION_FULL_SCREEN = 2,
  OPTION_PASSIVE = 3,
  OPTION_MUSIC_VOLUME = 4,
  OPTION_EFFECTS_VOLUME = 5,
  OPTION_ROUNDS = 6,
  OPTION_CONTROLS = 7,
};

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
  /// Shown by 117 (with the look of the setting's present value), hidden by 118.
  Message* HandleMessage(Message* message) override;
  /// Mouse hover and click.
  void Update(float dt) override;
  std::string GetName() override { return "OptionComponent"; }
  void EditorUI(bool /*reload*/) override {}

  /// Runs the item's action; always false (no option replaces the screen). A value item steps
  /// on to its next value, from the last back to the first.
  bool Activate();
  /// Left (-1) or right (+1) on a value item: the next value that way, stopping at the ends.
  /// Other items ignore it.
  void Step(int step);
  /// A click released on the item, place the fraction (0 left edge ... 1 right edge) of the
  /// item's width where it was pressed: on a volume a step of the slider sets that value and an
  /// arrow steps, on the rounds a choice picks it; elsewhere, or with no place, as Activate.
  void ClickAt(float place);

  /// Whether menuType names an item of this kind.
  static bool IsItem(std::int32_t menuType);
  /// Whether the item has values that left and right step through.
  bool HasValues() const;

  /// 0 normal, 1 under the mouse, 2 pressed with the mouse.
  std::int32_t hoverState = 0;
  std::int32_t menuType = 0;
  /// The first frame of the look on show: three frames per value.
  std::int32_t baseFrame = 0;
  /// Where the mouse press landed, as ClickAt takes it; negative when not pressed there.
  float pressPlace = -1.0f;

 private:
  /// The look of the setting's present value.
  void ShowCurrentValue(bool highlighted);
  /// The settings record changed: everyone is told, and the item shows the new value.
  void SettingChanged();

  ItemPlacement placement;
};
