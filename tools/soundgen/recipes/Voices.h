// The building blocks of the effects: each animal's voice, driven by curves of pitch and
// loudness over time, and the shared swish and sparkle.
#pragma once

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

namespace snd::voice {

using Curve = std::function<double(double)>;

// Exponential glide from `from` to `to` over `seconds`, then holds.
Curve glide(double from, double to, double seconds);
// Straight lines between (time, value) points, holding the ends.
Curve points(std::vector<std::pair<double, double>> knots);

// Bright pulse with a beak-like resonance: fast chirps.
std::vector<float> rooster(double seconds, Curve pitch, Curve amp, uint64_t seed);
// A throaty source through "oo" (vowel 0) to "ah" (vowel 1) formants.
std::vector<float> monkey(double seconds, Curve pitch, Curve vowel, Curve amp);
// A nasal "eh" with a wide, quick vibrato and a wobble in loudness: the bleat.
std::vector<float> sheep(double seconds, Curve pitch, Curve amp);
// Rumbling filtered noise pulsing like a growl, over a low tone.
std::vector<float> tiger(double seconds, Curve pitch, Curve amp, uint64_t seed);

// Noise through a band pass sweeping from `from` to `to` Hz: a throw through the air.
std::vector<float> swish(double seconds, double from, double to, uint64_t seed);
// Little rising pings from `base` Hz, `spacing` seconds apart.
std::vector<float> sparkle(double base, int notes, double spacing);

// Adds `src` into `dst` at `at` seconds.
void add(std::vector<float>& dst, const std::vector<float>& src, double at, float gain);

}  // namespace snd::voice
