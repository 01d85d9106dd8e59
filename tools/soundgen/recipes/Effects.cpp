// The effects that belong to no animal: the menu blip, explosions, the bounce pad and the
// victory jingle.
#include <cmath>

#include "Instruments.h"
#include "Recipes.h"
#include "Voices.h"
#include "synth/Envelope.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"
#include "synth/Rng.h"

namespace snd::recipe {
namespace {

using Shape = Oscillator::Shape;

// The 3 ms fades bring both ends to silence, so that a sound cut off mid-wave does not click.
Audio mono(std::vector<float> samples) {
  fadeEnds(samples, 0.003);
  Audio a;
  a.channels.push_back(std::move(samples));
  return a;
}

std::vector<float> blip(double frequency, double seconds) {
  std::vector<float> out(secondsToFrames(seconds), 0.0f);
  Oscillator sq(Shape::kSquare);
  OnePole lp(4000.0);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    out[i] = static_cast<float>(lp.lowPass(sq.next(frequency)) * strike(t, 0.002, seconds * 0.5));
  }
  // Each blip fades itself because it is mixed with another; the fade in mono reaches only the
  // outer ends of the mix.
  fadeEnds(out, 0.003);
  return out;
}

}  // namespace

Audio select() {
  std::vector<float> out = blip(659.0, 0.06);
  // The second, higher blip starts 5 ms after the first has ended, which keeps them apart as two
  // notes.
  voice::add(out, blip(988.0, 0.09), 0.065, 1.0f);
  return mono(out);
}

// The size indexes the lengths unchecked, so it must be 0, 1 or 2.
Audio explosion(int size) {
  const double lengths[3] = {0.5, 0.8, 1.15};
  const double length = lengths[size];
  std::vector<float> out(secondsToFrames(length), 0.0f);
  // Fixed seeds make each size come out the same on every run. The crackle draws from its own
  // generator, so changing it leaves the noise as it was.
  Rng rng(100 + static_cast<uint64_t>(size));
  Svf body;
  Oscillator thump(Shape::kSine);
  Rng crackleRng(200 + static_cast<uint64_t>(size));
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The share of the length gone by. The filter uses its square root, so the cutoff falls
    // fastest at the start: 5500 Hz at first, about 995 at a quarter of the way, and near 180 at
    // the end.
    const double u = t / length;
    // The noise darkens as the blast rolls away.
    body.set(5500.0 * std::pow(180.0 / 5500.0, std::pow(u, 0.5)), 0.8);
    const double noise = body.process(rng.bipolar()).low * strike(t, 0.003, length * 0.28);
    // Bigger blasts thump from higher up and for longer: the pitch starts at 135, 165 or 195 Hz
    // and sinks towards 35.
    const double low = thump.next(35.0 + (100.0 + 30.0 * size) * std::exp(-t / 0.08)) * strike(t, 0.004, 0.12 + 0.08 * size);
    // Sparse crackle in the first part.
    const double crackle = crackleRng.bipolar() > 0.985f && u < 0.5 ? 0.5 * (1.0 - 2.0 * u) : 0.0;
    // The sum may pass 1; renderSound sets the final level, so only the balance between the parts
    // matters here.
    out[i] = static_cast<float>(0.9 * noise + 0.8 * low + crackle * 0.4);
  }
  return mono(out);
}

Audio bounce() {
  const double length = 0.36;
  std::vector<float> out(secondsToFrames(length), 0.0f);
  Oscillator sine(Shape::kSine);
  Oscillator tri(Shape::kTriangle);
  for (size_t i = 0; i < out.size(); ++i) {
    const double t = static_cast<double>(i) / kRate;
    // A spring: rising pitch with a fast wobble that dies away.
    const double wobble = 0.22 * std::exp(-t / 0.12) * std::sin(2.0 * kPi * 24.0 * t);
    // Climbs from 190 to 494 Hz in 0.3 s, then the fmin holds it there while the sound dies.
    const double f = 190.0 * std::pow(2.6, std::fmin(1.0, t / 0.3)) * (1.0 + wobble);
    out[i] = static_cast<float>((sine.next(f) + 0.25 * tri.next(f * 2.0)) * strike(t, 0.003, 0.13));
  }
  return mono(out);
}

Audio victory() {
  // C E G C rising, then the chord held.
  const int arpeggio[4] = {72, 76, 79, 84};
  std::vector<float> out;
  for (int k = 0; k < 4; ++k) {
    NoteArgs n;
    n.frequency = midiToHz(arpeggio[k]);
    n.seconds = 0.13;
    n.velocity = 0.8f;
    voice::add(out, inst::squareLead(n), 0.14 * k, 0.6f);
    voice::add(out, inst::bell(n), 0.14 * k, 0.5f);
  }
  // The four arpeggio notes together, with 60 adding a C one octave below the lowest of them.
  for (int midi : {72, 76, 79, 84, 60}) {
    NoteArgs n;
    n.frequency = midiToHz(midi);
    n.seconds = 1.2;
    n.velocity = 0.7f;
    voice::add(out, inst::squareLead(n), 0.58, 0.35f);
    voice::add(out, inst::bell(n), 0.58, 0.3f);
  }
  // The bells started at 0.58 s ring for 1.8 s and would run to 2.38 s. The cut comes first, so
  // that the fade covers the last 0.35 s of what remains.
  out.resize(secondsToFrames(2.1), 0.0f);
  fadeOut(out, 0.35);
  return mono(out);
}

}  // namespace snd::recipe
