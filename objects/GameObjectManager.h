#pragma once
// The "GameObjectManager" system owns every live object: one list per factory name. Each frame
// it runs every component (or, while paused, only the menus), removes objects the editor
// deleted, forwards the broadcast-style messages to every component and runs the end of a
// match when an HP bar runs out.
//
// Walking the world while components may ask to replace it: a load, restart or destroy-all
// asked for during a walk (an update walk, or a broadcast handed to every component) waits until
// the walk has ended (WorldChanges.h), so no component's code runs after its object is freed.
// Once such a change waits, nothing more of the doomed world runs that frame; the changes are
// then carried out in the order asked, and the next frame walks the new world. MSG_RESUME and
// MSG_STOP_OBJECT_UPDATE still end a walk's list or the whole walk as before.
#include <cstdint>
#include <string>

#include "engine/Messages.h"
#include "engine/System.h"

#include "objects/GameObject.h"

/// The object manager's record: the next id it hands out.
struct ObjectIds {
  ObjectId next = 1;
};

class GameObjectManager : public System {
 public:
  GameObjectManager() = default;
  ~GameObjectManager() override;
  GameObjectManager(const GameObjectManager&) = delete;
  GameObjectManager& operator=(const GameObjectManager&) = delete;

  Message* HandleMessage(Message* message) override;
  void Update(float dt) override;
  std::string GetName() override { return "GameObjectManager"; }
  void Initialize() override {}
  /// Destroys every object, then deletes the lists.
  void Shutdown() override;

  /// OnDestroy and delete of every component, delete of every object, lists emptied (kept);
  /// then the graphics system is told to delete every model.
  void DestroyAll();

  /// Gives object the next id of the counter; CreateObject does it for every object it makes.
  static void GiveId(GameObject& object);
  /// Puts a known id on an object: a level reloaded from a file that was saved from this world
  /// gets its old ids back (the file holds none). The counter moves past id, so no later object
  /// shares it; the caller sees to it that no live object has it already.
  static void AssignId(GameObject& object, ObjectId id);
  /// The live object with that id, or null; 0 finds nothing.
  GameObject* FindById(ObjectId id) const;

  /// The live-object map; its address stays the same for the manager's whole life.
  ObjectMap objectMap;

  std::int32_t paused = 0;
  bool stopUpdate = false;
  bool resumeSeen = false;
  /// Seconds until the match result is announced; 0 when idle.
  float resultCountdown = 0.0f;
  /// 0 or 1: whose HP bar ran out.
  std::int8_t loser = 0;

 private:
  void RunningWalk(float dt);
  void PausedWalk(float dt);
  /// Updates the object's components; false when one of them raised stopUpdate or resumeSeen
  /// or the world was destroyed meanwhile: then the walk must not touch the list again.
  bool UpdateComponents(GameObject* object, float dt, std::uint64_t generation);
  void ForwardToComponents(Message* message);
  void LowerHpBar(Message* message);
  void RaiseHpBar(Message* message);
  ObjectList* List(const char* name);

  /// Counts destroy-alls, so that a walk notices the world was replaced under it.
  std::uint64_t worldGeneration = 0;
};
