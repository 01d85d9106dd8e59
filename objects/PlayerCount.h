#pragma once
// How many players the player factory has made on this engine. Never reset while the engine
// runs, so successive matches number their players 0, 1, 2, 3, ... and the lowest bit alternates
// as long as players are created in pairs, player 1 first. A new engine counts from 0.
#include <cstdint>

struct PlayerCount {
  std::int32_t created = 0;
};

/// The running engine's record; with no engine, one record of the process stands in.
PlayerCount& CurrentPlayerCount();
