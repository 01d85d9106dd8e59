#pragma once
// The one core object: the ordered systems, the frame loop with its clamped time step and
// profiler timings, and message delivery by system name or to every system.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/GameRandom.h"
#include "engine/Messages.h"
#include "engine/StateRecords.h"
#include "engine/SystemTimings.h"

class System;

/// Process-wide copy of the frame time step, read by many systems instead of their argument.
extern float gDeltaTime;

class Engine {
 public:
  static Engine* Instance;

  Engine();
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  /// Appends a system; registration order is the order of initialising, updating, shutting down
  /// and deleting. The Engine owns the system.
  void AddSystem(System* system);
  void InitializeAllSystems();
  /// Runs frames until running is false at the end of a frame.
  void GameLoop();
  /// One frame of the loop (the harness steps frames with it).
  void RunFrame();
  /// Calls Shutdown on every system, in registration order.
  void ShutdownAllSystems();

  /// Delivers to every system whose name equals target, in order; returns the message.
  Message* SendToSystem(const std::string& target, Message* message);
  /// Delivers to every system, in order.
  void Broadcast(Message* message);

  /// SendToSystem on the current engine. Components and helpers run in tests without one, where
  /// the message simply comes back unanswered.
  static Message* Deliver(const std::string& target, Message* message);
  /// Broadcast on the current engine, if there is one.
  static void DeliverToAll(Message* message);

  /// Frames per second that the limiter holds the loop to.
  static constexpr std::uint64_t kFrameNs = 1000000000ull / 60;

  bool running = true;
  std::int32_t frameCount = 0;
  std::int32_t nowMs = 0;
  std::int32_t lastFpsMs = 0;
  float fps = 0.0f;
  float fpsWindowMs = 250.0f;
  float dt = 0.0f;
  std::uint64_t frameStartNs = 0;
  std::uint64_t frameEndNs = 0;
  double frameSeconds = 0.0;
  /// Each system's share of the last frame, for the profiler panel.
  SystemTimings timings;
  std::vector<System*> systems;
  /// The systems' names, read once at registration: names are fixed, so delivery compares
  /// strings without building one per system per message.
  std::vector<std::string> systemNames;
  DeviceContext deviceContext = nullptr;
  /// Called at the end of every frame's systems, before the limiter: the game shows the drawn
  /// frame here (the engine itself knows no window).
  std::function<void()> presentFrame;
  /// False in tests that step frames as fast as the machine allows with a real clock.
  bool limitFrameRate = true;
  /// Every subsystem's state record; a new engine starts them all afresh.
  StateRecords records;
  /// The seeded generator of the match (the game seeds it at start-up).
  GameRandom random;
};

/// The running engine's record of type T (see StateRecords); with no engine (a unit test of one
/// component or rule), one record of the process stands in.
template <class T>
T& CurrentRecord() {
  if (Engine::Instance) return Engine::Instance->records.Get<T>();
  static T detached;
  return detached;
}
