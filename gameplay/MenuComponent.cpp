#include "gameplay/MenuComponent.h"

#include <string>

#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/GameObject.h"
#include "objects/LevelFields.h"

namespace {
bool StartsHidden(std::int32_t menuType) { return menuType >= 6 && menuType <= 11; }
bool IsLevelButton(std::int32_t menuType) { return menuType >= 19 && menuType <= 22; }
bool IsControlLabel(std::int32_t menuType) { return menuType == 23 || menuType == 24; }

/// A control label shows its side's choice as a group of three frames; the mouse's looks stay
/// within the group the game state manager chose.
std::int32_t LookBase(GameObject* owner, std::int32_t menuType) {
  if (!IsControlLabel(menuType)) return 0;
  const Model* model = owner ? ObjectModel(owner) : nullptr;
  return model ? static_cast<std::int32_t>(model->currentFrame) / 3 * 3 : 0;
}
}  // namespace

bool MenuComponent::IsItem(std::int32_t menuType) {
  return (menuType >= 0 && menuType <= 3) || (menuType >= 6 && menuType <= 24);
}

GameComponent* MenuComponent::Create(GameObject* newOwner) { return CreateWithType(newOwner, 0); }

GameComponent* MenuComponent::CreateWithType(GameObject* newOwner, std::int32_t newMenuType) {
  auto* component = new MenuComponent();
  component->owner = newOwner;
  component->menuType = newMenuType;
  return component;
}

GameComponent* MenuComponent::CreateFromLevel(GameObject* newOwner, LevelFields& fields) {
  std::int32_t newMenuType = 0;
  if (!fields.Int("PType", newMenuType)) return nullptr;
  if (!IsItem(newMenuType)) {
    fields.Problem("\"PType\" " + std::to_string(newMenuType) + " of \"" +
                   (newOwner ? newOwner->name : std::string()) + "\" is no menu item");
    return nullptr;
  }
  return CreateWithType(newOwner, newMenuType);
}

void MenuComponent::WriteLevelFields(JsonSerializer& out) {
  out.WriteKey("PType");
  out.WriteInt(menuType);
}

void MenuComponent::Initialize() {
  hoverState = 0;
  if (StartsHidden(menuType)) placement.Hide(owner);
  if (menuType >= 0 && menuType <= 3) {
    RegisterItem(MSG_REGISTER_MENU_ITEM_A, owner);
  } else if (menuType == 9) {
    RegisterItem(MSG_REGISTER_BACK_BUTTON, owner);
  } else if (menuType == 10 || menuType == 11) {
    RegisterItem(MSG_REGISTER_MENU_ITEM_B, owner);
  } else if (IsLevelButton(menuType)) {
    // Two rows of two: 19 and 20 above, 21 and 22 below.
    const std::int32_t row = menuType / 21;
    const std::int32_t column = menuType <= 20 ? menuType % 19 : menuType % 19 - 2;
    RegisterItem(MSG_REGISTER_LEVEL_BUTTON, owner, row, column);
  }
}

Message* MenuComponent::HandleMessage(Message* message) {
  if (!message) return message;
  // The flags change in every item, the visibility only in the named ones.
  const bool pageTwoItem = menuType == 6 || menuType == 9;
  const bool pageOneItem = menuType == 7 || menuType == 9;
  const bool questionItem = menuType == 8 || menuType == 10 || menuType == 11;
  switch (message->id) {
    case MSG_SHOW_PAGE_TWO:
      if (pageTwoItem) placement.Show(owner);
      pageTwoOpen = 1;
      break;
    case MSG_HIDE_PAGE_TWO:
      if (pageTwoItem) placement.Hide(owner);
      pageTwoOpen = 0;
      break;
    case MSG_SHOW_CONFIRM:
      if (questionItem) placement.Show(owner);
      confirmOpen = 1;
      break;
    case MSG_HIDE_CONFIRM:
      if (questionItem) placement.Hide(owner);
      confirmOpen = 0;
      break;
    case MSG_SHOW_PAGE_ONE:
      if (pageOneItem) placement.Show(owner);
      pageOneOpen = 1;
      break;
    case MSG_HIDE_PAGE_ONE:
      if (pageOneItem) placement.Hide(owner);
      pageOneOpen = 0;
      break;
    default:
      break;
  }
  return message;
}

void MenuComponent::Update(float /*dt*/) {
  const bool mouseMode = MenusInMouseMode();
  if (hoverState == 2 && !LeftButtonDown()) {
    // Released after a press on the item. Cleared first, so that a click acts once even when
    // the mouse is left alone afterwards.
    hoverState = 0;
    // True: the item's screen is replaced and the item may be gone.
    if (Activate()) return;
  }
  if (!mouseMode) return;
  TrackMouse(owner, hoverState, LookBase(owner, menuType));
}

bool MenuComponent::Activate() {
  const bool root = CurrentMenuScreen() == MENU_ROOT;
  // Nothing of this component is touched after a request that replaces the world: when the
  // activation comes from the game state manager's update, the world goes at once.
  switch (menuType) {
    case 0:  // play: to the character screen
      if (!root) return false;
      Tell("GameObjectManager", MSG_DESTROY_ALL);
      Tell("Physics", MSG_CLEAR_BODIES);
      {
        Message resume(MSG_RESUME);
        Engine::DeliverToAll(&resume);
      }
      Tell("GameStateManager", MSG_GOTO_CHARACTER_SELECT);
      return true;
    case 1:  // options
      if (!root) return false;
      TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_OPTIONS);
      Tell("GameObjectManager", MSG_SHOW_OPTIONS);
      return false;
    case 2:  // how to play
      if (!root) return false;
      TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_PAGE_ONE);
      Tell("GameObjectManager", MSG_SHOW_PAGE_ONE);
      pageOneOpen = 1;
      return false;
    case 3:  // quit: ask first
      if (!root) return false;
      confirmOpen = 1;
      TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_CONFIRM);
      Tell("GameObjectManager", MSG_SHOW_CONFIRM);
      return false;
    case 9:  // back from a page
      if (pageTwoOpen) {
        Tell("GameStateManager", MSG_MENU_BACK);
        Tell("GameObjectManager", MSG_HIDE_PAGE_TWO);
        pageTwoOpen = 0;
      }
      if (pageOneOpen) {
        Tell("GameStateManager", MSG_MENU_BACK);
        Tell("GameObjectManager", MSG_HIDE_PAGE_ONE);
        pageOneOpen = 0;
      }
      return false;
    case 10:  // yes, quit: only once the question is open
      if (confirmOpen && Engine::Instance) Engine::Instance->running = false;
      return false;
    case 11:  // no
      if (confirmOpen) {
        confirmOpen = 0;
        Tell("GameStateManager", MSG_MENU_BACK);
        Tell("GameObjectManager", MSG_HIDE_CONFIRM);
      }
      return false;
    case 12:
      Tell("GameStateManager", MSG_P1_SELECT_PREV);
      return false;
    case 13:
      Tell("GameStateManager", MSG_P1_SELECT_NEXT);
      return false;
    case 14:
      Tell("GameStateManager", MSG_P2_SELECT_PREV);
      return false;
    case 15:
      Tell("GameStateManager", MSG_P2_SELECT_NEXT);
      return false;
    case 16:  // start, once both players have locked their characters
      if (!BothPlayersLocked()) return false;
      TellInt("GameStateManager", MSG_CHANGE_STATE, 20);
      return true;
    case 17:
      Tell("GameStateManager", MSG_P1_TOGGLE_READY);
      return false;
    case 18:
      Tell("GameStateManager", MSG_P2_TOGGLE_READY);
      return false;
    case 19: case 20: case 21: case 22: {  // levels 1 ... 4
      const std::int32_t level = menuType - 18;
      TellInt("GameStateManager", MSG_CHANGE_STATE, level);
      return true;
    }
    case 23: case 24:  // who plays player 1 / player 2
      TellInt("GameStateManager", MSG_SWITCH_CONTROL, menuType - 23);
      return false;
    default:
      return false;
  }
}
