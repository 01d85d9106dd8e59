// The game is a library; the executable only starts it.
#include "engine/EntryPoint.h"

int main() { return RunCritterArena(); }
