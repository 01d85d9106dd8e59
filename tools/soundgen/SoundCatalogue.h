// Every file the generator writes, with the section of the sound list it belongs to and the
// volume the game's sound system plays it at, and the run that renders them all.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "synth/Audio.h"

namespace snd {

enum class Section { kBgm, kSfx };

struct SoundEntry {
  std::string file;        // as the sound list names it
  Section section = Section::kSfx;
  double tableVolume = 1;  // the channel volume the sound system sets for it
  bool loop = false;
  std::function<Audio()> render;
};

// In sound-list order: the music, then each animal's damage, jump, shoot and health sounds,
// then the other effects.
const std::vector<SoundEntry>& catalogue();

// Levels, in dBFS, as the player hears them (after the channel volume) except the ceiling,
// which holds for the file itself. The effects' channel volumes are mostly low, so an effect
// file is as loud as it can be without harshness and the music is set under the effects.
constexpr double kMusicHeardRmsDb = -32.0;
constexpr double kEffectHeardRmsDb = -13.0;
constexpr double kLoudestFileRmsDb = -9.0;
constexpr double kCeilingDb = -1.0;
double fileRmsTarget(const SoundEntry& entry);

// Rendered, brought to its level and encoded (Vorbis for loops, WAV for effects).
Audio renderSound(const SoundEntry& entry);
std::vector<uint8_t> encodeSound(const SoundEntry& entry, const Audio& audio);

// The sound list the game reads ("SOUND.txt"): the two sections, separated by twenty hyphens.
std::string soundListText();

struct RunResult {
  int written = 0;
  int unchanged = 0;
  int failures = 0;
};
// Renders every sound into `folder` on up to `threads` threads; files whose bytes would not
// change are left alone. The bytes do not depend on the thread count.
RunResult generateAll(const std::filesystem::path& folder, unsigned threads);

}  // namespace snd
