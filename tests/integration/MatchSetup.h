#pragma once
// Starting a match in the whole game the way the game state manager does it: the level, then
// player 1's and player 2's characters at the level's spawn points from "SpawnPos", then the
// components are bound. Helpers to find the match's objects and to wait for the countdown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "data/JsonSerializer.h"
#include "data/SpawnPositions.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "gameplay/GameFlags.h"
#include "gameplay/GameStateManager.h"
#include "objects/GameObject.h"
#include "objects/ObjectClasses.h"
#include "physics/Body.h"
#include "support/GameHarness.h"

namespace match {

inline const char* const kArenas[] = {"NewLevel1", "JumpingLevel", "Underwaterlevel",
                                      "Winterlevel"};
inline const char* const kCharacters[] = {"Rooster", "Monkey", "Sheep", "Tiger"};

/// The spawn points filed under level number level (0 ... 3) in "SpawnPos": player 1's, then
/// player 2's.
inline std::vector<Vec3> SpawnPoints(int level) {
  JsonSerializer file;
  SpawnTable table;
  if (!ReadSpawnFile(file, "SpawnPos", table) || level < 0 ||
      level >= static_cast<int>(table.size())) {
    return {};
  }
  return table[static_cast<std::size_t>(level)];
}

inline ObjectMap& Objects(GameHarness& h) {
  GetObjectMap request;
  h.engine().SendToSystem("GameObjectManager", &request);
  return *request.objectMap;
}

inline ObjectList& Group(GameHarness& h, const std::string& factory) {
  return *Objects(h).at(factory);
}

/// The character index (the portraits' order) of a character file, or -1.
inline int CharacterIndex(const char* name) {
  for (int i = 0; i < 4; ++i) {
    if (std::string(name) == kCharacters[i]) return i;
  }
  return -1;
}

/// With a game state manager, the characters chosen as the character select chooses them and
/// the level as the level select does (the manager loads the arena and both characters and runs
/// the countdown); without one, messages 61, 64 (twice, with the spawn points) and 65, as a
/// match start sends them.
inline void StartMatch(GameHarness& h, int level, const char* p1, const char* p2) {
  if (auto* states = dynamic_cast<GameStateManager*>(h.FindSystem("GameStateManager"))) {
    ASSERT_GE(CharacterIndex(p1), 0) << p1;
    ASSERT_GE(CharacterIndex(p2), 0) << p2;
    states->p1Cursor = CharacterIndex(p1);
    states->p2Cursor = CharacterIndex(p2);
    SendInt toMatch(MSG_CHANGE_STATE, level + 1);
    h.engine().SendToSystem("GameStateManager", &toMatch);
    return;
  }
  const std::vector<Vec3> spawn = SpawnPoints(level);
  ASSERT_EQ(spawn.size(), 2u) << "SpawnPos has no entry for level " << level;
  LoadLevel load(kArenas[level]);
  h.engine().SendToSystem("Factory", &load);
  LoadCharacter one(p1, spawn[0]);
  h.engine().SendToSystem("Factory", &one);
  LoadCharacter two(p2, spawn[1]);
  h.engine().SendToSystem("Factory", &two);
  Message init(MSG_INIT_COMPONENTS);
  h.engine().SendToSystem("Factory", &init);
}

/// Steps until the countdown is over (at once when nothing runs one).
inline void WaitForCountdown(GameHarness& h) {
  for (int i = 0; i < 400 && (CurrentGameFlags().countdownActive || CurrentGameFlags().countdownShowing); ++i) h.Step();
}

/// The players of the match, player 1 first.
inline Player* PlayerNumber(GameHarness& h, int slot) {
  for (GameObject* object : Group(h, "PlayerFactory")) {
    auto* player = dynamic_cast<Player*>(object);
    if (player && (player->playerIndex & 1) == slot) return player;
  }
  return nullptr;
}

inline Body* BodyOf(GameObject* object) {
  return object ? dynamic_cast<Body*>(object->GetComponent(COMPONENT_BODY)) : nullptr;
}

}  // namespace match
