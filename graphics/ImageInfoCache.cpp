/*
 * Keeps one entry per image path, filled by decoding the pixels, scanning their opacity and
 * freeing them at once.
 */
#include "graphics/ImageInfoCache.h"

#include <stb/stb_image.h>

#include "engine/Engine.h"
#include "graphics/PngFile.h"
#include "graphics/TextureCache.h"

const ImageInfo& ImageInfoCache::Read(const std::string& imagePath) {
  auto found = entries.find(imagePath);
  if (found == entries.end()) {
    ImageInfo entry;
    unsigned char* pixels = LoadPng(imagePath, entry.width, entry.height, entry.failure);
    ++filesDecoded;
    entry.decoded = pixels != nullptr;
    if (pixels) {
      entry.opaque = AllOpaque(pixels, entry.width, entry.height);
      stbi_image_free(pixels);
    } else {
      entry.width = 0;
      entry.height = 0;
    }
    // Failures are stored too, so a broken file is not tried again while this cache lives.
    found = entries.emplace(imagePath, std::move(entry)).first;
  }
  ImageInfo& entry = found->second;
  if (!entry.decoded) ReportMissingTexture(imagePath, entry.failure, entry.reported);
  // Stays valid across later reads, since an unordered_map keeps its elements in place when it
  // rehashes.
  return entry;
}

void ImageInfoCache::WorldCleared() {
  // Only the counts restart; sizes and failures stay, so nothing is decoded again.
  for (auto& entry : entries) entry.second.reported = 0;
}

ImageInfoCache& SharedImageInfoCache() { return CurrentRecord<ImageInfoCache>(); }
