#include "objects/GameObjectManager.h"

#include <algorithm>
#include <iostream>

#include "engine/Engine.h"
#include "objects/EditorVisibility.h"
#include "objects/GameComponent.h"
#include "objects/GameObject.h"
#include "objects/MatchEnd.h"
#include "objects/ObjectClasses.h"
#include "objects/SpriteControl.h"
#include "objects/WorldChanges.h"

namespace {
enum class Walk { kContinue, kStopList, kStopAll };

void ShowFrame(GameObject* object, std::int32_t frame) {
  if (SpriteControl* sprite = ObjectSprite(object)) sprite->ShowFrame(frame);
}

bool EditorVisible() {
  return Engine::Instance && Engine::Instance->records.Get<EditorVisibility>().visible;
}

// OnDestroy first, so a component can still reach its owner and the systems it told about itself.
void DestroyComponents(GameObject* object) {
  std::vector<GameComponent*> components;
  components.swap(object->components);
  for (GameComponent* component : components) {
    component->OnDestroy();
    delete component;
  }
}

bool IsForwarded(std::int32_t id) {
  switch (id) {
    case MSG_SET_PAUSE: case MSG_MATCH_OVER: case MSG_SHOW_PAGE_TWO: case MSG_HIDE_PAGE_TWO:
    case MSG_SHOW_CONFIRM: case MSG_HIDE_CONFIRM: case MSG_PLAYER1_WINS: case MSG_PLAYER2_WINS:
    case MSG_SHOW_PAGE_ONE: case MSG_HIDE_PAGE_ONE: case MSG_SHOW_PAUSE_ROOT:
    case MSG_HIDE_PAUSE_ROOT: case MSG_SHOW_OPTIONS: case MSG_HIDE_OPTIONS:
      return true;
    default:
      return false;
  }
}
}  // namespace

GameObjectManager::~GameObjectManager() {
  // Normally Shutdown has emptied everything; whatever is left is freed without telling anyone.
  for (auto& entry : objectMap) {
    if (!entry.second) continue;
    for (GameObject* object : *entry.second) delete object;
    delete entry.second;
  }
  objectMap.clear();
}

ObjectList* GameObjectManager::List(const char* name) {
  auto it = objectMap.find(name);
  return it == objectMap.end() ? nullptr : it->second;
}

Message* GameObjectManager::HandleMessage(Message* message) {
  if (!message) return message;
  switch (message->id) {
    case MSG_SET_PAUSE:
      ForwardToComponents(message);
      if (auto* value = dynamic_cast<SendInt*>(message)) paused = value->value;
      return message;
    case MSG_RESUME:
      resumeSeen = true;
      return message;
    case MSG_MATCH_OVER:
      CurrentMatchEnd().matchOver = true;
      ForwardToComponents(message);
      return message;
    case MSG_GET_OBJECT_MAP:
      if (auto* request = dynamic_cast<GetObjectMap*>(message)) request->objectMap = &objectMap;
      return message;
    case MSG_DESTROY_ALL:
      // Asked for by a component during a walk, it waits until the walk has ended.
      if (!DeferWorldChange(WorldChange::kReplaces, [this] { DestroyAll(); })) DestroyAll();
      return message;
    case MSG_LOWER_HP_BAR:
      LowerHpBar(message);
      return message;
    case MSG_RAISE_HP_BAR:
      RaiseHpBar(message);
      return message;
    case MSG_STOP_OBJECT_UPDATE:
      stopUpdate = true;
      return message;
    default:
      if (IsForwarded(message->id)) ForwardToComponents(message);
      return message;
  }
}

void GameObjectManager::ForwardToComponents(Message* message) {
  // A component may react by asking to replace the world: that waits until every component has
  // had the message. Should the world go all the same, what was destroyed is not visited again.
  WorldWalk walk;
  const std::uint64_t generation = worldGeneration;
  for (auto& entry : objectMap) {
    ObjectList* list = entry.second;
    if (!list) continue;
    for (std::size_t i = 0; i < list->size(); ++i) {
      GameObject* object = (*list)[i];
      for (std::size_t c = 0; c < object->components.size(); ++c) {
        object->components[c]->HandleMessage(message);
        if (worldGeneration != generation) return;
      }
    }
  }
}

void GameObjectManager::LowerHpBar(Message* message) {
  auto* hit = dynamic_cast<LowerBar*>(message);
  if (!hit) return;
  ObjectList* bars = List("HPFactory");
  if (!bars || hit->player < 0 || static_cast<std::size_t>(hit->player) >= bars->size()) {
    std::cout << "GameObjectManager: no HP bar " << hit->player << " to lower; hit ignored"
              << std::endl;
    return;
  }
  ShowFrame((*bars)[static_cast<std::size_t>(hit->player)], hit->frame);

  Player* defeated = nullptr;
  if (ObjectList* players = List("PlayerFactory")) {
    for (GameObject* object : *players) {
      auto* player = dynamic_cast<Player*>(object);
      if (!player || PlayerSide(*player) != hit->player) continue;
      if (SpriteControl* sprite = ObjectSprite(player)) sprite->SetHitFlash(hit->flag);
      defeated = player;
    }
  }
  if (hit->frame <= 6 || !defeated) return;

  if (ObjectList* levelObjects = List("LvlObjFactory")) {
    for (GameObject* marker : *levelObjects) {
      if (marker->type != OBJECT_RESULT_MARKER) continue;
      ShowFrame(defeated, 10);
      marker->position = defeated->position;
      marker->position.y -= 0.5f;
      marker->position.x += 0.5f;
    }
  }
  if (hit->player == 0 || hit->player == 1) loser = static_cast<std::int8_t>(hit->player);
  resultCountdown = 2.0f;

  Message victory(MSG_SFX_MATCH_OVER);
  Engine::Deliver("Sound", &victory);
  Message over(MSG_MATCH_OVER);
  Engine::Deliver("GameObjectManager", &over);
  Message pause(MSG_TOGGLE_PAUSE);
  Engine::Deliver("GameStateManager", &pause);
}

void GameObjectManager::RaiseHpBar(Message* message) {
  auto* pickup = dynamic_cast<IncreaseBar*>(message);
  if (!pickup) return;
  ObjectList* bars = List("HPFactory");
  if (!bars || pickup->bar < 0 || static_cast<std::size_t>(pickup->bar) >= bars->size()) {
    std::cout << "GameObjectManager: no HP bar " << pickup->bar << " to raise; pick-up ignored"
              << std::endl;
    return;
  }
  ShowFrame((*bars)[static_cast<std::size_t>(pickup->bar)], pickup->frame);
}

void GameObjectManager::Update(float dt) {
  if (resultCountdown > 0.0f) {
    CurrentMatchEnd().padCheckEnabled = true;
    resultCountdown -= dt;
    if (resultCountdown <= 0.0f) {
      resultCountdown = 0.0f;
      // The loser's opponent wins; value carries the winner.
      SendInt result(loser != 0 ? MSG_PLAYER1_WINS : MSG_PLAYER2_WINS, loser != 0 ? 0 : 1);
      Engine::Deliver("GameObjectManager", &result);
      CurrentMatchEnd().padCheckEnabled = false;
    }
  }
  bool changed = false;
  {
    WorldWalk walk;
    if (paused == 0) {
      RunningWalk(dt);
    } else {
      PausedWalk(dt);
    }
    changed = WorldChangePending();
  }
  // The walk has ended and what it asked for is done (a new world stands). The flags the loads
  // raised meant "stop walking the old world"; the next frame walks the new one in full.
  if (changed) {
    resumeSeen = false;
    stopUpdate = false;
  }
}

bool GameObjectManager::UpdateComponents(GameObject* object, float dt,
                                         std::uint64_t generation) {
  // The count is taken before the first call; the bound is re-checked because a component may
  // take another out of its object.
  const std::size_t count = object->components.size();
  for (std::size_t c = 0; c < count && c < object->components.size(); ++c) {
    const bool stopBefore = stopUpdate;
    const bool resumeBefore = resumeSeen;
    object->components[c]->Update(dt);
    // Only what this update raised counts here; a flag already up is the walk's business.
    if ((stopUpdate && !stopBefore) || (resumeSeen && !resumeBefore) ||
        worldGeneration != generation || WorldChangePending()) {
      return false;
    }
  }
  return true;
}

void GameObjectManager::RunningWalk(float dt) {
  for (auto& entry : objectMap) {
    ObjectList* list = entry.second;
    if (!list) continue;
    const std::uint64_t generation = worldGeneration;
    GameObject* doomed = nullptr;
    Walk walk = Walk::kContinue;
    for (std::size_t i = 0; i < list->size(); ++i) {
      GameObject* object = (*list)[i];
      const bool stopBefore = stopUpdate;
      if (object->destroyMark) {
        DestroyComponents(object);
        doomed = object;
      } else {
        UpdateComponents(object, dt, generation);
      }
      if (stopUpdate && !stopBefore) {
        // The pause menu asked to stop the iteration: nothing more is walked this frame.
        stopUpdate = false;
        walk = Walk::kStopAll;
        break;
      }
      if (WorldChangePending()) {
        // The world is replaced once the walk ends: nothing more of this one runs this frame.
        walk = Walk::kStopAll;
        break;
      }
      if (resumeSeen) {
        resumeSeen = false;
        walk = Walk::kStopList;
        break;
      }
      if (worldGeneration != generation) {
        walk = Walk::kStopList;
        break;
      }
    }
    // Only the last marked object of a list goes per frame. If the world was replaced during
    // the walk, the remembered object was destroyed with it.
    if (doomed && worldGeneration == generation) {
      auto it = std::find(list->begin(), list->end(), doomed);
      if (it != list->end()) {
        list->erase(it);
        delete doomed;
      }
    }
    if (walk == Walk::kStopAll) return;
  }
}

void GameObjectManager::PausedWalk(float dt) {
  for (auto& entry : objectMap) {
    ObjectList* list = entry.second;
    if (!list) continue;
    const std::uint64_t generation = worldGeneration;
    for (std::size_t i = 0; i < list->size(); ++i) {
      GameObject* object = (*list)[i];
      // Objects moved in the editor while paused are drawn at their new place.
      if (SpriteControl* sprite = ObjectSprite(object)) sprite->FollowOwner();
      bool goOn = true;
      if (!EditorVisible()) {
        if (object->GetComponent(COMPONENT_OPTION)) goOn = UpdateComponents(object, dt, generation);
        if (goOn && object->GetComponent(COMPONENT_PAUSE_MENU)) {
          goOn = UpdateComponents(object, dt, generation);
        }
      }
      if (stopUpdate) {
        stopUpdate = false;
        return;
      }
      if (WorldChangePending()) return;
      if (!goOn) break;
    }
    if (stopUpdate) {
      stopUpdate = false;
      return;
    }
    if (resumeSeen) {
      resumeSeen = false;
      return;
    }
  }
}

void GameObjectManager::DestroyAll() {
  ++worldGeneration;
  for (auto& entry : objectMap) {
    ObjectList* list = entry.second;
    if (!list) continue;
    // Taken out first: anything created while components are told they go stays in the list.
    ObjectList objects;
    objects.swap(*list);
    for (GameObject* object : objects) {
      DestroyComponents(object);
      delete object;
    }
  }
  Message destroyModels(MSG_DESTROY_ALL);
  Engine::Deliver("Graphics", &destroyModels);
}

void GameObjectManager::GiveId(GameObject& object) {
  object.id = CurrentRecord<ObjectIds>().next++;
}

void GameObjectManager::AssignId(GameObject& object, ObjectId id) {
  object.id = id;
  ObjectIds& ids = CurrentRecord<ObjectIds>();
  if (id >= ids.next) ids.next = id + 1;
}

GameObject* GameObjectManager::FindById(ObjectId id) const {
  if (id == 0) return nullptr;
  for (const auto& entry : objectMap) {
    if (!entry.second) continue;
    for (GameObject* object : *entry.second) {
      if (object && object->id == id) return object;
    }
  }
  return nullptr;
}

void GameObjectManager::Shutdown() {
  DestroyAll();
  for (auto& entry : objectMap) delete entry.second;
  objectMap.clear();
}
