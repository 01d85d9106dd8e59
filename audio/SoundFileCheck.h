#pragma once
// A look at a sound file before the mixer decodes it. The mixer believes a WAV file's chunk sizes
// and allocates what a chunk claims before reading it, so a cut or damaged file that claims
// gigabytes would take that much memory; such a file is refused here instead.
#include <string>

/// True when the file can be handed to the mixer; otherwise false with the reason. Files that are
/// not RIFF WAVE files, and files that cannot be opened, pass (the mixer then says why it
/// cannot read them).
bool SoundFileSizesHold(const std::string& path, std::string& reason);
