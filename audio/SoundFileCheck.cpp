#include "audio/SoundFileCheck.h"

#include <algorithm>
#include <cstdint>
#include <fstream>

#include "engine/Printable.h"

namespace {
std::uint32_t Little16(const unsigned char* p) {
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8;
}

std::uint32_t Little32(const unsigned char* p) {
  // Each byte is widened before its shift: as a signed int, a top byte of 0x80 or more would
  // overflow.
  return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
         static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

// What the mixer plays: up to 7.1 sound, and no sound file has more than 384 kHz.
constexpr std::uint32_t kMostChannels = 8;
constexpr std::uint32_t kMostRate = 384000;

/// What the walk over a WAV file's chunks found of its samples.
struct WavSamples {
  bool hasFormat = false;
  std::uint32_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t blockAlign = 0;
  std::uint32_t bitsPerSample = 0;
  bool hasData = false;
  std::uint64_t dataBytes = 0;
};

bool ChunksHold(const std::string& path, WavSamples& samples, std::string& reason) {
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
    const std::streamoff left = size - at - 8;
    if (length > left) {
      reason = "its \"" + Printable(std::string(reinterpret_cast<char*>(chunk), 4)) +
               "\" chunk claims " + std::to_string(length) +
               " bytes where the file has " + std::to_string(left) + " left";
      return false;
    }
    const std::string id(reinterpret_cast<char*>(chunk), 4);
    // The mixer reads the first of each.
    unsigned char format[16];
    if (id == "fmt " && !samples.hasFormat && length >= 16 &&
        in.read(reinterpret_cast<char*>(format), sizeof format)) {
      samples.hasFormat = true;
      samples.channels = Little16(format + 2);
      samples.rate = Little32(format + 4);
      samples.blockAlign = Little16(format + 12);
      samples.bitsPerSample = Little16(format + 14);
    } else if (id == "data" && !samples.hasData) {
      samples.hasData = true;
      samples.dataBytes = static_cast<std::uint64_t>(length);
    }
    // Chunks are padded to an even length.
    at += 8 + length + (length & 1);
  }
  return true;
}

/// The chunks' sizes, and a format the mixer can play: its stream reader divides by the channel
/// count, the rate and the block size without looking at them first, and keeps the channel count
/// in a byte.
bool WavHolds(const std::string& path, WavSamples& samples, std::string& reason) {
  if (!ChunksHold(path, samples, reason)) return false;
  if (!samples.hasFormat) return true;
  if (samples.channels == 0 || samples.channels > kMostChannels) {
    reason = "its format has " + std::to_string(samples.channels) + " channels, not 1 to " +
             std::to_string(kMostChannels);
    return false;
  }
  if (samples.rate == 0 || samples.rate > kMostRate) {
    reason = "its format has a sample rate of " + std::to_string(samples.rate) + " Hz, not 1 to " +
             std::to_string(kMostRate);
    return false;
  }
  if (samples.blockAlign == 0) {
    reason = "its format has blocks of 0 bytes";
    return false;
  }
  return true;
}

}  // namespace

bool SoundFileSizesHold(const std::string& path, std::string& reason) {
  WavSamples samples;
  return WavHolds(path, samples, reason);
}

bool SoundFileSizesHold(const std::string& path, const SoundOutput& output, std::string& reason) {
  WavSamples samples;
  if (!WavHolds(path, samples, reason)) return false;
  // Without both chunks the mixer refuses the file.
  if (!samples.hasFormat || !samples.hasData) return true;
  // Compressed formats give their bits per sample too (4 for ADPCM); fewer than one is taken as
  // one, the most samples the bytes could hold.
  const std::uint64_t bits = std::max<std::uint64_t>(samples.bitsPerSample, 1);
  const std::uint64_t frames = samples.dataBytes * 8 / bits / samples.channels;
  // In long double: on a device of an odd format the product could pass 64 bits.
  const long double converted = static_cast<long double>(frames) * output.rate / samples.rate *
                                output.channels * 2;
  if (converted > static_cast<long double>(kMostEffectBytes)) {
    reason = "its " + std::to_string(frames) + " sample frames at " + std::to_string(samples.rate) +
             " Hz would take " + std::to_string(static_cast<unsigned long long>(converted / 1048576)) +
             " MB once converted, more than the " + std::to_string(kMostEffectBytes >> 20) +
             " MB an effect may take";
    return false;
  }
  return true;
}
