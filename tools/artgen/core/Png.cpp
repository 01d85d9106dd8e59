/*
 * Encodes 8-bit RGBA pixels as PNG bytes in memory: stb hands its output to appendBytes, which
 * adds it to the vector that encodePng returns.
 */
#include "Png.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STBI_WRITE_NO_STDIO
#define STB_IMAGE_WRITE_STATIC  // the game links its own copy for screenshots
#include <stb/stb_image_write.h>

namespace art {
namespace {

void appendBytes(void* context, void* data, int size) {
  auto* out = static_cast<std::vector<uint8_t>*>(context);
  const auto* bytes = static_cast<const uint8_t*>(data);
  out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

std::vector<uint8_t> encodePng(const std::vector<uint8_t>& rgba, int width, int height) {
  std::vector<uint8_t> out;
  // The size_t casts stop the product overflowing int. A zero dimension or a buffer of the wrong
  // size gives an empty result.
  if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) return out;
  stbi_write_png_to_func(appendBytes, &out, width, height, 4, rgba.data(), width * 4);
  return out;
}

std::vector<uint8_t> encodePng(const Canvas& canvas) { return encodePng(canvas.toRgba8(), canvas.width(), canvas.height()); }

}  // namespace art
