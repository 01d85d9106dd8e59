#pragma once
// A stand-in for the window system that only hands out a window, for graphics runs that make
// their own window instead of starting the whole game.
#include <SDL.h>

#include <string>

#include "engine/Messages.h"
#include "engine/System.h"

class WindowStub : public System {
 public:
  explicit WindowStub(SDL_Window* window_) : window(window_) {}
  Message* HandleMessage(Message* message) override {
    if (message->id == MSG_INIT_GRAPHICS) static_cast<InitGraphics*>(message)->hwnd = window;
    return message;
  }
  void Update(float) override {}
  std::string GetName() override { return "Windows"; }
  SDL_Window* window;
};
