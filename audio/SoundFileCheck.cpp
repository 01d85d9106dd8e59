/*
 * Steps through the chunk headers of a RIFF WAVE file, from byte 12 on, and compares each claimed
 * length with the bytes that remain. Chunk bodies are skipped unread, and the size field in the
 * RIFF header itself is not compared. The first claim that is too long ends the walk and fills
 * reason, which is otherwise left as it was.
 */
#include "audio/SoundFileCheck.h"

#include <cstdint>
#include <cstdio>
#include <fstream>

namespace {
std::uint32_t Little32(const unsigned char* p) {
  // Each byte is widened before its shift: as a signed int, a top byte of 0x80 or more would
  // overflow.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

std::string ChunkName(const unsigned char* id) {
  std::string name;
  for (int i = 0; i < 4; ++i) {
    char hex[5];
    if (id[i] >= 0x20 && id[i] < 0x7f && id[i] != '\\' && id[i] != '"') {
      name += static_cast<char>(id[i]);
    } else {
      std::snprintf(hex, sizeof hex, "\\x%02x", id[i]);
      name += hex;
    }
  }
  return name;
}
}  // namespace

bool SoundFileSizesHold(const std::string& path, std::string& reason) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return true;
  in.seekg(0, std::ios::end);
  const std::streamoff size = in.tellg();
  if (size < 12) return true;
  in.seekg(0);
  unsigned char head[12];
  if (!in.read(reinterpret_cast<char*>(head), sizeof head)) return true;
  if (std::string(reinterpret_cast<char*>(head), 4) != "RIFF" ||
      std::string(reinterpret_cast<char*>(head) + 8, 4) != "WAVE") {
    return true;
  }
  std::streamoff at = 12;
  while (size - at >= 8) {
    unsigned char chunk[8];
    in.seekg(at);
    if (!in.read(reinterpret_cast<char*>(chunk), sizeof chunk)) return true;
    const std::streamoff length = Little32(chunk + 4);
    // In a 100-byte file the first chunk, at 12, has 80 bytes left: a claim of 80 passes, 81 is
    // refused.
    const std::streamoff left = size - at - 8;
    if (length > left) {
      reason = "its \"" + ChunkName(chunk) + "\" chunk claims " + std::to_string(length) +
               " bytes where the file has " + std::to_string(left) + " left";
      return false;
    }
    // Chunks are padded to an even length.
    at += 8 + length + (length & 1);
  }
  return true;
}
