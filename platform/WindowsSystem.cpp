#include "platform/WindowsSystem.h"

#include <SDL.h>

#include <iostream>

#include "engine/Engine.h"
#include "platform/Gamepad.h"
#include "platform/InputState.h"
#include "platform/VirtualKeys.h"
#include "platform/WindowMessages.h"
#include "engine/Printable.h"

WindowState& CurrentWindowState() {
  return CurrentRecord<WindowState>();
}

namespace {

constexpr int kDefaultWidth = 1280;
constexpr int kDefaultHeight = 720;
constexpr int kLargestSide = 16384;

/// A configured size that SDL can make a window of; otherwise one line and the default.
int CheckedSide(int value, int fallback, const char* key, const std::string& where) {
  if (value >= 1 && value <= kLargestSide) return value;
  std::cout << Printable(where) << ": key \"" << key << "\" is " << value << ", not a size from 1 to "
            << kLargestSide << "; using " << fallback << std::endl;
  return fallback;
}

/// glViewport, looked up through SDL so the platform layer needs no GL library of its own.
void SetViewport(int width, int height) {
  if (!SDL_GL_GetCurrentContext()) return;
  using ViewportFn = void (*)(int, int, int, int);
  auto viewport = reinterpret_cast<ViewportFn>(SDL_GL_GetProcAddress("glViewport"));
  if (viewport) viewport(0, 0, width, height);
}

}  // namespace

WindowsSystem::WindowsSystem(const WindowSettings& settings) {
  WindowState& window = CurrentWindowState();
  SDL_DisplayMode desktop;
  if (settings.createWindow && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    desktopWidth = desktop.w;
    desktopHeight = desktop.h;
  }

  const std::string& where = settings.source;
  windowTitle = settings.title;
  window = WindowState{};
  window.clientWidth = CheckedSide(settings.width, kDefaultWidth, "Width", where);
  window.clientHeight = CheckedSide(settings.height, kDefaultHeight, "Height", where);
  windowed = settings.screenMode;

  if (settings.createWindow) {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    // Hidden until the entry point shows it, once every system is ready.
    windowHandle = SDL_CreateWindow(windowTitle.c_str(), SDL_WINDOWPOS_UNDEFINED,
                                    SDL_WINDOWPOS_UNDEFINED, window.clientWidth,
                                    window.clientHeight, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    if (!windowHandle) {
      std::cout << "The game window could not be created: " << SDL_GetError() << std::endl;
    }
  }
  window.windowedWidth = window.clientWidth;
  window.windowedHeight = window.clientHeight;

  // The game starts in the mode opposite to the setting: 0 ends here in a window.
  ToggleFullScreen();
}

WindowsSystem::~WindowsSystem() {
  WindowState& window = CurrentWindowState();
  if (window.cursorHidden) SDL_ShowCursor(SDL_ENABLE);
  window.cursorHidden = false;
  if (windowHandle) SDL_DestroyWindow(windowHandle);
  windowHandle = nullptr;
}

void WindowsSystem::ToggleFullScreen() {
  WindowState& window = CurrentWindowState();
  if (windowed) {
    if (windowHandle) SDL_SetWindowFullscreen(windowHandle, SDL_WINDOW_FULLSCREEN_DESKTOP);
    windowed = 0;
    SetViewport(desktopWidth, desktopHeight);
    window.clientWidth = desktopWidth;
    window.clientHeight = desktopHeight;
  } else {
    if (windowHandle) {
      SDL_SetWindowFullscreen(windowHandle, 0);
      SDL_SetWindowSize(windowHandle, window.windowedWidth, window.windowedHeight);
      // The frame's outer top-left corner goes to the screen's corner.
      int top = 0, left = 0, bottom = 0, right = 0;
      if (SDL_GetWindowBordersSize(windowHandle, &top, &left, &bottom, &right) != 0) {
        top = left = 0;
      }
      SDL_SetWindowPosition(windowHandle, left, top);
    }
    windowed = 1;
    SetViewport(window.windowedWidth, window.windowedHeight);
    window.clientWidth = window.windowedWidth;
    window.clientHeight = window.windowedHeight;
  }
  SendVec2Bool resized(MSG_WINDOW_RESIZED, static_cast<float>(window.clientWidth),
                       static_cast<float>(window.clientHeight), windowed != 0);
  Engine::DeliverToAll(&resized);
}

Message* WindowsSystem::HandleMessage(Message* message) {
  WindowState& window = CurrentWindowState();
  switch (message->id) {
    case MSG_GET_WINDOW_SIZE: {
      auto* size = static_cast<SendVec2Bool*>(message);
      size->x = static_cast<float>(window.clientWidth);
      size->y = static_cast<float>(window.clientHeight);
      break;
    }
    case MSG_TOGGLE_FULLSCREEN:
      ToggleFullScreen();
      break;
    case MSG_INIT_GRAPHICS: {
      auto* init = static_cast<InitGraphics*>(message);
      init->hwnd = windowHandle;
      init->width = window.clientWidth;
      init->height = window.clientHeight;
      break;
    }
    case MSG_GET_WINDOW_HANDLE:
      static_cast<GetWindowsHandle*>(message)->hwnd = windowHandle;
      break;
    case MSG_GET_SCREEN_MODE:
      static_cast<SendInt*>(message)->value = windowed;
      break;
    default:
      break;
  }
  return message;
}

void WindowsSystem::Update(float /*dt*/) {
  InputState& input = CurrentInput();
  WindowState& window = CurrentWindowState();

  // 1. Pad 1's raw state; the cursor stays hidden while that pad is connected. With no window
  // there is no cursor, and SDL's mouse is not started to ask.
  const bool padConnected = ReadPadState(0, input.pads[0].state);
  if (padConnected && windowHandle) {
    SDL_ShowCursor(SDL_DISABLE);
    window.cursorHidden = true;
  } else if (window.cursorHidden) {
    SDL_ShowCursor(SDL_ENABLE);
    window.cursorHidden = false;
  }

  // 2. F11.
  if (IsKeyTriggered(VK_F11)) ToggleFullScreen();

  // 3. The frame's input work that belongs to higher layers sees the keys as they stand before
  // this frame's events (the match's pause request and F5 are decided there).
  if (input.beforeEvents) input.beforeEvents();

  // 4. Every queued event, then what reacts to them (the players' commands are made there).
  input.focusLost = false;
  pump.PumpFrame([this](const WindowMessage& m) { WindowProc(m.msg, m.wParam, m.lParam); });
  if (input.afterEvents) input.afterEvents();
}

void WindowsSystem::WindowProc(std::uint32_t msg, WParam wParam, LParam lParam) {
  Engine* engine = Engine::Instance;
  SendWindowsHandle event(windowHandle, msg, wParam, lParam);
  if (engine) engine->Broadcast(&event);

  InputState& input = CurrentInput();
  const bool press = msg == WM_KEYDOWN || msg == WM_LBUTTONDOWN || msg == WM_RBUTTONDOWN ||
                     msg == WM_MBUTTONDOWN;
  if (press && input.keepPressFromGame && input.keepPressFromGame(msg, wParam, lParam)) return;
  switch (msg) {
    case WM_DESTROY:
      if (engine) engine->running = false;
      break;
    case WM_KILLFOCUS: {
      // A windowed game that hides itself whenever another window is clicked would be a fault:
      // only full screen gives the desktop back.
      if (!windowed && windowHandle) SDL_MinimizeWindow(windowHandle);
      // Whether that pauses the match is the game's rule, read after the events.
      input.focusLost = true;
      break;
    }
    case WM_KEYDOWN:
      input.keys[wParam & 0xFF] = 1;
      break;
    case WM_KEYUP:
      input.keys[wParam & 0xFF] = 0;
      input.keyLatch[wParam & 0xFF] = 0;
      break;
    case WM_LBUTTONDOWN:
      input.keys[VK_LBUTTON] = 1;
      break;
    case WM_LBUTTONUP:
      input.keys[VK_LBUTTON] = 0;
      input.keyLatch[VK_LBUTTON] = 0;
      break;
    case WM_RBUTTONDOWN:
      input.keys[VK_RBUTTON] = 1;
      break;
    case WM_RBUTTONUP:
      input.keys[VK_RBUTTON] = 0;
      input.keyLatch[VK_RBUTTON] = 0;
      break;
    case WM_MBUTTONDOWN:
      input.keys[VK_MBUTTON] = 1;
      break;
    case WM_MBUTTONUP:
      input.keys[VK_MBUTTON] = 0;
      input.keyLatch[VK_MBUTTON] = 0;
      break;
    default:
      break;
  }
}
