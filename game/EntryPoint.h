#pragma once
// The program itself: start-up, the frame loop and shutdown of the whole game through Game.

/// The program: -1 when the "windows" settings cannot be read, 1 when no window can be opened,
/// else 0.
int RunCritterArena();
/// The program with its command line: none starts the game; "--simulate N ..." plays headless
/// matches (game/Simulation.h); anything else prints the usage and returns 2.
int RunCritterArena(int argc, char** argv);
