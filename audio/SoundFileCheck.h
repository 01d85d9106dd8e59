#pragma once
// A look at a sound file before the mixer decodes it. The mixer believes a WAV file's chunk sizes
// and allocates what a chunk claims before reading it, so a cut or damaged file that claims
// gigabytes would take that much memory; such a file is refused here instead. An effect is also
// converted whole to the device's format as it loads, so a file claiming a sample rate of 1 Hz
// would grow forty thousand times: effects whose converted samples would not fit are refused too.
#include <cstddef>
#include <string>

/// The device's format, for what an effect becomes once loaded (16-bit samples).
struct SoundOutput {
  int rate = 44100;
  int channels = 2;
};

/// The most an effect's converted samples may take: over six minutes of CD-quality stereo.
constexpr std::size_t kMostEffectBytes = std::size_t{64} << 20;

/// True when the file can be handed to the mixer; otherwise false with the reason. Files that are
/// not RIFF WAVE files, and files that cannot be opened, pass (the mixer then says why it
/// cannot read them).
bool SoundFileSizesHold(const std::string& path, std::string& reason);
/// The same, and for a WAV file to be loaded whole as an effect, its samples converted to output
/// must take at most kMostEffectBytes.
bool SoundFileSizesHold(const std::string& path, const SoundOutput& output, std::string& reason);
