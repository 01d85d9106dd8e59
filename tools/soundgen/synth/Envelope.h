// Amplitude shapes, as functions of time in seconds so that a voice can ask for any instant.
#pragma once

#include <vector>

namespace snd {

// Attack, decay to `sustain`, hold until `gate` seconds, then release: the usual four stages,
// linear attack, exponential-looking decay and release.
double adsr(double t, double attack, double decay, double sustain, double gate, double release);

// A strike: a short linear rise, then exponential decay with time constant `tau`.
double strike(double t, double attack, double tau);

// Fades the first and last `seconds` of a buffer to silence with a raised-cosine ramp.
void fadeEnds(std::vector<float>& samples, double seconds);
// Fades only the last `seconds`: a long tail cut to length.
void fadeOut(std::vector<float>& samples, double seconds);

}  // namespace snd
