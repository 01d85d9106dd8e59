/*
 * Hides, shows and hit-tests menu items, and wraps the messages they exchange with the engine's
 * systems. Hiding and showing shift the item's own position, with movedOff recording which state
 * it is in, while TrackMouse advances a hover state that the caller owns. Questions send a message
 * object and read the answer back from it after delivery.
 */
#include "gameplay/MenuItem.h"

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "graphics/MouseWorld.h"
#include "objects/EditorVisibility.h"
#include "objects/GameObject.h"
#include "objects/SpriteControl.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"

namespace {
void SetVisible(GameObject* item, bool visible) {
  if (Model* model = ObjectModel(item)) model->visible = visible ? 1 : 0;
}
}  // namespace

void ItemPlacement::Hide(GameObject* item) {
  if (!item) return;
  SetVisible(item, false);
  if (movedOff) return;
  // An item at x 20 goes to 520. The shift also takes it out of the hit test at its old place,
  // since IsUnderCursor looks at position and not at visibility.
  item->position.x += kHideOffset;
  movedOff = true;
}

void ItemPlacement::MakeInvisible(GameObject* item) {
  // movedOff is left alone, so a later Show does not shift an item that never moved.
  SetVisible(item, false);
}

void ItemPlacement::Show(GameObject* item) {
  if (!item) return;
  SetVisible(item, true);
  if (!movedOff) return;
  item->position.x -= kHideOffset;
  movedOff = false;
}

Vec3 ItemPlacement::InPlace(Vec3 live) const {
  // Works on a copy: a moved item standing at 520 yields 20 and stays where it is.
  if (movedOff) live.x -= kHideOffset;
  return live;
}

void ShowItemFrame(GameObject* item, std::int32_t frame) {
  if (SpriteControl* sprite = ObjectSprite(item)) sprite->ShowFrame(frame);
}

bool IsUnderCursor(const GameObject& item, const Vec3& cursor) {
  // Position is the centre: scale 4 at x 10 covers 8 to 12.
  const float halfWidth = item.scale.x / 2.0f;
  const float halfHeight = item.scale.y / 2.0f;
  return cursor.x >= item.position.x - halfWidth && cursor.x <= item.position.x + halfWidth &&
         cursor.y >= item.position.y - halfHeight && cursor.y <= item.position.y + halfHeight;
}

bool LeftButtonDown() {
  return CurrentInput().keys[VK_LBUTTON] != 0;
}

// The caller must handle state 2 with the button up before calling, because the hover test below
// overwrites it and the click would be lost.
void TrackMouse(GameObject* item, std::int32_t& hoverState, std::int32_t baseFrame) {
  if (!item) return;
  // A press holds until the button is released, wherever the cursor goes meanwhile: the
  // release then acts.
  if (hoverState == 2 && LeftButtonDown()) return;
  if (IsUnderCursor(*item, GetMouseWorldPosition())) {
    ShowItemFrame(item, baseFrame + 1);
    hoverState = 1;
  } else {
    ShowItemFrame(item, baseFrame);
    hoverState = 0;
  }
  // Runs after the hover test, so one update can go from 0 to 2; a button already held when the
  // cursor arrives counts as a press.
  if (hoverState == 1 && LeftButtonDown()) {
    ShowItemFrame(item, baseFrame + 2);
    hoverState = 2;
  }
}

bool MenusInMouseMode() {
  SendBool query(MSG_QUERY_MOUSE_MODE);
  Engine::Deliver("GameStateManager", &query);
  return query.value;
}

std::int32_t CurrentMenuScreen() {
  // MENU_ROOT is preset, so an unanswered question reads as the root screen.
  SendInt query(MSG_GET_MENU_SCREEN, MENU_ROOT);
  Engine::Deliver("GameStateManager", &query);
  return query.value;
}

bool BothPlayersLocked() {
  SendBool query(MSG_QUERY_BOTH_READY);
  Engine::Deliver("GameStateManager", &query);
  return query.value;
}

void Tell(const char* system, std::int32_t id) {
  // The message lives on the stack, so a receiver must not keep its address.
  Message message(id);
  Engine::Deliver(system, &message);
}

void TellInt(const char* system, std::int32_t id, std::int32_t value) {
  SendInt message(id, value);
  Engine::Deliver(system, &message);
}

void TellBool(const char* system, std::int32_t id, bool value) {
  SendBool message(id, value);
  Engine::Deliver(system, &message);
}

void RegisterItem(std::int32_t id, GameObject* item, std::int32_t group, std::int32_t slot) {
  SendGameObject message(id, item, group, slot);
  Engine::Deliver("GameStateManager", &message);
}

bool EditorOverlayVisible() {
  return CurrentRecord<EditorVisibility>().visible;
}
