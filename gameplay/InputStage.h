#pragma once
// The input stage: once per frame, right after the window's events are pumped and before any
// system of the match runs, every player's command is made from that player's input source and
// stored in the PlayerCommands record (objects/PlayerCommand.h), where the controller, the shooter
// and the bounce pads read it.
#include "objects/PlayerCommand.h"

class InputSource;
class InputState;

/// Which source feeds each player; null means the keyboard and pads. Not owned.
struct InputSources {
  InputSource* players[2] = {nullptr, nullptr};
};

/// This frame's commands (the engine's record; a fallback one while no engine exists).
PlayerCommands& CurrentCommands();
/// One player's command; slot is taken by parity (0 for player 1, 1 for player 2).
const PlayerCommand& CommandFor(int slot);

/// Plugs a source in for a player (null: back to the keyboard and pads).
void SetInputSource(int slot, InputSource* source);

/// Asks every player's source for this frame's command; jumpPresses counts on from the previous
/// one.
void ProduceCommands();

/// Hooks the frame's input work onto the window system's event pump: the match policies just
/// before the events of a frame are pumped, the players' commands right after.
void InstallInputStage(InputState& input);
