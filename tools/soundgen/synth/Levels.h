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

// Scales (and, when the crest is too high to reach `rmsDb` under `ceilingDb`, gently saturates)
// `a` so that its audible RMS is `rmsDb` and no sample exceeds `ceilingDb`. Pure per-sample
// shaping, so a loop stays a loop.
void master(Audio& a, double rmsDb, double ceilingDb);

}  // namespace snd
