// The sound list.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "audio/SoundList.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // The explicit size keeps zero bytes inside the input instead of ending the text there.
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  // New for each input, so no entries carry over.
  SoundLists lists;
  ParseSoundList(in, "SOUND.txt", lists);
  return 0;
}
