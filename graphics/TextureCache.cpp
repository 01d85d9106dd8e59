#include "graphics/TextureCache.h"

#include <stb/stb_image.h>

#include <iostream>

#include "engine/Engine.h"
#include "engine/Printable.h"
#include "graphics/GLContext.h"
#include "graphics/PngFile.h"

namespace {

void ReportMissing(const std::string& imagePath, CachedTexture& entry) {
  // Counted only as far as the summary, so a long evening of sprites cannot overflow it.
  if (entry.reported > TextureCache::kReportedSprites) return;
  ++entry.reported;
  // The path comes from a level file: escaped, it cannot drive the terminal.
  std::cout << "Texture \"" << Printable(imagePath) << "\" ";
  if (entry.reported > TextureCache::kReportedSprites) {
    std::cout << "cannot be loaded either for more sprites; those are not listed" << std::endl;
  } else {
    std::cout << "cannot be loaded (" << Printable(entry.failure)
              << "); the sprite is drawn without it." << std::endl;
  }
}

}  // namespace

bool AllOpaque(const unsigned char* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return false;
  const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < texels; ++i) {
    if (rgba[4 * i + 3] != 255) return false;
  }
  return true;
}

const CachedTexture& TextureCache::Acquire(const std::string& imagePath) {
  auto found = entries.find(imagePath);
  if (found != entries.end()) {
    if (!found->second.decoded) ReportMissing(imagePath, found->second);
    return found->second;
  }

  CachedTexture entry;
  if (!GLReady()) {
    // Nothing is drawn: the size is all a sprite needs, and decoding every image of every screen
    // would be most of the null back end's work.
    entry.decoded = ReadPngSize(imagePath, entry.width, entry.height, entry.failure);
    if (!entry.decoded) ReportMissing(imagePath, entry);
    return entries.emplace(imagePath, entry).first->second;
  }
  stbi_uc* pixels = LoadPng(imagePath, entry.width, entry.height, entry.failure);
  entry.decoded = pixels != nullptr;
  if (pixels) entry.opaque = AllOpaque(pixels, entry.width, entry.height);
  if (!pixels) ReportMissing(imagePath, entry);

  glGenTextures(1, &entry.texture);
  ++texturesMade;
  glBindTexture(GL_TEXTURE_2D, entry.texture);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 4);
  if (pixels) {
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, entry.width, entry.height, 0, GL_RGBA,
                 GL_UNSIGNED_BYTE, pixels);
    stbi_image_free(pixels);
  } else {
    // One clear texel: a sprite whose image is missing draws, but shows nothing.
    const unsigned char clear[4] = {0, 0, 0, 0};
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, clear);
  }
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glBindTexture(GL_TEXTURE_2D, 0);
  return entries.emplace(imagePath, entry).first->second;
}

void TextureCache::Forget() { entries.clear(); }

void TextureCache::WorldCleared() {
  for (auto& entry : entries) entry.second.reported = 0;
}

TextureCache& SharedTextureCache() {
  return CurrentRecord<TextureCache>();
}
