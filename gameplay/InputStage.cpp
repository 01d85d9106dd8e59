/*
 * Makes both players' commands for a frame in two passes: the sources in use are begun first, then
 * each fills a new command that replaces the stored one. An empty slot falls back to one shared
 * keyboard and pad source.
 */
#include "gameplay/InputStage.h"

#include "engine/Engine.h"
#include "gameplay/InputSource.h"
#include "gameplay/KeyboardPadSource.h"
#include "gameplay/MatchPolicies.h"
#include "objects/ObjectClasses.h"
#include "platform/InputState.h"

namespace {
KeyboardPadSource& DefaultSource() {
  static KeyboardPadSource source;
  return source;
}

InputSources& Sources() {
  return CurrentRecord<InputSources>();
}
}  // namespace

PlayerCommands& CurrentCommands() {
  return CurrentRecord<PlayerCommands>();
}

const PlayerCommand& CommandFor(int slot) { return CurrentCommands().players[PlayerSide(slot)]; }

void SetInputSource(int slot, InputSource* source) { Sources().players[PlayerSide(slot)] = source; }

void ProduceCommands() {
  InputSources& sources = Sources();
  InputSource* used[2];
  for (int slot = 0; slot < 2; ++slot) {
    used[slot] = sources.players[slot] ? sources.players[slot] : &DefaultSource();
  }
  used[0]->BeginFrame();
  // With both slots empty the two entries are the same object, which must begin only once a frame.
  if (used[1] != used[0]) used[1]->BeginFrame();

  PlayerCommands& commands = CurrentCommands();
  for (int slot = 0; slot < 2; ++slot) {
    const PlayerCommand& previous = commands.players[slot];
    PlayerCommand next;
    used[slot]->Fill(slot, next);
    // Counts presses, not held frames: jump up, down, down, up, down gives 0, 1, 1, 1, 2. The old
    // command is read through a reference, so this must precede the store.
    next.jumpPresses = previous.jumpPresses + (next.jump && !previous.jump ? 1 : 0);
    commands.players[slot] = next;
  }
}

void InstallInputStage(InputState& input) {
  input.beforeEvents = [] { RunMatchPolicies(); };
  input.afterEvents = [] {
    ReactToWindowEvents();
    ProduceCommands();
  };
}
