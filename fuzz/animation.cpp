// Animation text files, against images of a few sizes (the first byte picks one).
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "fuzz/FuzzSupport.h"
#include "graphics/AnimationFile.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const int kSizes[][2] = {{512, 512}, {1, 1}, {0, 0}, {4096, 64}};
  const int* image = kSizes[size > 0 ? data[0] % 4 : 0];
  std::istringstream in(std::string(reinterpret_cast<const char*>(data), size));
  ReadAnimation(in, image[0], image[1], "animation.txt");
  return 0;
}
