/*
 * Turns text lines of notes, chord tones and hits into samples mixed in a stereo loop. Loop::play
 * has parseSteps split a line, works out pitch, hold time and seed for each step, calls the
 * voice's instrument and hands the samples to Loop::place, which adds them modulo the loop's
 * length. The effects then rewrite a track in place and treat its last and first frames as
 * neighbours, so they belong after the last note has been placed.
 */
#include "Sequencer.h"

#include <cmath>
#include <sstream>

#include "Filter.h"

namespace snd {

double midiToHz(double midi) { return 440.0 * std::pow(2.0, (midi - 69.0) / 12.0); }

// A letter, an optional accidental and one octave digit: "Bb5" is 11 - 1 + 12 * 6 = 82. An
// accidental may cross the octave, so "Cb4" is 59.
int noteNumber(const std::string& name) {
  static const int kClass[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'G') return -1;
  int pc = kClass[name[0] - 'A'];
  size_t at = 1;
  if (name[at] == '#') {
    ++pc;
    ++at;
  } else if (name[at] == 'b') {
    --pc;
    ++at;
  }
  if (at + 1 != name.size() || name[at] < '0' || name[at] > '9') return -1;
  return 12 * (name[at] - '0' + 1) + pc;
}

std::vector<Chord> parseChords(const std::string& symbols) {
  std::vector<Chord> chords;
  std::istringstream in(symbols);
  std::string s;
  while (in >> s) {
    Chord c;
    // The octave is added only so that noteNumber accepts the root; % 12 takes it off again. A
    // root it rejects becomes C, and a suffix not listed below a major triad.
    const int n = noteNumber(s.substr(0, s.size() > 1 && (s[1] == '#' || s[1] == 'b') ? 2 : 1) + "4");
    c.root = n < 0 ? 0 : n % 12;
    const std::string q = s.substr(s.size() > 1 && (s[1] == '#' || s[1] == 'b') ? 2 : 1);
    if (q == "m") c.intervals = {0, 3, 7};
    else if (q == "7") c.intervals = {0, 4, 7, 10};
    else if (q == "m7") c.intervals = {0, 3, 7, 10};
    else if (q == "maj7") c.intervals = {0, 4, 7, 11};
    else if (q == "sus4") c.intervals = {0, 5, 7};
    else if (q == "add9") c.intervals = {0, 4, 7, 14};
    else c.intervals = {0, 4, 7};
    chords.push_back(c);
  }
  return chords;
}

std::vector<Step> parseSteps(const std::string& line, int& stepCount) {
  std::vector<std::string> tokens;
  if (line.find(' ') == std::string::npos) {
    for (char ch : line) tokens.emplace_back(1, ch);
  } else {
    std::istringstream in(line);
    std::string t;
    while (in >> t) tokens.push_back(t);
  }
  std::vector<Step> steps;
  bool holding = false;
  for (size_t i = 0; i < tokens.size(); ++i) {
    const std::string& t = tokens[i];
    const int at = static_cast<int>(i);
    if (t == "-") {
      // Only a sounding step can grow: after a rest or an unreadable name `holding` is false and
      // the dash just takes up time. "x-.-" gives one step of length 2 and a stepCount of 4.
      if (holding) ++steps.back().length;
      continue;
    }
    holding = false;
    if (t == ".") continue;
    Step s;
    s.start = at;
    if (t == "x" || t == "o") {
      s.velocity = t == "x" ? 1.0f : 0.55f;
    } else if (t.size() == 1 && t[0] >= '0' && t[0] <= '9') {
      s.note = t[0] - '0';
      s.chordTone = true;
    } else {
      s.note = noteNumber(t);
      if (s.note < 0) continue;
    }
    steps.push_back(s);
    holding = true;
  }
  stepCount = static_cast<int>(tokens.size());
  return steps;
}

// A step is a quarter of a beat: 0.125 s at 120 bpm, so a bar lasts 2 s. The frame count is
// rounded once, from the whole length, so step rounding does not add up.
Loop::Loop(double bpm, int bars)
    : bars_(bars), stepSeconds_(15.0 / bpm), frames_(static_cast<size_t>(std::llround(bars * 16 * 15.0 / bpm * kRate))) {}

void Loop::place(Audio& track, const std::vector<float>& note, double step, float pan, float gain) const {
  // Constant-power pan.
  const double angle = (static_cast<double>(pan) + 1.0) * kPi / 4.0;
  // The factor sqrt(2) lets a centred note reach both channels at `gain`; hard left gives 1.41
  // times that on one side and nothing on the other.
  const float left = static_cast<float>(gain * std::cos(angle) * std::sqrt(2.0));
  const float right = static_cast<float>(gain * std::sin(angle) * std::sqrt(2.0));
  const size_t start = static_cast<size_t>(std::llround(step * stepSeconds_ * kRate)) % frames_;
  for (size_t i = 0; i < note.size(); ++i) {
    const size_t at = (start + i) % frames_;
    track.channels[0][at] += left * note[i];
    track.channels[1][at] += right * note[i];
  }
}

void Loop::play(Audio& track, const Voice& voice, const std::string& line, const std::vector<Chord>& chords) const {
  int tokenCount = 0;
  const std::vector<Step> parsed = parseSteps(line, tokenCount);
  const int lineSteps = tokenCount * voice.stepsPerToken;
  if (lineSteps <= 0) return;
  uint64_t seed = 1;
  for (int offset = 0; offset < steps(); offset += lineSteps) {
    for (const Step& s : parsed) {
      const int start = offset + s.start * voice.stepsPerToken;
      // Steps are in rising order, so the rest of this repeat lies past the end too. A note that
      // starts in time is not cut; place wraps it.
      if (start >= steps()) break;
      NoteArgs args;
      args.velocity = s.velocity;
      args.seconds = s.length * voice.stepsPerToken * stepSeconds_ * voice.holdFraction;
      args.seed = seed++ * 7919u + static_cast<uint64_t>(start);
      if (s.chordTone) {
        if (chords.empty()) continue;
        const Chord& c = chords[static_cast<size_t>(start / 16) % chords.size()];
        const int n = static_cast<int>(c.intervals.size());
        // Digits beyond the chord's size climb by octaves: 4 on "Am" is tone 4 % 3 = 1, one octave
        // up, so 48 + 9 + 3 + 12 = 72. On a four-note chord, 3 is still its fourth tone.
        const int midi = voice.chordBase + c.root + c.intervals[static_cast<size_t>(s.note % n)] + 12 * (s.note / n);
        args.frequency = midiToHz(midi + voice.transpose);
      } else if (s.note > 0) {
        args.frequency = midiToHz(s.note + voice.transpose);
      }
      place(track, voice.instrument(args), start, voice.pan, voice.gain);
    }
  }
}

void lowPassLoop(Audio& track, double cutoff, double q) {
  for (auto& c : track.channels) {
    Svf f(cutoff, q);
    std::vector<float> out(c.size());
    // The filter is not reset between passes: the second starts from the state the first left and
    // overwrites `out`, while `c` keeps the input until both are done.
    for (int pass = 0; pass < 2; ++pass)
      for (size_t i = 0; i < c.size(); ++i) out[i] = f.process(c[i]).low;
    c = std::move(out);
  }
}

void highPassLoop(Audio& track, double cutoff) {
  for (auto& c : track.channels) {
    OnePole f(cutoff);
    std::vector<float> out(c.size());
    for (int pass = 0; pass < 2; ++pass)
      for (size_t i = 0; i < c.size(); ++i) out[i] = f.highPass(c[i]);
    c = std::move(out);
  }
}

void echoLoop(Audio& track, double delaySeconds, float feedback, int taps) {
  const size_t n = track.frames();
  const size_t d = secondsToFrames(delaySeconds) % n;
  for (size_t ch = 0; ch < track.channels.size(); ++ch) {
    const std::vector<float> dry = track.channels[ch];
    std::vector<float>& out = track.channels[ch];
    float gain = 1.0f;
    for (int tap = 1; tap <= taps; ++tap) {
      gain *= feedback;
      // Taps alternate sides a little, for width.
      const float side = (tap % 2 == 1) == (ch == 0) ? 1.0f : 0.6f;
      // Taps read the dry copy, never each other's output. With a feedback of 0.5 the left channel
      // gets 0.5 then 0.15, the right 0.3 then 0.25.
      const size_t shift = (d * static_cast<size_t>(tap)) % n;
      for (size_t i = 0; i < n; ++i) out[i] += gain * side * dry[(i + n - shift) % n];
    }
  }
}

void chorusLoop(Audio& track, double delayMs, double depthMs, int cyclesPerLoop, float mix) {
  const size_t n = track.frames();
  for (size_t ch = 0; ch < track.channels.size(); ++ch) {
    const std::vector<float> dry = track.channels[ch];
    const double phase0 = ch == 0 ? 0.0 : 0.25;
    for (size_t i = 0; i < n; ++i) {
      const double lfo = std::sin(2.0 * kPi * (cyclesPerLoop * static_cast<double>(i) / static_cast<double>(n) + phase0));
      const double delay = (delayMs + depthMs * lfo) * kRate / 1000.0;
      // Adding n keeps the position from going negative at the start of the loop, provided the
      // longest delay is shorter than the loop.
      const double pos = static_cast<double>(i) - delay + static_cast<double>(n);
      const size_t i0 = static_cast<size_t>(std::floor(pos));
      const float frac = static_cast<float>(pos - std::floor(pos));
      const float wet = dry[i0 % n] * (1.0f - frac) + dry[(i0 + 1) % n] * frac;
      track.channels[ch][i] = dry[i] + mix * wet;
    }
  }
}

// `track` needs at least as many channels and frames as `mix`, whose size sets the loops.
void addTrack(Audio& mix, const Audio& track, float gain) {
  for (size_t ch = 0; ch < mix.channels.size(); ++ch)
    for (size_t i = 0; i < mix.frames(); ++i) mix.channels[ch][i] += gain * track.channels[ch][i];
}

}  // namespace snd
