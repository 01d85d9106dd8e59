#include "platform/Platform.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/Gamepad.h"

namespace {

/// SDL's drivers that put a window on a screen, in SDL's order. Wayland is asked only inside a
/// Wayland session: its library prints an error of its own when there is none.
std::string ScreenDrivers() {
  std::string drivers = "x11";
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  if (wayland && *wayland) drivers += ",wayland";
  drivers += ",KMSDRM";
  return drivers;
}

}  // namespace

bool StartPlatform(bool video) {
  // Pads keep working while another window has the focus, as XInput pads do.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  if (!video) {
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
      std::cout << "The platform layer cannot be started: " << SDL_GetError() << std::endl;
      return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
      std::cout << "Game pads are not available: " << SDL_GetError() << std::endl;
    }
    return true;
  }

  // The game decides itself when to minimise.
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  // Only drivers that show a window: left to itself SDL falls back to its off-screen driver when
  // no display answers, and the game would run on unseen. SDL_VIDEODRIVER still picks any driver.
  const std::string drivers = ScreenDrivers();
  SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    const char* chosen = std::getenv("SDL_VIDEODRIVER");
    std::cout << "No display: the game window cannot be opened (";
    if (chosen && *chosen) {
      std::cout << SDL_GetError();
    } else {
      const char* display = std::getenv("DISPLAY");
      if (display && *display) {
        std::cout << "no X server answers on DISPLAY \"" << display << "\"";
      } else {
        std::cout << "DISPLAY is not set";
      }
    }
    std::cout << ")" << std::endl;
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::cout << "Game pads are not available: " << SDL_GetError() << std::endl;
  }
  return true;
}

void StopPlatform() {
  CloseAllPads();
  SDL_Quit();
}
