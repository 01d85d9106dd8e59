/*
 * Builds SDL events by hand and puts them into SDL's queue. Every push function starts from a
 * blank event, adds the game window's id and the fields of its kind, and returns without waiting
 * for the game to react.
 */
#include "support/SdlEvents.h"

#include <cstring>

#include "engine/Engine.h"
#include "platform/KeyMap.h"

namespace {
// SDL_Event is a union, so it is cleared as a whole: fields a caller does not set, such as key
// modifiers or the repeat count, read as 0.
SDL_Event Blank(Uint32 type) {
  SDL_Event event;
  std::memset(&event, 0, sizeof event);
  event.type = type;
  event.common.timestamp = SDL_GetTicks();
  return event;
}
}  // namespace

Uint32 GameWindowId() {
  GetWindowsHandle handle;
  Engine::Deliver("Windows", &handle);
  return handle.hwnd ? SDL_GetWindowID(handle.hwnd) : 0;
}

void PushKeyEvent(int vk, bool down) {
  SDL_Event event = Blank(down ? SDL_KEYDOWN : SDL_KEYUP);
  event.key.windowID = GameWindowId();
  event.key.state = down ? SDL_PRESSED : SDL_RELEASED;
  // The way back yields one physical key per code: VK_RETURN always becomes the main Enter key.
  event.key.keysym.scancode = VirtualKeyToScancode(static_cast<std::uint8_t>(vk));
  event.key.keysym.sym = SDL_GetKeyFromScancode(event.key.keysym.scancode);
  SDL_PushEvent(&event);
}

void PushMouseMotion(int x, int y) {
  SDL_Event event = Blank(SDL_MOUSEMOTION);
  event.motion.windowID = GameWindowId();
  event.motion.x = x;
  event.motion.y = y;
  SDL_PushEvent(&event);
}

void PushMouseButton(int button, bool down, int x, int y) {
  SDL_Event event = Blank(down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP);
  event.button.windowID = GameWindowId();
  event.button.button = static_cast<Uint8>(button);
  event.button.state = down ? SDL_PRESSED : SDL_RELEASED;
  event.button.clicks = 1;
  event.button.x = x;
  event.button.y = y;
  SDL_PushEvent(&event);
}

void PushMouseWheel(int notches) {
  SDL_Event event = Blank(SDL_MOUSEWHEEL);
  event.wheel.windowID = GameWindowId();
  event.wheel.y = notches;
  event.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&event);
}

void PushTextInput(const std::string& utf8) {
  SDL_Event event = Blank(SDL_TEXTINPUT);
  event.text.windowID = GameWindowId();
  // Copies at most one byte less than the buffer holds; the blank event's last byte stays 0 and
  // ends the text, so longer text is cut.
  std::strncpy(event.text.text, utf8.c_str(), sizeof event.text.text - 1);
  SDL_PushEvent(&event);
}

void PushWindowEvent(SDL_WindowEventID which) {
  SDL_Event event = Blank(SDL_WINDOWEVENT);
  event.window.windowID = GameWindowId();
  event.window.event = static_cast<Uint8>(which);
  SDL_PushEvent(&event);
}
