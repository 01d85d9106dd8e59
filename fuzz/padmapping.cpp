// The extra pad mapping lines.
#include <SDL.h>

#include <cstddef>
#include <cstdint>

#include "fuzz/FuzzSupport.h"
#include "platform/Gamepad.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietStdout();
  // Set before SDL_Init, because SDL picks its joystick drivers there; "0" keeps the HIDAPI ones
  // out.
  SDL_SetHint(SDL_HINT_JOYSTICK_HIDAPI, "0");
  SDL_Init(SDL_INIT_GAMECONTROLLER);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // One path for the whole process, rewritten for each input.
  static const fuzz::ScratchFile scratch(fuzz::TempScratchPath("padmapping"));
  if (!scratch.Write(data, size)) return 0;
  LoadPadMappings(scratch.path.c_str());
  return 0;
}
