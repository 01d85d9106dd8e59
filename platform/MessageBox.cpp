/*
 * Prints and flushes the message first, so it is out before the blocking SDL box, if enabled,
 * opens.
 */
#include "platform/MessageBox.h"

#include <SDL.h>

#include <iostream>

bool gMessageBoxesEnabled = true;

void ShowMessageBox(const std::string& caption, const std::string& text) {
  std::cout << caption << ": " << text << std::endl;
  if (gMessageBoxesEnabled) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, caption.c_str(), text.c_str(), nullptr);
  }
}
