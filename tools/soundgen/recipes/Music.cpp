// The six music loops. Each is a whole number of bars rendered round its seam (see Loop), with
// its own tempo, key and instruments.
#include <utility>

#include "Instruments.h"
#include "Recipes.h"
#include "synth/Sequencer.h"

namespace snd::recipe {
namespace {

// Builds a Voice by setting the five fields listed here and leaving the others at their defaults.
// holdFraction is not among them, so chordBed and charSelectLoop set it on the returned Voice.
Voice on(Instrument instrument, float gain, float pan = 0.0f, int stepsPerToken = 1, int chordBase = 48) {
  Voice v;
  v.instrument = std::move(instrument);
  v.gain = gain;
  v.pan = pan;
  v.stepsPerToken = stepsPerToken;
  v.chordBase = chordBase;
  return v;
}

// A held chord each bar on `instrument`, its tones spread across the stereo field.
void chordBed(const Loop& loop, Audio& track, const Instrument& instrument, const std::vector<Chord>& chords, int base, float gain, int tones = 3) {
  // Each line spells one bar of 16 steps: the tone starts on the first and is held for the other
  // 15.
  const char* lines[4] = {"0---------------", "1---------------", "2---------------", "3---------------"};
  // The first two tones go wide to either side and the next two sit nearer the middle. Both arrays
  // have four entries, so tones must not exceed 4.
  const float pans[4] = {-0.45f, 0.45f, -0.15f, 0.15f};
  for (int k = 0; k < tones; ++k) {
    Voice v = on(instrument, gain, pans[k], 1, base);
    // A full hold makes each chord last until the next one begins, leaving no gap in the bed.
    v.holdFraction = 1.0;
    loop.play(track, v, lines[k], chords);
  }
}

}  // namespace

// Sixteen bars at 120 beats a minute last 32 seconds. The melody and the chord list both spell 8
// bars, half the loop, so a change to the length of one needs the same change in the other.
Audio mainMenuLoop() {
  // Cheerful: a plucked lead over a bouncing bass, four on the floor, C major.
  const Loop loop(120.0, 16);
  const auto chords = parseChords("C G Am F C G F G");
  Audio lead = loop.track();
  // At two steps a token, eight tokens fill a bar of 16 steps; the drum and bass strings use one
  // character a step. A token added or dropped here shifts every later note against the chords.
  loop.play(lead, on(inst::pluck, 0.5f, 0.1f, 2),
            "E5 - G5 . C6 . G5 E5  D5 - G5 . B5 - A5 G5  C5 - E5 . A5 . G5 E5  F5 - A5 . C6 - A5 F5 "
            "G5 - E5 G5 C6 - D6 C6  B5 - G5 . D5 . G5 .  A5 - F5 A5 C6 . A5 G5  G5 - - . D5 . B4 .");
  // A quieter chord-tone answer, panned left against the melody on the right. It shares the lead
  // track so that the one echo below covers both.
  loop.play(lead, on(inst::pluck, 0.2f, -0.5f, 2, 48),
            ". . 2 . . . 1 .  . . 2 . . . 1 .", chords);
  // 0.375 s is three sixteenths at this tempo: a beat is 0.5 s, and three quarters of it is 0.375.
  // The figure is typed in, not derived from the Loop, so a new tempo needs a new delay.
  echoLoop(lead, 0.375, 0.3f, 2);
  Audio bass = loop.track();
  loop.play(bass, on(inst::bouncyBass, 0.7f, 0.0f, 1, 36), "0..0..0.2..0..3.", chords);
  Audio drums = loop.track();
  loop.play(drums, on(inst::kick, 0.8f), "x...x...x...x...");
  loop.play(drums, on(inst::snare, 0.35f, 0.1f), "....x.......x...");
  loop.play(drums, on(inst::hat, 0.25f, 0.3f), "..x...x...x...xo");
  Audio bed = loop.track();
  chordBed(loop, bed, inst::pad, chords, 60, 0.12f);
  // The balance lives in the gains given to on and chordBed; the tracks themselves are summed at
  // 1.0.
  Audio mix = loop.track();
  addTrack(mix, lead, 1.0f);
  addTrack(mix, bass, 1.0f);
  addTrack(mix, drums, 1.0f);
  addTrack(mix, bed, 1.0f);
  return mix;
}

// Sixteen bars at 128 beats a minute last 30 seconds. Melody and chords both spell 4 bars, which
// puts the rising scale on every fourth bar, over the G chord.
Audio charSelectLoop() {
  // Eager: driving eighths in the bass, claps on two and four, and every fourth bar a run up.
  const Loop loop(128.0, 16);
  const auto chords = parseChords("Am F C G");
  Audio lead = loop.track();
  loop.play(lead, on(inst::squareLead, 0.32f, 0.15f, 2),
            "A4 . . A4 C5 . E5 .  F5 . E5 . C5 . . .  G4 . . G4 B4 . D5 .  E5 F5 G5 A5 B5 C6 D6 E6");
  // The arpeggio runs in single steps, twice as fast as the melody's tokens, and is panned to the
  // other side.
  loop.play(lead, on(inst::pluck, 0.22f, -0.4f, 1, 60), "0123210101232101", chords);
  // Three quarters of a beat again: 60 / 128 is 0.46875 s, and 0.75 of that is 0.3516.
  echoLoop(lead, 0.3516, 0.25f, 2);
  Audio bass = loop.track();
  Voice bassVoice = on(inst::drivingBass, 0.5f, 0.0f, 2, 36);
  // Shortened notes leave a gap between the repeated eighths, so they pulse instead of merging
  // into one held tone.
  bassVoice.holdFraction = 0.6;
  loop.play(bass, bassVoice, "00000030", chords);
  Audio drums = loop.track();
  loop.play(drums, on(inst::kick, 0.8f), "x...x...x...x...");
  loop.play(drums, on(inst::clap, 0.5f, -0.1f), "....x.......x...");
  loop.play(drums, on(inst::hat, 0.22f, 0.35f), "oxoxoxoxoxoxoxox");
  Audio bed = loop.track();
  chordBed(loop, bed, inst::pad, chords, 48, 0.1f);
  Audio mix = loop.track();
  addTrack(mix, lead, 1.0f);
  addTrack(mix, bass, 1.0f);
  addTrack(mix, drums, 1.0f);
  addTrack(mix, bed, 1.0f);
  return mix;
}

// Melody, whistle and chords each spell all 12 bars, so an edit to one must keep its bar count
// equal to the others.
Audio meadowLoop() {
  // Sunny and playful: marimba, a whistled answer, a shaker, F major.
  const Loop loop(112.0, 12);
  const auto chords = parseChords("F Dm Bb C F Dm Gm C Bb C F F");
  Audio lead = loop.track();
  loop.play(lead, on(inst::marimba, 0.55f, 0.2f, 2),
            "A5 . C6 A5 F5 . A5 .  D6 . A5 . F5 . D5 .  F5 . Bb5 . D6 . C6 Bb5  C6 - - . G5 . E5 . "
            "F5 A5 C6 . A5 . F5 .  A5 . D6 . C6 . A5 .  Bb5 . G5 . D5 . G5 .  E5 . G5 . C6 . E6 . "
            "D6 . Bb5 . F5 . D6 .  C6 . G5 . E5 . C6 .  A5 . C6 . F6 . C6 .  A5 - - . F5 . . .");
  // The whistle has its own track so that the echo below leaves the marimba dry.
  Audio whistle = loop.track();
  // Four steps a token makes four tokens a bar. The last bar is all rests, which leaves room
  // before the loop comes round.
  loop.play(whistle, on(inst::whistle, 0.22f, -0.35f, 4),
            "F5 - - -  F5 - E5 -  D5 - - -  E5 - G5 -  A5 - - -  F5 - - -  D5 - - -  E5 - - -  "
            "F5 - - -  G5 - E5 -  F5 - - -  . . . .");
  // Three quarters of a beat at 112 beats a minute: 0.5357 * 0.75 is 0.4018 s.
  echoLoop(whistle, 0.4018, 0.3f, 2);
  Audio bass = loop.track();
  loop.play(bass, on(inst::bouncyBass, 0.7f, 0.0f, 1, 36), "0...2...0...2.0.", chords);
  Audio drums = loop.track();
  loop.play(drums, on(inst::kick, 0.7f), "x......ox.......");
  loop.play(drums, on(inst::shaker, 0.3f, 0.4f), "oxoxoxoxoxoxoxox");
  loop.play(drums, on(inst::snare, 0.2f, -0.1f), "....x.......x...");
  Audio mix = loop.track();
  addTrack(mix, lead, 1.0f);
  addTrack(mix, whistle, 1.0f);
  addTrack(mix, bass, 1.0f);
  addTrack(mix, drums, 1.0f);
  return mix;
}

// Bells and chords both spell the full 12 bars. Echo goes on the bells and chorus on the pads,
// each before mixing, so pluck, bass and drums stay free of both.
Audio skyLoop() {
  // Airy: soft pads, bells far apart, a gentle pluck on the off-beats, D major.
  const Loop loop(100.0, 12);
  const auto chords = parseChords("Dmaj7 Bm7 Gmaj7 A D Bm7 Em7 A Gmaj7 A D D");
  Audio bells = loop.track();
  loop.play(bells, on(inst::bell, 0.4f, 0.25f, 2),
            "A5 . . . F#5 . . .  D6 . . . B5 . . .  G5 . . . B5 . D6 .  C#6 - - - . . . .  "
            "A5 . . . F#5 . A5 .  B5 . . . D6 . . .  E6 . . . B5 . G5 .  A5 - - - . . . .  "
            "B5 . . . D6 . . .  C#6 . . . E6 . . .  F#6 . . . D6 . A5 .  D6 - - - . . . .");
  // At 100 beats a minute a beat is 0.6 s, so 0.45 s is three quarters of it.
  echoLoop(bells, 0.45, 0.35f, 3);
  Audio pluck = loop.track();
  loop.play(pluck, on(inst::softPluck, 0.35f, -0.3f, 1, 60), "..0...1...2...1.", chords);
  Audio bed = loop.track();
  // Four tones instead of the default three, so that the sevenths in the chord list are heard.
  chordBed(loop, bed, inst::pad, chords, 60, 0.14f, 4);
  chorusLoop(bed, 12.0, 3.0, 6, 0.5f);
  Audio bass = loop.track();
  loop.play(bass, on(inst::softBass, 0.55f, 0.0f, 1, 36), "0-------2-------", chords);
  Audio drums = loop.track();
  loop.play(drums, on(inst::kick, 0.5f), "x.........x.....");
  loop.play(drums, on(inst::shaker, 0.18f, 0.3f), "..o...o...o...o.");
  Audio mix = loop.track();
  addTrack(mix, bells, 1.0f);
  addTrack(mix, pluck, 1.0f);
  addTrack(mix, bed, 1.0f);
  addTrack(mix, bass, 1.0f);
  addTrack(mix, drums, 1.0f);
  return mix;
}

// The only loop here that treats its finished mix: chorus and then low pass run over all the
// tracks, drums included. The echo is put on the bubbles alone beforehand.
Audio underwaterLoop() {
  // Floating and muffled: low-passed chords, a bubbling arpeggio, a slow chorus, E minor.
  const Loop loop(84.0, 8);
  const auto chords = parseChords("Em Cmaj7 Am B7 Em Cmaj7 G B7");
  Audio bed = loop.track();
  chordBed(loop, bed, inst::murkyPad, chords, 48, 0.2f, 3);
  Audio bubbles = loop.track();
  loop.play(bubbles, on(inst::bubble, 0.3f, 0.35f, 1, 72), "0.2.4.2.3.1.2.4.", chords);
  // Three quarters of a beat at 84 beats a minute: 0.7143 * 0.75 is 0.536 s.
  echoLoop(bubbles, 0.536, 0.35f, 2);
  Audio lead = loop.track();
  // Eight bars of four tokens, one bar for each chord.
  loop.play(lead, on(inst::whistle, 0.25f, -0.2f, 4),
            "B4 - - -  G4 - - -  A4 - C5 -  B4 - - -  E5 - - -  D5 - C5 -  B4 - G4 -  F#4 - - -");
  Audio bass = loop.track();
  loop.play(bass, on(inst::softBass, 0.6f, 0.0f, 1, 36), "0-------0---2---", chords);
  Audio drums = loop.track();
  loop.play(drums, on(inst::kick, 0.5f), "x.......o.......");
  Audio mix = loop.track();
  addTrack(mix, bed, 1.0f);
  addTrack(mix, bubbles, 1.0f);
  addTrack(mix, lead, 1.0f);
  addTrack(mix, bass, 1.0f);
  addTrack(mix, drums, 1.0f);
  // These two must follow the last addTrack, since a track added later would miss them.
  chorusLoop(mix, 18.0, 6.0, 4, 0.6f);
  lowPassLoop(mix, 1600.0, 0.8);
  return mix;
}

// Twelve bars at 96 beats a minute last 30 seconds; the melody and the chords both spell all of
// them.
Audio winterLoop() {
  // Crisp and sparkling: celesta with a dotted echo, soft bass, sleigh bells, G major.
  const Loop loop(96.0, 12);
  const auto chords = parseChords("G Em C D G Em Am D C D G G");
  Audio lead = loop.track();
  loop.play(lead, on(inst::celesta, 0.5f, 0.15f, 2),
            "B5 . D6 . G6 . D6 .  E6 . B5 . G5 . B5 .  C6 . E6 . G6 . E6 .  F#6 - D6 . A5 . . .  "
            "G5 B5 D6 . B5 . G5 .  G6 . E6 . B5 . E6 .  A5 . C6 . E6 . C6 .  D6 - - . F#6 . A6 .  "
            "G6 . E6 . C6 . E6 .  F#6 . D6 . A5 . F#6 .  G6 . D6 . B5 . D6 .  G6 - - - . . . .");
  // A beat is 0.625 s here, and three quarters of it is 0.46875.
  echoLoop(lead, 0.46875, 0.3f, 2);
  Audio bed = loop.track();
  chordBed(loop, bed, inst::pad, chords, 48, 0.09f);
  Audio bass = loop.track();
  loop.play(bass, on(inst::softBass, 0.6f, 0.0f, 1, 36), "0---2---0---2---", chords);
  Audio drums = loop.track();
  loop.play(drums, on(inst::kick, 0.55f), "x.......x.......");
  loop.play(drums, on(inst::sleighBells, 0.35f, 0.35f), "x.o.x.o.x.o.x.oo");
  Audio mix = loop.track();
  addTrack(mix, lead, 1.0f);
  addTrack(mix, bed, 1.0f);
  addTrack(mix, bass, 1.0f);
  addTrack(mix, drums, 1.0f);
  return mix;
}

}  // namespace snd::recipe
