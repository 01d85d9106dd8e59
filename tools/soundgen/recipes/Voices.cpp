/*
 * Synthesises the effects' raw material one sample at a time: each voice hands render a function
 * of time that drives its sources and filters. Those objects sit outside the function and are
 * captured by reference, so their phase and filter state run on from sample to sample. That only
 * works because render asks for each instant once, in rising order. Pitch, vowel and loudness
 * curves are read afresh at each sample, and add then places a finished buffer in a longer one.
 */
#include "Voices.h"

#include <cmath>

#include "synth/Audio.h"
#include "synth/Envelope.h"
#include "synth/Filter.h"
#include "synth/Oscillator.h"
#include "synth/Rng.h"

namespace snd::voice {
namespace {

using Shape = Oscillator::Shape;

// The fade keeps a curve that starts or stops abruptly from clicking. At 0.1 s the buffer has 4410
// frames, of which 132 are faded at each end.
template <typename Sample>
std::vector<float> render(double seconds, Sample sample) {
  std::vector<float> out(secondsToFrames(seconds), 0.0f);
  for (size_t i = 0; i < out.size(); ++i) out[i] = static_cast<float>(sample(static_cast<double>(i) / kRate));
  fadeEnds(out, 0.003);
  return out;
}

// One resonance of a vowel: centre in Hz, sharpness, and level in the sum.
struct Formant {
  double frequency;
  double q;
  double gain;
};

}  // namespace

// Equal times give equal ratios, so 400 to 1600 passes 800 halfway. Both ends must be above zero.
Curve glide(double from, double to, double seconds) {
  return [=](double t) { return from * std::pow(to / from, std::fmin(1.0, std::fmax(0.0, t / seconds))); };
}

// Needs at least one knot, sorted by time. Two knots at the same time make a jump: the earlier one
// answers for that instant, so the division below never sees a zero width.
Curve points(std::vector<std::pair<double, double>> knots) {
  return [k = std::move(knots)](double t) {
    if (t <= k.front().first) return k.front().second;
    for (size_t i = 1; i < k.size(); ++i) {
      if (t <= k[i].first) {
        const double u = (t - k[i - 1].first) / (k[i].first - k[i - 1].first);
        return k[i - 1].second + u * (k[i].second - k[i - 1].second);
      }
    }
    return k.back().second;
  };
}

std::vector<float> rooster(double seconds, Curve pitch, Curve amp, uint64_t seed) {
  Oscillator pulse(Shape::kPulse, 0.18);
  Oscillator saw(Shape::kSaw, 0.5, 0.3);
  Svf beak;
  Rng rng(seed);
  OnePole rasp(90.0);
  return render(seconds, [&](double t) {
    const double f = pitch(t);
    // The resonance follows the steady pitch at 2.2 times its frequency; only the oscillators get
    // the jitter.
    beak.set(f * 2.2, 2.5);
    // A little rasp: the pitch jitters with slow noise.
    const double jitter = 1.0 + 0.04 * rasp.lowPass(rng.bipolar());
    const double x = 0.6 * pulse.next(f * jitter) + 0.4 * saw.next(f * jitter);
    const Svf::Out o = beak.process(static_cast<float>(x));
    return (0.7 * o.band + 0.35 * o.high + 0.2 * x) * amp(t);
  });
}

std::vector<float> monkey(double seconds, Curve pitch, Curve vowel, Curve amp) {
  Oscillator saw(Shape::kSaw);
  Oscillator tri(Shape::kTriangle);
  Svf f1;
  Svf f2;
  Svf f3;
  const Formant oo[3] = {{320.0, 6.0, 1.0}, {800.0, 8.0, 0.45}, {2300.0, 10.0, 0.12}};
  const Formant ah[3] = {{780.0, 6.0, 1.0}, {1200.0, 8.0, 0.6}, {2500.0, 10.0, 0.2}};
  return render(seconds, [&](double t) {
    const double v = std::fmin(1.0, std::fmax(0.0, vowel(t)));
    // Blends the two vowels' centres: at v = 0.5 the first formant lies at 550 Hz. Q is equal in
    // both tables, so it needs no blending.
    auto mixF = [&](int i) { return oo[i].frequency + v * (ah[i].frequency - oo[i].frequency); };
    f1.set(mixF(0), oo[0].q);
    f2.set(mixF(1), oo[1].q);
    f3.set(mixF(2), oo[2].q);
    const double f = pitch(t) * (1.0 + 0.015 * std::sin(2.0 * kPi * 9.0 * t));
    const float src = static_cast<float>(saw.next(f) + 0.5 * tri.next(f));
    const double g2 = oo[1].gain + v * (ah[1].gain - oo[1].gain);
    const double g3 = oo[2].gain + v * (ah[2].gain - oo[2].gain);
    return (f1.process(src).band + g2 * f2.process(src).band + g3 * f3.process(src).band) * amp(t);
  });
}

std::vector<float> sheep(double seconds, Curve pitch, Curve amp) {
  Oscillator saw(Shape::kSaw);
  Oscillator pulse(Shape::kPulse, 0.35, 0.5);
  Svf f1(650.0, 5.0);
  Svf f2(1750.0, 7.0);
  Svf f3(2600.0, 9.0);
  Svf lips;
  return render(seconds, [&](double t) {
    // The bleat's wobble: about seven a second, in pitch and in loudness together.
    const double wobble = std::sin(2.0 * kPi * 7.0 * t);
    const double f = pitch(t) * (1.0 + 0.035 * wobble);
    const float src = static_cast<float>(0.7 * saw.next(f) + 0.3 * pulse.next(f));
    // "b": the lips open over the first 40 ms.
    lips.set(300.0 + 6000.0 * std::fmin(1.0, t / 0.04), 0.7);
    // The cutoff reaches 3300 Hz at 20 ms and stays at 6300 Hz from 40 ms, above all three
    // formants.
    const float opened = lips.process(src).low;
    const double voiced = f1.process(opened).band + 0.7 * f2.process(opened).band + 0.25 * f3.process(opened).band;
    return voiced * amp(t) * (0.8 + 0.2 * wobble);
  });
}

std::vector<float> tiger(double seconds, Curve pitch, Curve amp, uint64_t seed) {
  Rng rng(seed);
  Svf throat(380.0, 1.6);
  Svf chest(900.0, 0.7);
  Oscillator saw(Shape::kSaw);
  Oscillator flutter(Shape::kSine);
  Svf dark(1400.0, 0.6);  // a growl is dark: no hiss above the chest
  return render(seconds, [&](double t) {
    const double f = pitch(t);
    // The growl pulses at a rate that rises with the pitch of the tone under it.
    const double pulse = 0.55 + 0.45 * flutter.next(18.0 + f * 0.12);
    const float n = rng.bipolar();
    const double rumble = throat.process(n).band * 2.2;
    chest.set(f * 5.0, 0.9);
    const double tone = chest.process(saw.next(f)).low;
    // The noise takes the whole pulse, from 0.1 to 1.0, while the tone dips only to 0.73, so a
    // voice remains between pulses.
    const double growl = 0.8 * rumble * pulse + 0.55 * tone * (0.7 + 0.3 * pulse);
    return dark.process(static_cast<float>(growl)).low * amp(t);
  });
}

std::vector<float> swish(double seconds, double from, double to, uint64_t seed) {
  Rng rng(seed);
  Svf band;
  const Curve sweep = glide(from, to, seconds);
  return render(seconds, [&](double t) {
    band.set(sweep(t), 2.0);
    const double u = t / seconds;
    // Zero at both ends; the power moves the peak forward to about 0.31 of the length.
    const double env = std::sin(kPi * std::pow(u, 0.6));
    return band.process(rng.bipolar()).band * env * 1.8;
  });
}

std::vector<float> sparkle(double base, int notes, double spacing) {
  // The last ping starts one spacing before notes * spacing, so it has that spacing plus 0.1 s to
  // ring.
  const double length = spacing * notes + 0.1;
  return render(length, [&](double t) {
    double v = 0.0;
    for (int k = 0; k < notes; ++k) {
      const double start = k * spacing;
      // Starts only rise with k, so no later ping can have begun either.
      if (t < start) break;
      // Four semitones a ping: from 1000 Hz come 1260, 1587 and 2000.
      const double f = base * std::pow(2.0, (4.0 * k) / 12.0);
      const double u = t - start;
      v += std::sin(2.0 * kPi * f * u) * strike(u, 0.002, 0.045) + 0.3 * std::sin(4.0 * kPi * f * u) * strike(u, 0.001, 0.02);
    }
    return v * 0.6;
  });
}

void add(std::vector<float>& dst, const std::vector<float>& src, double at, float gain) { mixInto(dst, src, secondsToFrames(at), gain); }

}  // namespace snd::voice
