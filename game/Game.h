#pragma once
// The one start-up path of the game, used by the program, the whole-game test harness and the
// benchmarks alike: settings, platform, engine, input, the player's settings, the systems in
// order, initialising, showing the window; and the way back down.
#include <memory>

#include "engine/Clock.h"
#include "game/GameOptions.h"

class Engine;
class SettingsKeeper;

enum class StartResult {
  kStarted,
  /// The "windows" settings cannot be opened or parsed.
  kNoSettings,
  /// SDL cannot start (with a window: no display).
  kNoPlatform,
};

class Game {
 public:
  explicit Game(const GameOptions& options = GameOptions{});
  /// Stops the game if it still runs and ends the platform.
  ~Game();
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  /// Builds and initialises every system (the window stays hidden). Anything but kStarted leaves
  /// nothing behind.
  StartResult Start();
  /// Shows the window; false when a window was asked for and none exists.
  bool ShowWindow();
  /// The frame loop, until the game ends.
  void Run();
  /// Shuts every system down and deletes the engine with its records (the input among them);
  /// the platform stays up until the Game goes (tests close their virtual pads in between).
  void Stop();

  /// Valid between Start and Stop.
  Engine& engine() { return *engine_; }
  /// The clock frames run on when the options ask for a stepped one.
  SteppedClock& clock() { return clock_; }
  const GameOptions& options() const { return options_; }

 private:
  /// The end of every frame: the settings record follows the window's mode, and the settings
  /// file follows the record.
  void AfterFrame();

  GameOptions options_;
  SteppedClock clock_;
  Engine* engine_ = nullptr;
  bool platformStarted_ = false;
  /// Only while the options keep the player's settings.
  std::unique_ptr<SettingsKeeper> settingsKeeper_;
};

/// Shows the window made by the window system; false when there is none.
bool ShowGameWindow(Engine& engine);

/// Clears running and shuts every system down in registration order (deleting comes after).
void ShutdownGame(Engine& engine);
