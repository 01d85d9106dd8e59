#pragma once
// The whole game under test, started by the game's own start-up (Game), with the real "windows"
// settings and asset tree, real SDL events pushed into SDL's queue and virtual game pads. With a
// window it runs under Xvfb and draws; on the null back end it has no window and draws nothing,
// for tests that look at no pixels. Frames run on a stepped clock, so the 60 frames-per-second
// limiter advances virtual time instead of sleeping. Only one harness may exist at a time.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "game/Game.h"
#include "graphics/FrameCapture.h"

class Engine;
class System;

/// Where the game under test shows its frames.
enum class Backend {
  /// A real window with an OpenGL context under Xvfb.
  kWindow,
  /// No window, no OpenGL context, no display needed.
  kNull,
};

class GameHarness {
 public:
  /// Builds and initialises the game. With windowsJson, the settings document is parsed from that
  /// text instead of "windows.json" (the serializer still opened the real file first).
  explicit GameHarness(const char* windowsJson = nullptr);
  explicit GameHarness(Backend backend, const char* windowsJson = nullptr);
  /// The game started with these options (begin with Options and change what the test needs).
  explicit GameHarness(const GameOptions& options);

  /// What the harness starts the game with: a window or the null back end, a stepped clock, no
  /// message boxes, no sound device, the default seed, the player's settings neither read nor
  /// written.
  static GameOptions Options(Backend backend, const char* windowsJson = nullptr);
  ~GameHarness();
  GameHarness(const GameHarness&) = delete;
  GameHarness& operator=(const GameHarness&) = delete;

  /// Runs n frames through Engine::RunFrame.
  void Step(int n = 1);

  /// Key events for a Windows virtual-key code, pushed into SDL's queue (seen on the next Step).
  void PressKey(int vk);
  void ReleaseKey(int vk);
  /// Press and release before the next frame: the key reads down for one frame.
  void TapKey(int vk);

  /// Mouse events in client pixels; button is SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE or
  /// SDL_BUTTON_RIGHT.
  void MoveMouse(int x, int y);
  void PressMouse(int button);
  void ReleaseMouse(int button);
  /// One wheel notch is 1.
  void ScrollMouse(int notches);
  /// Text typed into the window (one character message per code point).
  void TypeText(const std::string& utf8);
  /// Pushes any SDL event (window events, quit ...).
  void PushEvent(SDL_Event event);

  /// Attaches a virtual game controller; returns its handle for the calls below. The game opens
  /// it on the next Step (the first pad is user index 0, the second 1).
  int AttachPad();
  void SetPadButton(int pad, SDL_GameControllerButton button, bool down);
  /// value as SDL game controllers report it: sticks -32768 ... 32767 (Y down positive),
  /// triggers 0 ... 32767.
  void SetPadAxis(int pad, SDL_GameControllerAxis axis, int value);
  void DetachPad(int pad);

  /// The next frame as drawn (RequestFrameCapture, then one Step); empty without a GL context
  /// (always on the null back end).
  FrameImage CaptureFrame();

  Engine& engine() { return game_->engine(); }
  /// The first system with that name, or null.
  System* FindSystem(const std::string& name);
  SteppedClock& clock() { return game_->clock(); }
  SDL_Window* window();

 private:
  struct VirtualPad {
    SDL_JoystickID instanceId = -1;
    SDL_Joystick* joystick = nullptr;
    SDL_GameController* controller = nullptr;
  };

  VirtualPad* Pad(int pad);

  std::unique_ptr<Game> game_;
  std::vector<VirtualPad> pads_;
  int mouseX_ = 0;
  int mouseY_ = 0;
};
