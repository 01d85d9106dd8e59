// Loudness: measuring a sound, and bringing it to the level the game's mixer expects.
#pragma once

#include "Audio.h"

namespace snd {

double toDb(double linear);
double fromDb(double db);

double peak(const Audio& a);
// RMS over the audible part: 10 ms windows louder than 40 dB under the loudest window, all
// channels together. A short effect's silent tail does not pull its level down.
double audibleRms(const Audio& a);

// Scales `a` so that its audible RMS is `rmsDb` and no sample exceeds `ceilingDb`. When its
// crest is too high for that, a one-shot sound is first compressed (a smooth gain that lifts
// its quieter parts, so it stays clean) and only then, if still needed, gently saturated; a
// loop is only ever shaped sample by sample, so it stays a loop.
void master(Audio& a, double rmsDb, double ceilingDb, bool loop = false);

// The compressor's gain curve: loudness followed over a few milliseconds either way, raised to
// `amount` (0 leaves the sound as it is, -0.5 halves its dynamic range in dB), at most +24 dB.
std::vector<float> compressionGain(const Audio& a, double amount);

}  // namespace snd
