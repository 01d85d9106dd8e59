#pragma once
// The whole game under test: every system built by the entry point's own functions, with the real
// "windows" settings and asset tree, a real window under Xvfb, real SDL events pushed into SDL's
// queue and virtual game pads. Frames run on a stepped clock, so the 60 frames-per-second limiter
// advances virtual time instead of sleeping. Only one harness may exist at a time.
#include <SDL.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Clock.h"
#include "graphics/FrameCapture.h"

class Engine;
class InputState;
class JsonSerializer;
class System;

class GameHarness {
 public:
  /// Builds and initialises the game. With windowsJson, the settings document is parsed from that
  /// text instead of "windows.json" (the serializer still opened the real file first).
  explicit GameHarness(const char* windowsJson = nullptr);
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

  /// The next frame as drawn (RequestFrameCapture, then one Step); empty without a GL context.
  FrameImage CaptureFrame();

  Engine& engine() { return *engine_; }
  /// The first system with that name, or null.
  System* FindSystem(const std::string& name);
  SteppedClock& clock() { return clock_; }
  SDL_Window* window();

 private:
  struct VirtualPad {
    SDL_JoystickID instanceId = -1;
    SDL_Joystick* joystick = nullptr;
    SDL_GameController* controller = nullptr;
  };

  VirtualPad* Pad(int pad);

  SteppedClock clock_;
  /// The parsed "windows" settings live as long as the game, as in the entry point.
  std::unique_ptr<JsonSerializer> settings_;
  Engine* engine_ = nullptr;
  InputState* input_ = nullptr;
  std::vector<VirtualPad> pads_;
  int mouseX_ = 0;
  int mouseY_ = 0;
};
