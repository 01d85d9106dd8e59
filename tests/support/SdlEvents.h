#pragma once
// Real SDL events pushed into SDL's own queue, as a player's keyboard, mouse and window manager
// would produce them; the game sees them on its next frame's event pump.
#include <SDL.h>

#include <string>

/// The id of the game window (0 when there is none).
Uint32 GameWindowId();

/// A key event for a Windows virtual-key code (translated back to its physical key).
void PushKeyEvent(int vk, bool down);
void PushMouseMotion(int x, int y);
/// button: SDL_BUTTON_LEFT, SDL_BUTTON_MIDDLE or SDL_BUTTON_RIGHT, at (x, y).
void PushMouseButton(int button, bool down, int x, int y);
void PushMouseWheel(int notches);
void PushTextInput(const std::string& utf8);
/// A window event such as SDL_WINDOWEVENT_FOCUS_LOST or SDL_WINDOWEVENT_CLOSE.
void PushWindowEvent(SDL_WindowEventID which);
