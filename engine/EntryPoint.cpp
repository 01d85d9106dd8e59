#include "engine/EntryPoint.h"

#include "data/JsonSerializer.h"
#include "engine/Engine.h"
#include "platform/InputState.h"

int RunCritterArena() {
  JsonSerializer settings;
  if (!settings.Open("windows") || !settings.Parse()) {
    settings.Close();
    return -1;
  }
  static Engine engine;
  InputState* input = new InputState();
  RegisterGameSystems(engine, settings);
  engine.InitializeAllSystems();
  engine.GameLoop();
  engine.running = false;
  engine.ShutdownAllSystems();
  delete input;
  return 0;
}
