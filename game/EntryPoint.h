#pragma once
// The program itself: start-up, the frame loop and shutdown of the whole game through Game.

/// The program: -1 when the "windows" settings cannot be read, 1 when no window can be opened,
/// else 0.
int RunCritterArena();
