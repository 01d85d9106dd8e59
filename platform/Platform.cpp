#include "platform/Platform.h"

#include <SDL.h>

#include <iostream>

#include "platform/Gamepad.h"

bool StartPlatform() {
  // Pads keep working while another window has the focus, as XInput pads do; the game decides
  // itself when to minimise.
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_MINIMIZE_ON_FOCUS_LOSS, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    std::cout << "No display: the game window cannot be opened (" << SDL_GetError() << ")"
              << std::endl;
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
