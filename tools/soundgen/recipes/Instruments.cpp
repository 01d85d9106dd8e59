/*
 * Synthesises single notes and drum hits, each returned as one buffer of samples scaled by the
 * note's velocity. The usual path is a silent buffer, a loop that runs oscillators or seeded noise
 * through a filter and an envelope, and a short fade at both ends against clicks. Held instruments
 * make the buffer longer than the note by their release time, while struck ones have a fixed
 * length and ignore the note's seconds. Oscillators, filters and generators live inside one call,
 * so notes share no state and can be rendered in any order.
 */
#include "Instruments.h"

#include <algorithm>
#include <cmath>

#include "synth/Envelope.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"
#include "synth/Rng.h"

namespace snd::inst {
namespace {

using Shape = Oscillator::Shape;

std::vector<float> buffer(double seconds) { return std::vector<float>(secondsToFrames(seconds), 0.0f); }
double timeOf(size_t i) { return static_cast<double>(i) / kRate; }

// Sum of sine partials, each with its own ratio, level and decay: mallets and bells.
struct Partial {
  // A multiple of the note's frequency; the decay below is in seconds.
  double ratio;
  double level;
  double tau;
};
std::vector<float> partials(const NoteArgs& n, const std::vector<Partial>& parts, double length, double attack) {
  std::vector<float> out = buffer(length);
  for (const Partial& p : parts) {
    const double f = n.frequency * p.ratio;
    // A partial close to half the sample rate or above it would fold back as a wrong pitch, so it
    // is left out. High notes thus lose their top partials: one of ratio 10 goes once the note
    // passes 0.045 of the rate.
    if (f > kRate * 0.45) continue;
    const double w = 2.0 * kPi * f / kRate;
    for (size_t i = 0; i < out.size(); ++i)
      out[i] += static_cast<float>(p.level * strike(timeOf(i), attack, p.tau) * std::sin(w * static_cast<double>(i)));
  }
  for (float& v : out) v *= n.velocity;
  fadeEnds(out, 0.003);
  return out;
}

// Noise through a fixed filter, shaped by one strike. The flag picks the high-pass output for a
// thin hiss, otherwise the band around the cutoff is used.
std::vector<float> noiseHit(const NoteArgs& n, double length, double attack, double tau, double cutoff, double q, bool high) {
  std::vector<float> out = buffer(length);
  Rng rng(n.seed);
  Svf f(cutoff, q);
  for (size_t i = 0; i < out.size(); ++i) {
    const Svf::Out o = f.process(rng.bipolar());
    out[i] = static_cast<float>((high ? o.high : o.band) * strike(timeOf(i), attack, tau)) * n.velocity;
  }
  fadeEnds(out, 0.002);
  return out;
}

}  // namespace

std::vector<float> pluck(const NoteArgs& n) {
  const double release = 0.08;
  std::vector<float> out = buffer(n.seconds + release);
  Oscillator saw(Shape::kSaw);
  Oscillator sq(Shape::kPulse, 0.3);
  Svf f;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The cutoff follows the note, so low and high notes are equally bright: at 440 Hz it starts
    // at 3740 and closes towards 660.
    f.set(n.frequency * (1.5 + 7.0 * std::exp(-t / 0.06)), 0.9);
    // The slight detuning makes the two waves drift against each other, by 0.88 Hz at 440, which
    // keeps the tone from sounding static.
    const float x = 0.6f * saw.next(n.frequency) + 0.4f * sq.next(n.frequency * 1.002);
    // With a sustain of 1 the adsr acts only as a gate that closes after the note's seconds; the
    // strike makes the decay.
    const double amp = strike(t, 0.002, 0.28) * adsr(t, 0.001, 1.0, 1.0, n.seconds, release);
    out[i] = static_cast<float>(f.process(x).low * amp) * n.velocity;
  }
  fadeEnds(out, 0.002);
  return out;
}

std::vector<float> softPluck(const NoteArgs& n) {
  const double release = 0.06;
  std::vector<float> out = buffer(n.seconds + release);
  Oscillator tri(Shape::kTriangle);
  // Set at three times the note, so the softness is the same over the whole range.
  OnePole lp(n.frequency * 3.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double amp = strike(t, 0.004, 0.16) * adsr(t, 0.001, 1.0, 1.0, n.seconds, release);
    out[i] = static_cast<float>(lp.lowPass(tri.next(n.frequency)) * amp) * n.velocity;
  }
  fadeEnds(out, 0.002);
  return out;
}

std::vector<float> bouncyBass(const NoteArgs& n) {
  const double release = 0.05;
  std::vector<float> out = buffer(n.seconds + release);
  Oscillator sine(Shape::kSine);
  Oscillator sq(Shape::kSquare);
  OnePole lp(500.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The note starts half as high again and drops to pitch within a few hundredths of a second:
    // 150 Hz to 100, for example. That drop is the bounce.
    const double f = n.frequency * (1.0 + 0.5 * std::exp(-t / 0.012));
    const double amp = strike(t, 0.003, 0.22) * adsr(t, 0.001, 1.0, 1.0, n.seconds, release);
    // Only the square goes through the filter; the sine carries the fundamental untouched.
    out[i] = static_cast<float>((sine.next(f) + 0.35 * lp.lowPass(sq.next(f))) * amp) * n.velocity;
  }
  fadeEnds(out, 0.002);
  return out;
}

std::vector<float> drivingBass(const NoteArgs& n) {
  const double release = 0.04;
  std::vector<float> out = buffer(n.seconds + release);
  Oscillator saw(Shape::kSaw);
  Oscillator sub(Shape::kSine);
  Svf f;
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // Unlike the pluck, this sweep from 1650 down to 250 Hz is the same for every note.
    f.set(250.0 + 1400.0 * std::exp(-t / 0.07), 1.4);
    const double amp = adsr(t, 0.004, 0.12, 0.7, n.seconds, release);
    // The sine is added after the filter, so the bottom stays full when the filter has closed.
    out[i] = static_cast<float>((f.process(saw.next(n.frequency)).low + 0.5 * sub.next(n.frequency)) * amp) * n.velocity;
  }
  fadeEnds(out, 0.002);
  return out;
}

std::vector<float> softBass(const NoteArgs& n) {
  const double release = 0.12;
  std::vector<float> out = buffer(n.seconds + release);
  Oscillator sine(Shape::kSine);
  Oscillator tri(Shape::kTriangle);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The 20 ms attack takes the edge off the start, and the level then settles at 0.6 for as long
    // as the note is held.
    const double amp = adsr(t, 0.02, 0.4, 0.6, n.seconds, release);
    out[i] = static_cast<float>((sine.next(n.frequency) + 0.2 * tri.next(n.frequency * 2.0)) * amp) * n.velocity;
  }
  fadeEnds(out, 0.003);
  return out;
}

std::vector<float> marimba(const NoteArgs& n) {
  // The upper partials die within a fraction of the fundamental's time, so the start is woody and
  // the rest nearly a pure tone.
  std::vector<float> out = partials(n, {{1.0, 1.0, 0.30}, {3.93, 0.35, 0.06}, {9.2, 0.12, 0.02}}, 0.9, 0.0015);
  // The mallet's knock.
  Rng rng(n.seed);
  Svf f(n.frequency * 4.0, 1.2);
  // Added after the fade in partials. It needs none at its own end, since its level runs straight
  // down to zero at 10 ms.
  for (size_t i = 0; i < std::min<size_t>(out.size(), secondsToFrames(0.01)); ++i)
    out[i] += static_cast<float>(0.2 * f.process(rng.bipolar()).band * (1.0 - timeOf(i) / 0.01)) * n.velocity;
  return out;
}

std::vector<float> whistle(const NoteArgs& n) {
  const double release = 0.09;
  std::vector<float> out = buffer(n.seconds + release);
  Oscillator sine(Shape::kSine);
  Rng rng(n.seed);
  // The breath noise is narrowed to a band around the note, so it blends with the tone and is not
  // heard as separate hiss.
  Svf breath(n.frequency, 6.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // Vibrato that sets in after the note has started, as a whistler's does.
    const double depth = 0.006 * std::min(1.0, t / 0.2);
    // Two bends multiply: the vibrato, at most 0.6 percent either way, and a scoop that starts 3
    // percent flat and closes quickly. A 1000 Hz note begins at 970.
    const double f = n.frequency * (1.0 + depth * std::sin(2.0 * kPi * 5.5 * t)) * (1.0 - 0.03 * std::exp(-t / 0.03));
    const double amp = adsr(t, 0.035, 0.3, 0.8, n.seconds, release);
    out[i] = static_cast<float>((sine.next(f) + 0.25 * breath.process(rng.bipolar()).band) * amp) * n.velocity;
  }
  fadeEnds(out, 0.003);
  return out;
}

namespace {

std::vector<float> detunedPad(const NoteArgs& n, double cutoff, double attack, double release) {
  std::vector<float> out = buffer(n.seconds + release);
  // The three oscillators start at different phases, so their edges do not line up in one spike at
  // the start.
  Oscillator a(Shape::kSaw, 0.5, 0.0);
  Oscillator b(Shape::kSaw, 0.5, 0.37);
  Oscillator c(Shape::kTriangle, 0.5, 0.71);
  Svf f(cutoff, 0.8);
  // Seven cents, used upwards for one saw and downwards for the other with the triangle between
  // them. At 440 Hz that is about 441.8 against 438.2, a slow beat of some 3.6 Hz.
  const double up = std::pow(2.0, 7.0 / 1200.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double amp = adsr(t, attack, 0.8, 0.8, n.seconds, release);
    const float x = 0.4f * a.next(n.frequency * up) + 0.4f * b.next(n.frequency / up) + 0.5f * c.next(n.frequency);
    out[i] = static_cast<float>(f.process(x).low * amp) * n.velocity;
  }
  fadeEnds(out, 0.004);
  return out;
}

}  // namespace

// The attack takes 0.35 s, so a shorter note is released before it reaches full level.
std::vector<float> pad(const NoteArgs& n) { return detunedPad(n, 1400.0, 0.35, 0.6); }
// The same voice with a much lower cutoff and slower edges, for a darker and more distant sound.
std::vector<float> murkyPad(const NoteArgs& n) { return detunedPad(n, 520.0, 0.6, 0.9); }

// The upper ratios lie slightly off whole numbers, which gives the metallic ring. Each note rings
// for 1.8 s however short it is, so a caller mixing it must allow for the tail.
std::vector<float> bell(const NoteArgs& n) {
  return partials(n, {{1.0, 1.0, 0.9}, {2.0, 0.45, 0.5}, {3.01, 0.25, 0.3}, {4.17, 0.18, 0.18}, {5.43, 0.1, 0.1}}, 1.8, 0.002);
}

// Whole-number ratios and shorter decays keep this purer and briefer than the bell.
std::vector<float> celesta(const NoteArgs& n) {
  return partials(n, {{1.0, 1.0, 0.55}, {4.0, 0.3, 0.12}, {10.0, 0.06, 0.03}}, 1.2, 0.001);
}

std::vector<float> bubble(const NoteArgs& n) {
  std::vector<float> out = buffer(0.25);
  Oscillator sine(Shape::kSine);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // The pitch rises quickly towards 1.6 times the note, from 500 to 800 Hz for example, like a
    // bubble about to burst.
    const double f = n.frequency * (1.0 + 0.6 * (1.0 - std::exp(-t / 0.025)));
    out[i] = static_cast<float>(sine.next(f) * strike(t, 0.004, 0.07)) * n.velocity;
  }
  fadeEnds(out, 0.003);
  return out;
}

std::vector<float> squareLead(const NoteArgs& n) {
  const double release = 0.07;
  std::vector<float> out = buffer(n.seconds + release);
  Oscillator sq(Shape::kPulse, 0.25);
  OnePole lp(3500.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    const double amp = adsr(t, 0.005, 0.2, 0.6, n.seconds, release);
    out[i] = static_cast<float>(lp.lowPass(sq.next(n.frequency)) * amp) * n.velocity;
  }
  fadeEnds(out, 0.002);
  return out;
}

std::vector<float> kick(const NoteArgs& n) {
  std::vector<float> out = buffer(0.35);
  Oscillator sine(Shape::kSine);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // Falls from 158 to 48 Hz whatever the note's frequency; only the velocity is used.
    const double f = 48.0 + 110.0 * std::exp(-t / 0.035);
    out[i] = static_cast<float>(sine.next(f) * strike(t, 0.002, 0.12)) * n.velocity;
  }
  fadeEnds(out, 0.002);
  return out;
}

// The noise comes back already faded and scaled, so the drum tone is scaled by itself. It decays
// far sooner than the buffer ends and needs no second fade.
std::vector<float> snare(const NoteArgs& n) {
  std::vector<float> out = noiseHit(n, 0.25, 0.001, 0.07, 1800.0, 0.7, false);
  Oscillator sine(Shape::kSine);
  for (size_t i = 0; i < out.size(); ++i)
    out[i] += static_cast<float>(0.5 * sine.next(190.0) * strike(timeOf(i), 0.001, 0.04)) * n.velocity;
  return out;
}

std::vector<float> clap(const NoteArgs& n) {
  std::vector<float> out = buffer(0.25);
  Rng rng(n.seed);
  Svf f(1300.0, 1.4);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // Three quick slaps, then the room.
    double amp = 0.0;
    // The slaps come at 0, 11 and 22 ms and the tail at 33. Taking the largest and not the sum
    // keeps overlapping decays from piling up. It relies on strike being silent before time zero.
    for (int k = 0; k < 3; ++k) amp = std::max(amp, strike(t - 0.011 * k, 0.0008, 0.006));
    amp = std::max(amp, 0.7 * strike(t - 0.033, 0.001, 0.07));
    out[i] = static_cast<float>(f.process(rng.bipolar()).band * amp) * n.velocity;
  }
  fadeEnds(out, 0.002);
  return out;
}

std::vector<float> hat(const NoteArgs& n) { return noiseHit(n, 0.09, 0.0008, 0.022, 7500.0, 0.7, true); }

std::vector<float> shaker(const NoteArgs& n) {
  std::vector<float> out = buffer(0.12);
  Rng rng(n.seed);
  Svf f(6500.0, 1.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = timeOf(i);
    // With a sustain of 0 the noise swells for 18 ms and is gone about 40 ms later: a shake, not a
    // hit.
    const double amp = adsr(t, 0.018, 0.04, 0.0, 0.1, 0.02);
    out[i] = static_cast<float>(f.process(rng.bipolar()).band * amp) * n.velocity;
  }
  fadeEnds(out, 0.002);
  return out;
}

std::vector<float> sleighBells(const NoteArgs& n) {
  std::vector<float> out = shaker(n);
  // Lengthens the shaker from 0.12 to 0.2 s to give the bells room to ring. The shaker has already
  // faded out, so the join is silent.
  out.resize(secondsToFrames(0.2), 0.0f);
  // A different seed from the shaker's, so the bell delays are not tied to its first noise
  // samples.
  Rng rng(n.seed + 17);
  const double ring[4] = {3150.0, 4020.0, 5230.0, 6180.0};
  for (double f : ring) {
    const double w = 2.0 * kPi * f / kRate;
    // Turns a value from -1 to 1 into 0 to 8 ms, so the four bells do not strike at the same
    // instant.
    const double delay = 0.004 * (rng.bipolar() + 1.0);
    for (size_t i = 0; i < out.size(); ++i)
      out[i] += static_cast<float>(0.12 * strike(timeOf(i) - delay, 0.001, 0.05) * std::sin(w * static_cast<double>(i))) * n.velocity;
  }
  fadeEnds(out, 0.002);
  return out;
}

}  // namespace snd::inst
