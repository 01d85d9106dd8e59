// PNG encoding through stb_image_write, into memory so that unchanged files are not rewritten.
#pragma once

#include <cstdint>
#include <vector>

#include "Canvas.h"

namespace art {

std::vector<uint8_t> encodePng(const std::vector<uint8_t>& rgba, int width, int height);
std::vector<uint8_t> encodePng(const Canvas& canvas);

}  // namespace art
