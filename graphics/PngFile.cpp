#include "graphics/PngFile.h"

#include <stb/stb_image.h>

#include <algorithm>
#include <climits>
#include <cstdint>

#include "engine/FileBytes.h"

namespace {
/// Far beyond any texture of the game, and well within memory.
constexpr std::size_t kLargestImageFile = 64u << 20;

/// The file's bytes; false with stb's words for a missing file, or the reason.
bool ImageFileBytes(const std::string& path, std::string& bytes, std::string& failure) {
  std::string reason;
  switch (ReadFileBytes(path, kLargestImageFile, bytes, reason)) {
    case FileRead::kRead: return true;
    case FileRead::kMissing: failure = "can't fopen"; return false;
    case FileRead::kUnreadable: failure = reason; return false;
  }
  return false;
}

std::uint32_t Big32(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
         static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

/// False with the reason when a chunk claims more bytes than follow it.
bool ChunkSizesHold(const unsigned char* bytes, std::size_t size, std::string& failure) {
  static const unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (size < 8 || !std::equal(kSignature, kSignature + 8, bytes)) return true;
  std::size_t at = 8;
  // A chunk whose length and type are there is checked even when the rest is cut off: the
  // decoder sizes its buffer from the length before it finds the end of the file.
  while (size - at >= 8) {
    const std::size_t length = Big32(bytes + at);
    const std::size_t afterType = size - at - 8;
    // What the file holds for the data once the chunk's four check bytes are set aside.
    const std::size_t left = afterType >= 4 ? afterType - 4 : 0;
    if (afterType < 4 || length > left) {
      std::string type;
      for (int i = 4; i < 8; ++i) {
        const unsigned char c = bytes[at + i];
        type += (c >= 'A' && c <= 'z') ? static_cast<char>(c) : '?';
      }
      failure = "its \"" + type + "\" chunk claims " + std::to_string(length) +
                " bytes where the file has " + std::to_string(left) + " left";
      return false;
    }
    // Whatever follows the end chunk is no part of the image.
    if (std::equal(bytes + at + 4, bytes + at + 8, "IEND")) break;
    at += 12 + length;
  }
  return true;
}
}  // namespace

unsigned char* DecodePng(const unsigned char* bytes, std::size_t size, int& width, int& height,
                         std::string& failure) {
  width = height = 0;
  if (size > static_cast<std::size_t>(INT_MAX)) {
    failure = "the file is too large";
    return nullptr;
  }
  if (!ChunkSizesHold(bytes, size, failure)) return nullptr;
  int channels = 0;
  unsigned char* pixels =
      stbi_load_from_memory(bytes, static_cast<int>(size), &width, &height, &channels, 4);
  if (!pixels) {
    failure = stbi_failure_reason() ? stbi_failure_reason() : "cannot be decoded";
    width = height = 0;
  }
  return pixels;
}

unsigned char* LoadPng(const std::string& path, int& width, int& height, std::string& failure) {
  width = height = 0;
  std::string bytes;
  if (!ImageFileBytes(path, bytes, failure)) return nullptr;
  return DecodePng(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), width,
                   height, failure);
}
