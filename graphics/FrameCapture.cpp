/*
 * Hands a drawn frame from GL to an image in memory. RequestFrameCapture parks the caller's
 * pointer in the graphics record, FinishFrameCapture fills the image at the end of a frame, and
 * SaveFramePng writes such an image to disk. Only the address is kept, so the target must stay
 * alive until it is filled.
 */
#include "graphics/FrameCapture.h"

#include <stb/stb_image_write.h>

#include <cstring>
#include <iostream>

#include "graphics/FrameReadback.h"
#include "graphics/GLContext.h"
#include "graphics/GraphicsState.h"

void RequestFrameCapture(FrameImage* target) { GraphicsRecord().pendingCapture = target; }

bool FrameCapturePending() { return GraphicsRecord().pendingCapture != nullptr; }

void ReadWindowPixels(int width, int height, FrameImage& image) {
  image = FrameImage{};
  if (width <= 0 || height <= 0) return;
  const std::size_t row = static_cast<std::size_t>(width) * 4;
  std::vector<std::uint8_t> bottomUp(row * static_cast<std::size_t>(height));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
  image.width = width;
  image.height = height;
  image.rgba.resize(bottomUp.size());
  // GL returns the bottom row first, so the rows are copied in reverse: with height 3, output row
  // 0 comes from row 2.
  for (int y = 0; y < height; ++y) {
    std::memcpy(&image.rgba[static_cast<std::size_t>(y) * row],
                &bottomUp[static_cast<std::size_t>(height - 1 - y) * row], row);
  }
}

void FinishFrameCapture(int width, int height, bool glReady) {
  FrameImage*& pending = GraphicsRecord().pendingCapture;
  if (!pending) return;
  FrameImage* target = pending;
  // Clears the record through the reference, so one request fills one image.
  pending = nullptr;
  if (glReady) {
    ReadWindowPixels(width, height, *target);
  } else {
    *target = FrameImage{};
  }
}

bool SaveFramePng(const FrameImage& image, const std::string& path) {
  // Negative sizes count as 0, which makes the product 0 and refuses the image instead of wrapping
  // to a huge size.
  const std::size_t expected =
      static_cast<std::size_t>(image.width > 0 ? image.width : 0) *
      static_cast<std::size_t>(image.height > 0 ? image.height : 0) * 4;
  if (expected == 0 || image.rgba.size() != expected) {
    std::cout << "Frame \"" << path << "\" not saved: the image is empty" << std::endl;
    return false;
  }
  if (!stbi_write_png(path.c_str(), image.width, image.height, 4, image.rgba.data(),
                      image.width * 4)) {
    std::cout << "Frame \"" << path << "\" cannot be written." << std::endl;
    return false;
  }
  return true;
}
