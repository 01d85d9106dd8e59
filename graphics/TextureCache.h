#pragma once
// The sprite textures of the live GL context, one per image file. Every tile of a level made from
// the same file shares one texture, and reloading a level (a rematch) finds its textures already
// made: texture memory is bounded by the image files the game uses, not by sprites or matches.
// Entries live as long as the context; the graphics system forgets them when it goes (deleting
// the context frees the textures themselves). Without a context sprites read their images through
// the image information cache instead.
#include <GL/glew.h>

#include <string>
#include <unordered_map>

#include "graphics/ImageInfoCache.h"

/// An image file's information and its texture: one clear texel when the file cannot be decoded.
struct CachedTexture : ImageInfo {
  GLuint texture = 0;
};

class TextureCache {
 public:
  /// The texture of the file, made on first use; needs a current context.
  /// A file that cannot be decoded is reported on standard output for each sprite that asks, up
  /// to kReportedSprites of them since the world was last cleared, then once more that the rest
  /// are not listed: a level with fifty tiles of a broken file does not print fifty lines.
  const CachedTexture& Acquire(const std::string& imagePath);
  /// Drops every entry without a GL call: for when the context itself goes.
  void Forget();
  /// The world's sprites are gone: the next level's sprites of a broken file report afresh.
  void WorldCleared();

  /// How many entries the cache holds, and how many textures it has made since it began.
  std::size_t Size() const { return entries.size(); }
  int TexturesMade() const { return texturesMade; }

 private:
  std::unordered_map<std::string, CachedTexture> entries;
  int texturesMade = 0;
};

/// Sprites of one undecodable file reported before the rest go unlisted.
constexpr int kReportedSprites = 3;

/// The line for one more sprite of an image file that cannot be decoded, with the sprites of it
/// reported so far in reported: one line each for the first kReportedSprites, then one saying the
/// rest are not listed, then none until the count is reset.
void ReportMissingTexture(const std::string& imagePath, const std::string& failure, int& reported);

/// Every texel of an RGBA image has alpha 255.
bool AllOpaque(const unsigned char* rgba, int width, int height);

/// The engine's texture cache, or the lone one when no engine exists.
TextureCache& SharedTextureCache();
