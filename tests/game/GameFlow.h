#pragma once
// What the whole-game flow tests share: a "Sound" that counts the cues it is sent (whatever sound
// system the game has besides), the game state manager, objects found by name, and frames read
// off their sprites.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/Messages.h"
#include "engine/System.h"
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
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

/// Steps until the countdown is over.
inline void WaitForCountdown(GameHarness& h) {
  for (int i = 0; i < 400 && CurrentGameFlags().countdownActive; ++i) h.Step();
}

}  // namespace flow
