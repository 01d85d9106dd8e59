#include "gameplay/OptionComponent.h"

#include <string>

#include "data/JsonSerializer.h"
#include "engine/Messages.h"
#include "objects/GameObject.h"
#include "objects/LevelFields.h"

namespace {
constexpr std::int32_t kLookFrames = 3;
}  // namespace

bool OptionComponent::IsItem(std::int32_t menuType) {
  return menuType >= 0 && menuType <= 3;
}

GameComponent* OptionComponent::Create(GameObject* newOwner) { return CreateWithType(newOwner, 0); }

GameComponent* OptionComponent::CreateWithType(GameObject* newOwner, std::int32_t newMenuType) {
  auto* component = new OptionComponent();
  component->owner = newOwner;
  component->menuType = newMenuType;
  return component;
}

GameComponent* OptionComponent::CreateFromLevel(GameObject* newOwner, LevelFields& fields) {
  std::int32_t newMenuType = 0;
  if (!fields.Int("PType", newMenuType)) return nullptr;
  if (!IsItem(newMenuType)) {
    fields.Problem("\"PType\" " + std::to_string(newMenuType) + " of \"" +
                   (newOwner ? newOwner->name : std::string()) + "\" is no option item");
    return nullptr;
  }
  return CreateWithType(newOwner, newMenuType);
}

void OptionComponent::WriteLevelFields(JsonSerializer& out) {
  out.WriteKey("PType");
  out.WriteInt(menuType);
}

void OptionComponent::Initialize() {
  placement.Hide(owner);
  if (menuType != 3) RegisterItem(MSG_REGISTER_OPTION_ITEM, owner);
}

Message* OptionComponent::HandleMessage(Message* message) {
  if (!message) return message;
  if (message->id == MSG_SHOW_OPTIONS) placement.Show(owner);
  if (message->id == MSG_HIDE_OPTIONS) placement.Hide(owner);
  return message;
}

void OptionComponent::Update(float /*dt*/) {
  const bool mouseMode = MenusInMouseMode();
  if (hoverState == 2 && !LeftButtonDown()) Activate();  // clears hoverState
  if (!mouseMode) return;
  TrackMouse(owner, hoverState, baseFrame);
}

bool OptionComponent::Activate() {
  CurrentMenuScreen();  // asked as every item does; an option acts on any screen
  hoverState = 0;
  switch (menuType) {
    case 0:  // back: to the pause root (the main menu's items ignore it)
      Tell("GameObjectManager", MSG_SHOW_PAUSE_ROOT);
      Tell("GameObjectManager", MSG_HIDE_OPTIONS);
      TellInt("GameStateManager", MSG_SET_MENU_SCREEN, 0);
      break;
    case 1:  // sound on / off
      Tell("Sound", MSG_SOUND_TOGGLE);
      baseFrame = (baseFrame + kLookFrames) % (2 * kLookFrames);
      // The new look at once, highlighted: the switch is the item being worked.
      ShowItemFrame(owner, baseFrame + 1);
      break;
    case 2:  // window / full screen
      Tell("Windows", MSG_TOGGLE_FULLSCREEN);
      baseFrame = (baseFrame + kLookFrames) % (2 * kLookFrames);
      ShowItemFrame(owner, baseFrame + 1);
      break;
    default:
      break;
  }
  return false;
}
