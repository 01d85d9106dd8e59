#pragma once
// What the whole-game flow tests share: a "Sound" that counts the cues it is sent (whatever sound
// system the game has besides), the game state manager, objects found by name, and frames read
// off their sprites.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "engine/System.h"
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "gameplay/MenuComponent.h"
#include "gameplay/OptionComponent.h"
#include "gameplay/PauseMenuComponent.h"
#include "graphics/Model.h"
#include "graphics/ModelComponent.h"
#include "objects/GameObject.h"
#include "objects/ObjectClasses.h"
#include "platform/VirtualKeys.h"
#include "support/GameHarness.h"

namespace flow {

/// Counts what reaches "Sound". Added after the game's systems, so it hears every cue.
class SoundCounter : public System {
 public:
  Message* HandleMessage(Message* message) override {
    ids.push_back(message->id);
    if (auto* sound = dynamic_cast<PlaySFX*>(message)) characters.push_back(sound->character);
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return "Sound"; }

  int Count(std::int32_t id) const {
    int n = 0;
    for (std::int32_t i : ids) n += i == id;
    return n;
  }

  std::vector<std::int32_t> ids;
  std::vector<std::int32_t> characters;
};

/// Adds a counter to the running game; the engine owns it.
inline SoundCounter* CountSounds(GameHarness& h) {
  auto* counter = new SoundCounter();
  h.engine().AddSystem(counter);
  return counter;
}

inline GameStateManager& States(GameHarness& h) {
  auto* states = dynamic_cast<GameStateManager*>(h.FindSystem("GameStateManager"));
  if (!states) throw std::runtime_error("no game state manager");
  return *states;
}

inline ObjectMap& Objects(GameHarness& h) {
  GetObjectMap request;
  h.engine().SendToSystem("GameObjectManager", &request);
  return *request.objectMap;
}

/// The first live object of that name, in any group, or null.
inline GameObject* Named(GameHarness& h, const std::string& name) {
  for (auto& group : Objects(h)) {
    if (!group.second) continue;
    for (GameObject* object : *group.second) {
      if (object->name == name) return object;
    }
  }
  return nullptr;
}

/// The players of the match, player 1 first.
inline std::vector<Player*> Players(GameHarness& h) {
  std::vector<Player*> players(2, nullptr);
  for (GameObject* object : *Objects(h).at("PlayerFactory")) {
    if (auto* player = dynamic_cast<Player*>(object)) players[player->playerIndex & 1] = player;
  }
  return players;
}

/// The frame the object's sprite shows, or -1 without a sprite.
inline int FrameOf(const GameObject* object) {
  const Model* model = object ? ObjectModel(object) : nullptr;
  return model ? static_cast<int>(model->currentFrame) : -1;
}

inline bool Visible(const GameObject* object) {
  const Model* model = object ? ObjectModel(object) : nullptr;
  return model && model->visible;
}

/// A key pressed for one frame and released in the next.
inline void Tap(GameHarness& h, int vk) {
  h.PressKey(vk);
  h.Step();
  h.ReleaseKey(vk);
  h.Step();
}

/// Chooses a level as its level select button does.
inline void ChooseLevel(GameHarness& h, int level) {
  SendInt choose(MSG_CHANGE_STATE, level);
  h.engine().SendToSystem("GameStateManager", &choose);
}

/// The menu type of the item's component of that kind, or -1 when it has none.
inline int MenuTypeOf(const GameObject* object, std::int32_t slot) {
  if (!object) return -1;
  GameComponent* component = object->GetComponent(slot);
  if (auto* menu = dynamic_cast<MenuComponent*>(component)) return menu->menuType;
  if (auto* pause = dynamic_cast<PauseMenuComponent*>(component)) return pause->menuType;
  if (auto* option = dynamic_cast<OptionComponent*>(component)) return option->menuType;
  return -1;
}

/// The first live object whose component of that kind has that menu type, or null.
inline GameObject* ItemOf(GameHarness& h, std::int32_t slot, int menuType) {
  for (auto& group : Objects(h)) {
    if (!group.second) continue;
    for (GameObject* object : *group.second) {
      if (MenuTypeOf(object, slot) == menuType) return object;
    }
  }
  return nullptr;
}

/// Where the item of that menu type stands in a navigation list, or -1.
inline int IndexOf(const MenuList& list, std::int32_t slot, int menuType) {
  for (int i = 0; i < static_cast<int>(list.size()); ++i) {
    if (MenuTypeOf(list.Live(i), slot) == menuType) return i;
  }
  return -1;
}

/// Steps until done() holds, at most limit frames; the frames it took, or -1.
template <class Done>
int StepUntil(GameHarness& h, Done done, int limit = 600) {
  for (int i = 0; i < limit; ++i) {
    if (done()) return i;
    h.Step();
  }
  return done() ? limit : -1;
}

/// Steps until the countdown is over.
inline void WaitForCountdown(GameHarness& h) {
  for (int i = 0; i < 400 && CurrentGameFlags().countdownActive; ++i) h.Step();
}

}  // namespace flow
