/*
 * Gives each image path one GL texture, decoded on first request and kept until Forget. Acquire
 * does the work: it loads the PNG, notes whether it is fully opaque, uploads it and stores the
 * entry, failed decodes included, so that a broken file is not read again. The entry also carries
 * the report count that ReportMissingTexture advances and WorldCleared resets.
 */
#include "graphics/TextureCache.h"

#include <stb/stb_image.h>

#include <iostream>

#include "engine/Engine.h"
#include "engine/Printable.h"
#include "graphics/PngFile.h"

// With a limit of 3, calls one to three print the failure, the fourth raises the count to 4 and
// prints the summary, and later calls return at once.
void ReportMissingTexture(const std::string& imagePath, const std::string& failure,
                          int& reported) {
  // Counted only as far as the summary, so a long evening of sprites cannot overflow it.
  if (reported > kReportedSprites) return;
  ++reported;
  // The path comes from a level file: escaped, it cannot drive the terminal.
  std::cout << "Texture \"" << Printable(imagePath) << "\" ";
  if (reported > kReportedSprites) {
    std::cout << "cannot be loaded either for more sprites; those are not listed" << std::endl;
  } else {
    std::cout << "cannot be loaded (" << Printable(failure) << "); the sprite is drawn without it."
              << std::endl;
  }
}

bool AllOpaque(const unsigned char* rgba, int width, int height) {
  if (!rgba || width <= 0 || height <= 0) return false;
  // Widened before multiplying, so large dimensions cannot overflow int.
  const std::size_t texels = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
  for (std::size_t i = 0; i < texels; ++i) {
    if (rgba[4 * i + 3] != 255) return false;
  }
  return true;
}

const CachedTexture& TextureCache::Acquire(const std::string& imagePath) {
  auto found = entries.find(imagePath);
  if (found != entries.end()) {
    CachedTexture& entry = found->second;
    if (!entry.decoded) ReportMissingTexture(imagePath, entry.failure, entry.reported);
    return entry;
  }

  CachedTexture entry;
  stbi_uc* pixels = LoadPng(imagePath, entry.width, entry.height, entry.failure);
  entry.decoded = pixels != nullptr;
  if (pixels) entry.opaque = AllOpaque(pixels, entry.width, entry.height);
  // Reported before the entry is stored, because the copy in the map has to carry the raised
  // count.
  if (!pixels) ReportMissingTexture(imagePath, entry.failure, entry.reported);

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
  // References to unordered_map elements survive rehashing, so the result stays valid until Forget
  // clears the map.
  return entries.emplace(imagePath, entry).first->second;
}

void TextureCache::Forget() { entries.clear(); }

// Only the counts restart; textures and failed entries stay.
void TextureCache::WorldCleared() {
  for (auto& entry : entries) entry.second.reported = 0;
}

TextureCache& SharedTextureCache() {
  return CurrentRecord<TextureCache>();
}
