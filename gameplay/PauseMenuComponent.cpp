/*
 * Works one item of the pause menu or the match-end panel, with menuType choosing both when it
 * appears and what it does. Visibility follows messages: FollowPause handles the pause value,
 * ShowResult the end of a match, and the panel messages show or hide groups of items. Each item
 * keeps its own flags for the open panels, updated by those messages whatever its menuType, and
 * Activate reads them to decide what to close or restore. Update runs Activate when a mouse press
 * is released and must leave the item alone once that returns true.
 */
#include "gameplay/PauseMenuComponent.h"

#include <string>

#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/RoundScore.h"
#include "objects/GameObject.h"
#include "objects/LevelFields.h"
#include "objects/ObjectClasses.h"

namespace {
bool Among(std::int32_t menuType, std::initializer_list<std::int32_t> types) {
  for (std::int32_t t : types) {
    if (t == menuType) return true;
  }
  return false;
}

// The name of the last player of that side (0 player 1, 1 player 2), or empty.
std::string WinnerName(std::int32_t side) {
  GetObjectMap request;
  Engine::Deliver("GameObjectManager", &request);
  if (!request.objectMap) return {};
  auto players = request.objectMap->find("PlayerFactory");
  if (players == request.objectMap->end() || !players->second) return {};
  std::string name;
  for (GameObject* object : *players->second) {
    // The cast gives null for an entry that is no Player, and such entries are skipped.
    auto* player = dynamic_cast<Player*>(object);
    if (player && PlayerSide(*player) == side) name = player->name;
  }
  return name;
}

// The winner picture of that character for that side (0 player 1, 1 player 2), or -1.
std::int32_t WinnerPicture(const std::string& name, std::int32_t side) {
  // The number for player 1; player 2's picture is the next one, so a Rooster winning as player 2
  // gives 19 + 1 = 20.
  std::int32_t first = -1;
  if (name == "Monkey") first = 17;
  if (name == "Rooster") first = 19;
  if (name == "Sheep") first = 21;
  if (name == "Tiger") first = 23;
  // No item read from a level has type -1, so an unknown or empty name shows no picture, while the
  // rest of the result panel still appears.
  return first < 0 ? -1 : first + side;
}
}  // namespace

// The gap at 12 and 13 is refused as well as anything above 25.
bool PauseMenuComponent::IsItem(std::int32_t menuType) {
  return (menuType >= 0 && menuType <= 11) || (menuType >= 14 && menuType <= 25);
}

GameComponent* PauseMenuComponent::Create(GameObject* newOwner) {
  return CreateWithType(newOwner, 0);
}

GameComponent* PauseMenuComponent::CreateWithType(GameObject* newOwner,
                                                  std::int32_t newMenuType) {
  auto* component = new PauseMenuComponent();
  component->owner = newOwner;
  component->menuType = newMenuType;
  return component;
}

GameComponent* PauseMenuComponent::CreateFromLevel(GameObject* newOwner, LevelFields& fields) {
  std::int32_t newMenuType = 0;
  if (!fields.Int("PType", newMenuType)) return nullptr;
  if (!IsItem(newMenuType)) {
    fields.Problem("\"PType\" " + std::to_string(newMenuType) + " of \"" +
                   (newOwner ? newOwner->name : std::string()) + "\" is no pause menu item");
    return nullptr;
  }
  return CreateWithType(newOwner, newMenuType);
}

void PauseMenuComponent::WriteLevelFields(JsonSerializer& out) {
  out.WriteKey("PType");
  out.WriteInt(menuType);
}

void PauseMenuComponent::Initialize() {
  hoverState = 0;
  placement.Hide(owner);
  // The groups are registered under separate messages: the back button, the root items, the
  // answers to the question and the match-end choices. A type in none of them, such as a picture,
  // is hidden but not registered.
  if (menuType == 8) {
    RegisterItem(MSG_REGISTER_BACK_BUTTON, owner);
  } else if (Among(menuType, {0, 1, 2, 4})) {
    RegisterItem(MSG_REGISTER_PAUSE_ITEM_A, owner);
  } else if (menuType == 10 || menuType == 11) {
    RegisterItem(MSG_REGISTER_PAUSE_ITEM_B, owner);
  } else if (Among(menuType, {14, 15, 25})) {
    RegisterItem(MSG_REGISTER_PAUSE_ITEM_C, owner);
  }
}

void PauseMenuComponent::FollowPause(std::int32_t value) {
  // Stored for every type, not just the root items, because Update does nothing while it is zero.
  pauseValue = value;
  const bool overlay = EditorOverlayVisible();
  // The break between rounds holds the match still without offering the pause menu.
  if (menuType >= 0 && menuType <= 6 && !matchDecided && !CurrentRoundScore().breakRunning) {
    // Only types 0 to 6 get here, and only before the match is decided, so pausing for the result
    // does not bring the root items up over the result panel.
    if (value == 0 || overlay) {
      // Over the editor the panel only turns invisible: it stays where the editor shows it.
      if (overlay) {
        ItemPlacement::MakeInvisible(owner);
      } else {
        placement.Hide(owner);
      }
    } else {
      placement.Show(owner);
    }
  }
  // Applies to all types. A press left pending would otherwise be taken as a click at the next
  // pause, once Update runs again.
  if (value == 0 || overlay) hoverState = 0;
}

void PauseMenuComponent::ShowResult(std::int32_t side) {
  const std::int32_t picture = WinnerPicture(WinnerName(side), side);
  // The picture of the winner is shown by the one item whose type matches; the three match-end
  // choices appear whoever won.
  if (menuType == picture || Among(menuType, {14, 15, 25})) placement.Show(owner);
  matchDecided = 1;
  // Sent by each item that gets the result, whether it is shown or not; the repeats carry the same
  // screen number.
  TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_MATCH_END);
}

Message* PauseMenuComponent::HandleMessage(Message* message) {
  if (!message) return message;
  switch (message->id) {
    case MSG_SET_PAUSE:
      // A message with this id but of another class is ignored instead of being read as a number.
      if (auto* pause = dynamic_cast<SendInt*>(message)) FollowPause(pause->value);
      break;
    case MSG_MATCH_OVER:
      // Shows nothing yet: the panel waits for the message that names the winner. From here on
      // FollowPause leaves the root items as they are.
      matchDecided = 1;
      break;
    case MSG_SHOW_PAGE_TWO:
      // The back item, 8, is shared by both pages, so it answers to this pair of messages and to
      // the page one pair.
      if (menuType == 7 || menuType == 8) placement.Show(owner);
      // Set in every item, since the back item needs it to know which page to close.
      pageTwoOpen = 1;
      break;
    case MSG_HIDE_PAGE_TWO:
      if (menuType == 7 || menuType == 8) placement.Hide(owner);
      pageTwoOpen = 0;
      break;
    case MSG_SHOW_CONFIRM:
      if (Among(menuType, {9, 10, 11})) placement.Show(owner);
      // The answers 10 and 11 do nothing unless this is set, so they cannot act while the question
      // is closed.
      confirmOpen = 1;
      break;
    case MSG_HIDE_CONFIRM:
      if (Among(menuType, {9, 10, 11})) placement.Hide(owner);
      confirmOpen = 0;
      break;
    case MSG_PLAYER1_WINS:
      ShowResult(0);
      break;
    case MSG_PLAYER2_WINS:
      ShowResult(1);
      break;
    case MSG_SHOW_PAGE_ONE:
      if (menuType == 16 || menuType == 8) placement.Show(owner);
      pageOneOpen = 1;
      break;
    case MSG_HIDE_PAGE_ONE:
      if (menuType == 16 || menuType == 8) placement.Hide(owner);
      pageOneOpen = 0;
      break;
    case MSG_SHOW_PAUSE_ROOT:
      // The panel picture, type 3, is not in this group, so it stays up while the question
      // replaces the root items.
      if (Among(menuType, {0, 2, 4, 5, 6})) placement.Show(owner);
      rootShown = 1;
      break;
    case MSG_HIDE_PAUSE_ROOT:
      if (Among(menuType, {0, 2, 4, 5, 6})) placement.Hide(owner);
      rootShown = 0;
      break;
    default:
      break;
  }
  return message;
}

void PauseMenuComponent::Update(float /*dt*/) {
  // Also ends tracking for items of an unpaused match, where FollowPause has already cleared the
  // hover state.
  if (pauseValue == 0) return;
  const bool mouseMode = MenusInMouseMode();
  if (hoverState == 2 && !LeftButtonDown()) {
    // Released after a press on the item; cleared first, so that a click acts once.
    ShowItemFrame(owner, 0);
    hoverState = 0;
    // True: the item's screen is replaced and the item may be gone.
    if (Activate()) return;
  }
  // After a rematch or next level choice the item stops reacting to the mouse while it waits to be
  // replaced.
  if (!mouseMode || choiceMade) return;
  TrackMouse(owner, hoverState, 0);
}

bool PauseMenuComponent::Activate() {
  // Opening a page leaves the root items on show, so the screen number is what keeps them from
  // acting behind it.
  const bool root = CurrentMenuScreen() == MENU_ROOT;
  switch (menuType) {
    case 0:  // resume
      if (root) Tell("GameStateManager", MSG_TOGGLE_PAUSE);
      return false;
    case 1:  // options
      if (!root) return false;
      TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_OPTIONS);
      Tell("GameObjectManager", MSG_HIDE_PAUSE_ROOT);
      Tell("GameObjectManager", MSG_SHOW_OPTIONS);
      return false;
    case 2:  // the second page
      if (!root) return false;
      TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_PAGE_TWO);
      Tell("GameObjectManager", MSG_SHOW_PAGE_TWO);
      pageTwoOpen = 1;
      return false;
    case 4:  // to the main menu: ask first
      if (!root) return false;
      TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_CONFIRM);
      Tell("GameObjectManager", MSG_HIDE_PAUSE_ROOT);
      Tell("GameObjectManager", MSG_SHOW_CONFIRM);
      confirmOpen = 1;
      rootShown = 0;
      // Makes Update return before TrackMouse runs on an item that has just been hidden.
      return true;
    case 6:  // the first page
      if (!root) return false;
      TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_PAGE_ONE);
      Tell("GameObjectManager", MSG_SHOW_PAGE_ONE);
      pageOneOpen = 1;
      return false;
    case 8:  // back from a page
      // Tested one by one, as this item serves both pages and closes whichever is marked open.
      if (pageTwoOpen) Tell("GameObjectManager", MSG_HIDE_PAGE_TWO);
      if (pageOneOpen) Tell("GameObjectManager", MSG_HIDE_PAGE_ONE);
      Tell("GameStateManager", MSG_MENU_BACK);
      return false;
    case 10:  // yes: to the main menu (on the game state manager's next update)
      if (confirmOpen) {
        TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_ROOT);
        Tell("GameStateManager", MSG_RESET_PAUSE_MENU);
        TellBool("GameStateManager", MSG_GOTO_MAIN_MENU, true);
      }
      return false;
    case 11:  // no: back to where the question was asked
      if (!confirmOpen) return false;
      confirmOpen = 0;
      Tell("GameObjectManager", MSG_HIDE_CONFIRM);
      // A first answer that the branches below may replace: after a decided match the screen ends
      // up as MENU_MATCH_END instead.
      TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_ROOT);
      // Asked from the pause menu, the root items were hidden and come back. Asked from the
      // match-end panel, matchDecided is set, so they stay hidden and only the screen number is
      // restored.
      if (!rootShown && !matchDecided) {
        rootShown = 1;
        Tell("GameObjectManager", MSG_SHOW_PAUSE_ROOT);
        TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_ROOT);
      } else if (matchDecided) {
        TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_MATCH_END);
      }
      return false;
    case 14:  // rematch
    case 25:  // next level
      return ChooseRematch(menuType == 25);
    case 15:  // to the main menu: ask first
      // No test for the root screen here, because this item belongs to the match-end panel, where
      // the screen is MENU_MATCH_END.
      confirmOpen = 1;
      TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_CONFIRM);
      Tell("GameObjectManager", MSG_HIDE_PAUSE_ROOT);
      Tell("GameObjectManager", MSG_SHOW_CONFIRM);
      return false;
    default:
      return false;
  }
}

bool PauseMenuComponent::ChooseRematch(bool nextLevel) {
  // Cleared below, so a second activation of the same item is refused and the restart is asked for
  // once.
  if (!matchDecided) return false;
  TellInt("GameStateManager", MSG_SET_MENU_SCREEN, MENU_ROOT);
  matchDecided = 0;
  // Set before the restart is asked for: once asked, this item may be gone.
  choiceMade = 1;
  // Ends the object manager's walk: the world it walks is about to be replaced.
  Tell("GameObjectManager", MSG_STOP_OBJECT_UPDATE);
  // The match is still paused by its end, so the pause is lifted and the menu reset before the
  // restart.
  Tell("GameStateManager", MSG_TOGGLE_PAUSE);
  Tell("GameStateManager", MSG_RESET_PAUSE_MENU);
  // Has to precede the restart request, which comes last because the item may not outlive it.
  if (nextLevel) Tell("GameStateManager", MSG_NEXT_LEVEL);
  Tell("Factory", MSG_RESTART_MATCH);
  // No member may be touched after the restart request; true passes the same rule on to Update.
  return true;
}
