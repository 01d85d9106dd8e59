// A step sequencer for loops: sixteen steps a bar, lines of steps played on an instrument, and
// every note that rings past the end of the loop wrapped round to its start, so the rendered
// loop is exactly periodic and its seam is as smooth as any other instant.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "Audio.h"

namespace snd {

struct NoteArgs {
  double frequency = 0.0;  // Hz; 0 for unpitched hits
  double seconds = 0.0;    // how long the note is held; the instrument adds its own release
  float velocity = 1.0f;
  uint64_t seed = 0;       // for the note's noise, so every note hisses differently but reproducibly
};
using Instrument = std::function<std::vector<float>(const NoteArgs&)>;

double midiToHz(double midi);
// "C4" is 60, "F#3" 54, "Bb5" 82; -1 for anything else.
int noteNumber(const std::string& name);

struct Chord {
  int root = 0;                // pitch class, 0 = C
  std::vector<int> intervals;  // semitones above the root
};
// Chord symbols separated by spaces: "C", "Am", "G7", "Fmaj7", "Dm7", "Esus4".
std::vector<Chord> parseChords(const std::string& symbols);

// One line of steps. Tokens are separated by spaces, or, in a line without spaces, one character
// each. A note name plays that note; a digit plays that tone of the bar's chord (0 root, 1 and 2
// the next tones, 3 the root an octave up ...); "x" is a hit and "o" a soft one; "-" holds the
// note before; "." is a rest.
struct Step {
  int start = 0;
  int length = 1;
  int note = 0;  // midi number, chord-tone index, or 0 for hits
  bool chordTone = false;
  float velocity = 1.0f;
};
std::vector<Step> parseSteps(const std::string& line, int& stepCount);

struct Voice {
  Instrument instrument;
  float gain = 1.0f;
  float pan = 0.0f;           // -1 left .. 1 right
  int stepsPerToken = 1;      // 2 for a line of eighths, 4 for quarters
  int chordBase = 48;         // midi note of C for chord tones
  int transpose = 0;
  double holdFraction = 0.9;  // of a note's steps that it is held before its release
};

class Loop {
 public:
  Loop(double bpm, int bars);

  size_t frames() const { return frames_; }
  int steps() const { return bars_ * 16; }
  int bars() const { return bars_; }
  double stepSeconds() const { return stepSeconds_; }
  Audio track() const { return Audio(2, frames_); }

  // Adds `note` into `track` from `step` on, panned, wrapping round the loop's end.
  void place(Audio& track, const std::vector<float>& note, double step, float pan, float gain) const;
  // Plays `line` on `voice`, repeated to fill the loop; chord tones follow `chords`, one a bar.
  void play(Audio& track, const Voice& voice, const std::string& line, const std::vector<Chord>& chords = {}) const;

 private:
  int bars_;
  double stepSeconds_;
  size_t frames_;
};

// Effects on a loop's track that keep it periodic: filters run over the loop twice and keep the
// second pass (their state at the start is then their state at the end), delays read round the
// seam.
void lowPassLoop(Audio& track, double cutoff, double q = 0.707);
void highPassLoop(Audio& track, double cutoff);
void echoLoop(Audio& track, double delaySeconds, float feedback, int taps);
// A slow chorus; its wobble makes a whole number of cycles in the loop.
void chorusLoop(Audio& track, double delayMs, double depthMs, int cyclesPerLoop, float mix);
void addTrack(Audio& mix, const Audio& track, float gain);

}  // namespace snd
