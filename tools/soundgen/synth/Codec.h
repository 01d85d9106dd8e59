// The file formats the game's mixer reads: 16-bit PCM WAV for effects, Ogg Vorbis for music.
// Encoding is deterministic (fixed stream serial, no time stamps), so a run makes the same bytes.
// The readers decode a file back to floats, for the checks of the generated tree.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "Audio.h"

namespace snd {

// Samples are rounded to 16 bits; anything past full scale is clamped (mastering keeps it under).
std::vector<uint8_t> encodeWav(const Audio& a);
std::vector<uint8_t> encodeVorbis(const Audio& a, float quality);

// Empty `Audio` and a reason in `error` when the file cannot be read or decoded.
Audio decodeWav(const std::filesystem::path& path, std::string& error);
Audio decodeVorbis(const std::filesystem::path& path, std::string& error);
// By extension: ".ogg" as Vorbis, anything else as WAV.
Audio decodeFile(const std::filesystem::path& path, std::string& error);

}  // namespace snd
