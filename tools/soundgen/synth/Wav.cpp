/*
 * Converts audio to and from 16-bit PCM WAV, and picks a decoder by file extension. Encoding
 * writes a fixed header followed by interleaved samples. Decoding loads the whole file and walks
 * its chunks until a data chunk follows a usable format chunk; leaving that walk early leads to
 * the one error after it. A failed decode returns an empty Audio with a message set.
 */
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>

#include "Codec.h"

namespace snd {
namespace {

// WAV numbers are little-endian, so the low byte goes first.
void put16(std::vector<uint8_t>& b, uint32_t v) {
  b.push_back(static_cast<uint8_t>(v & 0xFF));
  b.push_back(static_cast<uint8_t>((v >> 8) & 0xFF));
}
void put32(std::vector<uint8_t>& b, uint32_t v) {
  put16(b, v & 0xFFFF);
  put16(b, v >> 16);
}
void putTag(std::vector<uint8_t>& b, const char* tag) { b.insert(b.end(), tag, tag + 4); }

// There is no bounds check here: callers make sure that the bytes exist.
uint32_t get16(const std::vector<uint8_t>& b, size_t at) { return static_cast<uint32_t>(b[at] | (b[at + 1] << 8)); }
uint32_t get32(const std::vector<uint8_t>& b, size_t at) { return get16(b, at) | (get16(b, at + 2) << 16); }

// Clamping comes before the cast, so 1.5 becomes 32767 instead of a value that int16_t cannot
// hold.
int16_t toPcm16(float v) {
  const double s = std::round(static_cast<double>(v) * 32767.0);
  return static_cast<int16_t>(std::fmax(-32768.0, std::fmin(32767.0, s)));
}

}  // namespace

std::vector<uint8_t> encodeWav(const Audio& a) {
  const uint32_t channels = static_cast<uint32_t>(a.channelCount());
  // Two channels of 100 frames give 400 data bytes, a RIFF size of 436 and a file of 444 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(a.frames()) * channels * 2;
  std::vector<uint8_t> b;
  b.reserve(44 + dataBytes);
  putTag(b, "RIFF");
  put32(b, 36 + dataBytes);
  putTag(b, "WAVE");
  putTag(b, "fmt ");
  put32(b, 16);
  put16(b, 1);  // PCM
  put16(b, channels);
  put32(b, kRate);
  put32(b, kRate * channels * 2);
  put16(b, channels * 2);
  put16(b, 16);
  putTag(b, "data");
  put32(b, dataBytes);
  for (size_t i = 0; i < a.frames(); ++i) {
    for (const auto& c : a.channels) put16(b, static_cast<uint16_t>(toPcm16(c[i])));
  }
  return b;
}

Audio decodeWav(const std::filesystem::path& path, std::string& error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    error = "cannot open " + path.string();
    return {};
  }
  const std::vector<uint8_t> b((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto tagAt = [&](size_t at, const char* tag) { return b.size() >= at + 4 && std::equal(tag, tag + 4, b.begin() + static_cast<long>(at)); };
  if (!tagAt(0, "RIFF") || !tagAt(8, "WAVE")) {
    error = path.string() + " is not a RIFF WAVE file";
    return {};
  }
  uint32_t channels = 0;
  uint32_t bits = 0;
  uint32_t rate = 0;
  for (size_t at = 12; at + 8 <= b.size();) {
    const uint32_t size = get32(b, at + 4);
    const size_t body = at + 8;
    // A chunk that claims more bytes than the file holds ends the search.
    if (body + size > b.size()) break;
    if (tagAt(at, "fmt ") && size >= 16) {
      if (get16(b, body) != 1) break;
      channels = get16(b, body + 2);
      rate = get32(b, body + 4);
      bits = get16(b, body + 14);
    } else if (tagAt(at, "data") && channels > 0) {
      if (bits != 16 || rate != kRate) break;
      // The division drops an incomplete last frame: 10 bytes of stereo give 2 frames.
      const size_t frames = size / (2 * channels);
      Audio a(static_cast<int>(channels), frames);
      for (size_t i = 0; i < frames; ++i) {
        for (uint32_t c = 0; c < channels; ++c) {
          const auto v = static_cast<int16_t>(get16(b, body + (i * channels + c) * 2));
          a.channels[c][i] = static_cast<float>(v) / 32768.0f;
        }
      }
      return a;
    }
    // Chunks are padded to an even length, so a body of 5 bytes takes up 6.
    at = body + size + (size & 1);
  }
  error = path.string() + " has no 16-bit PCM data at 44100 Hz";
  return {};
}

// The match is exact, so ".OGG" goes to the WAV decoder.
Audio decodeFile(const std::filesystem::path& path, std::string& error) {
  return path.extension() == ".ogg" ? decodeVorbis(path, error) : decodeWav(path, error);
}

}  // namespace snd
