// The sound files: loaded whole and opened as a stream through the game's audio device, on
// SDL's silent driver.
#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "audio/AudioDevice.h"
#include "fuzz/FuzzSupport.h"

namespace {
AudioDevice* device = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietStdout();
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  device = new AudioDevice();
  device->Open(8);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fuzz::ScratchFile scratch(fuzz::TempScratchPath("audio"));
  if (!scratch.Write(data, size)) return 0;
  if (AudioSound* sound = device->CreateSound(scratch.path, false)) device->ReleaseSound(sound);
  if (AudioSound* stream = device->CreateStream(scratch.path, true)) device->ReleaseSound(stream);
  return 0;
}
