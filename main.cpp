// The game is a library; the executable only starts it.
#include "engine/LeakCheckDefaults.h"
#include "game/EntryPoint.h"

int main(int argc, char** argv) { return RunCritterArena(argc, argv); }
