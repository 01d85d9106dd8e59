#pragma once
// The players' spawn points per level, from the spawn-position file ("SpawnPos"): an object
// with "OBJECTS", an array of entries {"Level": integer, "P1SpawnPos": [x, y, z],
// "P2SpawnPos": [x, y, z]}.
#include <string>
#include <vector>

#include "engine/Vec3.h"

class JsonSerializer;

/// Entry n holds the points filed under "Level" n: player 1's first, then player 2's.
using SpawnTable = std::vector<std::vector<Vec3>>;

/// Appends one empty entry per element of "OBJECTS" (in file order) and files the element's
/// two points under entry number "Level" of the whole table. Read again (every match start
/// does), the table grows and the first read's points stay at positions 0 and 1. An element whose "Level" is negative or larger than its own
/// position in the file, or that lacks a key, is reported in one line and files nothing. False
/// when the file cannot be opened or parsed, or has no "OBJECTS" array.
bool ReadSpawnFile(JsonSerializer& serializer, const std::string& name, SpawnTable& table);
