// The PNG decoding the textures are loaded with.
#include <cstddef>
#include <cstdint>

#include <stb/stb_image.h>

#include <string>

#include "fuzz/FuzzSupport.h"
#include "graphics/PngFile.h"

namespace {
// Keeps the pixel reads from being optimised away.
volatile bool opaqueSeen = false;
}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::QuietStdout();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > static_cast<std::size_t>(1) << 24) return 0;
  int width = 0;
  int height = 0;
  std::string failure;
  // Decoded as the texture cache does.
  stbi_uc* pixels = DecodePng(data, size, width, height, failure);
  if (pixels) {
    // Every pixel's alpha is read, as the cache does to tell opaque images.
    bool opaque = true;
    for (long i = 3; i < static_cast<long>(width) * height * 4; i += 4) opaque &= pixels[i] == 255;
    stbi_image_free(pixels);
    opaqueSeen = opaque;
  }
  return 0;
}
