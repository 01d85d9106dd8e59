#pragma once
// Process-wide level flags: set when a level is loaded, read by the collision rules and the
// player controller (F5 flips the underwater flag for testing).

extern bool gUnderwaterLevel;
extern bool gWinterLevel;
