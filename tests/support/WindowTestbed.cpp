/*
 * Runs the window system in a real engine between recorder systems, so that tests can push input,
 * step frames and read what arrived. The constructor starts the platform, builds the engine, runs
 * two frames and clears the records, so a test begins with empty lists. Recorders note every
 * message they are handed and answer the two queries by writing into the message itself.
 */
#include "support/WindowTestbed.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/Engine.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/MessageBox.h"
#include "platform/Platform.h"
#include "platform/WindowsSystem.h"
#include "support/SdlEvents.h"

Message* WindowRecorder::HandleMessage(Message* message) {
  Received r;
  r.id = message->id;
  // The id alone decides which derived type the message is cast to, so a new case must use the
  // type sent with that id. Ids without a case are still recorded, with the other fields left at
  // zero.
  switch (message->id) {
    case MSG_GET_MENU_SCREEN:
      static_cast<SendInt*>(message)->value = menuScreen;
      break;
    case MSG_QUERY_PAUSED:
      static_cast<SendBool*>(message)->value = paused;
      break;
    case MSG_WINDOW_EVENT: {
      auto* event = static_cast<SendWindowsHandle*>(message);
      r.msg = event->msg;
      r.wParam = event->wParam;
      r.lParam = event->lParam;
      break;
    }
    case MSG_WINDOW_RESIZED: {
      auto* size = static_cast<SendVec2Bool*>(message);
      r.x = size->x;
      r.y = size->y;
      r.flag = size->flag;
      break;
    }
    default:
      break;
  }
  received.push_back(r);
  return message;
}

void WindowRecorder::Update(float) {
  ++updates;
  if (pollPads) {
    CurrentInput().pads[0].Poll();
    CurrentInput().pads[1].Poll();
  }
}

std::vector<std::int32_t> WindowRecorder::Ids() const {
  std::vector<std::int32_t> ids;
  for (const Received& r : received) {
    if (r.id != MSG_GET_MENU_SCREEN) ids.push_back(r.id);
  }
  return ids;
}

std::vector<Received> WindowRecorder::WindowMessages() const {
  std::vector<Received> messages;
  for (const Received& r : received) {
    if (r.id == MSG_WINDOW_EVENT) messages.push_back(r);
  }
  return messages;
}

WindowTestbed::WindowTestbed(const WindowSettings& settings) {
  gMessageBoxesEnabled = false;
  SetClock(&clock);
  if (!StartPlatform()) {
    // A constructor that throws gets no destructor call, so the clock is detached here; otherwise
    // a pointer to a dead member would stay registered.
    SetClock(nullptr);
    throw std::runtime_error("no display for the game window");
  }
  // Drop what earlier tests left in SDL's queue.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  engine = new Engine();
  OpenInputDevices();
  input = &engine->records.Get<InputState>();
  windows = new WindowsSystem(settings);
  engine->AddSystem(windows);
  gameState = new WindowRecorder("GameStateManager");
  engine->AddSystem(gameState);
  overlay = new WindowRecorder("ImGui");
  engine->AddSystem(overlay);
  engine->InitializeAllSystems();
  if (windows->windowHandle) {
    SDL_ShowWindow(windows->windowHandle);
    SDL_RaiseWindow(windows->windowHandle);
  }
  // Settle the window's own start-up events (shown, exposed, focus) before a test looks.
  Step(2);
  ClearRecords();
}

WindowTestbed::~WindowTestbed() {
  engine->running = false;
  // Systems shut down while the engine and the platform still exist.
  engine->ShutdownAllSystems();
  delete engine;
  StopPlatform();
  SetClock(nullptr);
}

void WindowTestbed::Step(int n) {
  for (int i = 0; i < n; ++i) engine->RunFrame();
}

void WindowTestbed::Press(int vk) {
  PushKeyEvent(vk, true);
  Step();
}

void WindowTestbed::Release(int vk) {
  PushKeyEvent(vk, false);
  Step();
}

// Empties only the message lists; the updates counters run on, so compare them with a value read
// beforehand.
void WindowTestbed::ClearRecords() {
  gameState->received.clear();
  overlay->received.clear();
}
