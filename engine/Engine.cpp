/*
 * Owns the systems and drives them through start-up, frames and shutdown. Each frame updates them
 * in order with the step worked out at the end of the frame before, presents, waits out the rest
 * of the frame time, then derives the next step from the measured frame rate. Messages reach
 * systems by the names stored at registration.
 */
#include "engine/Engine.h"

#include <limits>

#include "engine/Clock.h"
#include "engine/System.h"

Engine* Engine::Instance = nullptr;
float gDeltaTime = 0.0167f;

namespace {
constexpr float kMaxStep = 0.0167f;
}

Engine::Engine() { Instance = this; }

Engine::~Engine() {
  for (System* system : systems) delete system;
  systems.clear();
  systemNames.clear();
  // A newer engine may have taken over Instance, and its pointer must survive this one's end.
  if (Instance == this) Instance = nullptr;
}

void Engine::AddSystem(System* system) {
  // Both lists grow together, since delivery matches systemNames[i] to systems[i].
  systems.push_back(system);
  systemNames.push_back(system->GetName());
}

void Engine::InitializeAllSystems() {
  gDeltaTime = kMaxStep;
  frameCount = 0;
  lastFpsMs = 0;
  fpsWindowMs = 250.0f;
  fps = 0.0f;
  dt = 0.0f;
  for (System* system : systems) system->Initialize();
  timings.profiler.clear();
  // Rows are in system order, so RunFrame can fill row i from system i. A system added later has
  // no row and goes untimed in the panel.
  for (System* system : systems) timings.profiler.push_back({": " + system->GetName(), 0.0f});
  RequestHDC request;
  SendToSystem("Graphics", &request);
  if (request.deviceContext) deviceContext = *request.deviceContext;
}

void Engine::GameLoop() {
  if (!running) return;
  do {
    RunFrame();
  } while (running);
}

void Engine::RunFrame() {
  Clock& clock = CurrentClock();
  frameStartNs = NowNs();

  // The count is re-read after every system, as a system may be appended during a frame.
  for (std::size_t i = 0; i < systems.size(); ++i) {
    timings.systemStartNs = NowNs();
    systems[i]->Update(dt);
    timings.systemEndNs = NowNs();
    timings.systemSeconds =
        static_cast<double>(timings.systemEndNs - timings.systemStartNs) / 1e9;
    if (i < timings.profiler.size()) {
      timings.profiler[i].value = static_cast<float>(timings.systemSeconds) * 100.0f;
    }
  }

  if (presentFrame) presentFrame();

  // The game's per-frame steps are tuned for 60 frames per second, with or without vsync.
  if (limitFrameRate) {
    const std::uint64_t spent = NowNs() - frameStartNs;
    // A frame that took 5,000,000 ns sleeps the remaining 11,666,666; one over the budget does not
    // sleep.
    if (spent < kFrameNs) clock.SleepNs(kFrameNs - spent);
  }

  frameEndNs = NowNs();
  frameSeconds = static_cast<double>(frameEndNs - frameStartNs) / 1e9;
  frameCount += 1;

  const std::uint64_t counter = clock.Counter();
  const std::uint64_t frequency = clock.Frequency();
  // Splitting off whole seconds keeps the product within 64 bits; a nanosecond counter times 1000
  // would overflow after about 213 days.
  nowMs = static_cast<std::int32_t>((counter / frequency) * 1000 + (counter % frequency) * 1000 / frequency);
  // Milliseconds of the counter wrap around 32 bits after 24.8 days of uptime; the modular
  // difference stays right across the wrap (a plain int32 subtraction would overflow there).
  const float elapsed = static_cast<float>(static_cast<std::uint32_t>(nowMs) -
                                           static_cast<std::uint32_t>(lastFpsMs));
  // The rate is averaged over a window of more than 250 ms: 16 frames in 256 ms give 62.5. Between
  // windows the last value stands.
  if (elapsed > fpsWindowMs) {
    lastFpsMs = nowMs;
    fps = static_cast<float>(frameCount) * 1000.0f / elapsed;
    frameCount = 0;
  }

  const float inverse = fps > 0.0f ? 1.0f / fps : std::numeric_limits<float>::infinity();
  // At 62.5 frames per second the step is 0.016. At 30 it is held to 0.0167 instead of 0.033, so a
  // slow machine slows the game rather than taking larger steps. An fps of 0 also ends at the cap.
  dt = inverse < kMaxStep ? inverse : kMaxStep;
  gDeltaTime = dt;
}

void Engine::ShutdownAllSystems() {
  for (System* system : systems) system->Shutdown();
}

Message* Engine::SendToSystem(const std::string& target, Message* message) {
  for (std::size_t i = 0; i < systems.size(); ++i) {
    if (systemNames[i] == target) systems[i]->HandleMessage(message);
  }
  return message;
}

void Engine::Broadcast(Message* message) {
  for (std::size_t i = 0; i < systems.size(); ++i) systems[i]->HandleMessage(message);
}

Message* Engine::Deliver(const std::string& target, Message* message) {
  return Instance ? Instance->SendToSystem(target, message) : message;
}

void Engine::DeliverToAll(Message* message) {
  if (Instance) Instance->Broadcast(message);
}
