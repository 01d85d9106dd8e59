#pragma once
// What a sprite needs of its image file when there is no GL context: the size (for the
// animation's frames) and whether every texel is opaque. Decoding a PNG is most of what a
// windowless level load costs, and levels are loaded again and again (menus, rematches), so each
// file is decoded once per engine, as the texture cache does with a context.
#include <string>
#include <unordered_map>

/// What a sprite needs of its image file, and what has been said of it when it cannot be decoded.
struct ImageInfo {
  /// False when the file cannot be decoded.
  bool decoded = false;
  /// Why it could not be decoded.
  std::string failure;
  int width = 0;
  int height = 0;
  bool opaque = false;
  /// Sprites that asked for it, undecoded, since the world was last cleared.
  int reported = 0;
};

class ImageInfoCache {
 public:
  /// The file's size and opacity, read on first use. A file that cannot be decoded is reported
  /// on standard output for each sprite that asks, as far as the texture cache reports them.
  const ImageInfo& Read(const std::string& imagePath);
  /// The world's sprites are gone: the next level's sprites of a broken file report afresh.
  void WorldCleared();

  /// How many files have been decoded since the cache began.
  int FilesDecoded() const { return filesDecoded; }

 private:
  std::unordered_map<std::string, ImageInfo> entries;
  int filesDecoded = 0;
};

/// The engine's image cache, or the lone one when no engine exists.
ImageInfoCache& SharedImageInfoCache();
