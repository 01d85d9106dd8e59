#pragma once
// The window system alone on a real SDL window, with stand-in systems that record what reaches
// them: a "GameStateManager" (answers the menu-screen and paused questions as told, and polls the
// pads each frame as the real one does) and an "ImGui" at the end that sees every broadcast.
// Frames run on a stepped clock.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "engine/Messages.h"
#include "engine/System.h"
#include "platform/WindowSettings.h"

class Engine;
class InputState;
class WindowsSystem;

/// What a recorder saw: the id, and for window events (68) the window message and parameters.
struct Received {
  std::int32_t id = 0;
  std::uint32_t msg = 0;
  WParam wParam = 0;
  LParam lParam = 0;
  float x = 0.0f;
  float y = 0.0f;
  bool flag = false;
};

class WindowRecorder : public System {
 public:
  explicit WindowRecorder(std::string name_) : name(std::move(name_)) {}
  Message* HandleMessage(Message* message) override;
  void Update(float dt) override;
  std::string GetName() override { return name; }

  /// The ids received, in order, leaving out the per-frame menu-screen question (33).
  std::vector<std::int32_t> Ids() const;
  /// The window messages relayed with id 68, in order.
  std::vector<Received> WindowMessages() const;

  std::string name;
  std::vector<Received> received;
  int updates = 0;
  /// Answers to id 33 and id 114.
  std::int32_t menuScreen = 0;
  bool paused = false;
  /// Poll both pads at the start of every update, like the game state manager.
  bool pollPads = false;
};

class WindowTestbed {
 public:
  /// The window system made from settings (by default the shipped 1280 x 720 window).
  explicit WindowTestbed(const WindowSettings& settings = WindowSettings{});
  ~WindowTestbed();
  WindowTestbed(const WindowTestbed&) = delete;
  WindowTestbed& operator=(const WindowTestbed&) = delete;

  void Step(int n = 1);
  /// A key event for a virtual-key code, pushed into SDL's queue, then one frame.
  void Press(int vk);
  void Release(int vk);
  /// Forget what the recorders saw so far.
  void ClearRecords();

  SteppedClock clock;
  Engine* engine = nullptr;
  InputState* input = nullptr;
  WindowsSystem* windows = nullptr;
  WindowRecorder* gameState = nullptr;
  WindowRecorder* overlay = nullptr;
};
