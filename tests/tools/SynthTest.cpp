// The synthesiser's parts: the step lines and chords of the sequencer, a loop's wrap at its
// seam, the codecs' round trips, and the levelling.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include <unistd.h>

#include "SoundSeam.h"
#include "synth/Codec.h"
#include "synth/Levels.h"
#include "synth/Sequencer.h"

namespace snd {
namespace {

TEST(Sequencer, NoteNamesAndChordsGiveTheirMidiNumbers) {
  // A number is 12 * (octave + 1) plus the semitone above C: F#3 is 12 * 4 + 6 = 54. An unknown
  // letter, a missing octave and an unknown accidental each give -1.
  const struct {
    const char* name;
    int midi;
  } cases[] = {{"C4", 60}, {"A4", 69}, {"F#3", 54}, {"Bb5", 82}, {"C#6", 85}, {"H4", -1}, {"C", -1}, {"Cx4", -1}};
  for (const auto& c : cases) EXPECT_EQ(noteNumber(c.name), c.midi) << c.name;
  EXPECT_NEAR(midiToHz(69), 440.0, 1e-9);

  // Roots are semitones above C without an octave (A is 9, F# is 6), and intervals count semitones
  // up from the root. F#m makes sure that the sharp is read as part of the root and not of the
  // chord's kind.
  const std::vector<Chord> chords = parseChords("Am F#m G7 Cmaj7");
  ASSERT_EQ(chords.size(), 4u);
  EXPECT_EQ(chords[0].root, 9);
  EXPECT_EQ(chords[0].intervals, (std::vector<int>{0, 3, 7}));
  EXPECT_EQ(chords[1].root, 6);
  EXPECT_EQ(chords[2].intervals, (std::vector<int>{0, 4, 7, 10}));
  EXPECT_EQ(chords[3].intervals, (std::vector<int>{0, 4, 7, 11}));
}

TEST(Sequencer, StepLinesHoldRestAndHit) {
  // A hyphen lengthens the note before it, a dot is a rest, and a bare number picks a chord tone
  // instead of a fixed pitch. C5 therefore fills steps 0 to 2, E5 step 4, and the 2 steps 6 and 7.
  // The count includes rests, so it gives the length of the whole line.
  int count = 0;
  std::vector<Step> s = parseSteps("C5 - - . E5 . 2 -", count);
  EXPECT_EQ(count, 8);
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0].start, 0);
  EXPECT_EQ(s[0].length, 3);
  EXPECT_EQ(s[0].note, 72);
  EXPECT_EQ(s[1].start, 4);
  EXPECT_EQ(s[1].length, 1);
  EXPECT_TRUE(s[2].chordTone);
  EXPECT_EQ(s[2].note, 2);
  EXPECT_EQ(s[2].length, 2);

  s = parseSteps("x..o", count);  // one character a step when the line has no spaces
  EXPECT_EQ(count, 4);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_FLOAT_EQ(s[0].velocity, 1.0f);
  EXPECT_EQ(s[1].start, 3);
  EXPECT_LT(s[1].velocity, 1.0f);
}

TEST(Sequencer, ANoteRingingPastTheEndWrapsToTheStart) {
  const Loop loop(120.0, 1);  // 16 steps, 2 s
  ASSERT_EQ(loop.frames(), static_cast<size_t>(2 * kRate));
  Audio track = loop.track();
  const std::vector<float> note(secondsToFrames(0.5), 0.25f);
  // The note starts at 15 * 0.125 = 1.875 s and lasts 0.5 s, so 0.125 s fits before the end and
  // 0.375 s must continue from frame 0. With these last two arguments its samples reach both
  // channels unchanged, which lets the checks below expect exactly 0.25.
  loop.place(track, note, 15.0, 0.0f, 1.0f);  // the last step is 0.125 s long
  const size_t start = static_cast<size_t>(std::llround(15 * 0.125 * kRate));
  EXPECT_FLOAT_EQ(track.channels[0][start - 1], 0.0f);
  EXPECT_FLOAT_EQ(track.channels[0][start], 0.25f);
  EXPECT_FLOAT_EQ(track.channels[1][loop.frames() - 1], 0.25f);
  EXPECT_FLOAT_EQ(track.channels[0][0], 0.25f);
  // The frames left over after the end of the loop. Checking the last of them and the one after it
  // catches a wrap that is a frame too short or too long.
  const size_t wrapped = note.size() - (loop.frames() - start);
  EXPECT_FLOAT_EQ(track.channels[0][wrapped - 1], 0.25f);
  EXPECT_FLOAT_EQ(track.channels[0][wrapped], 0.0f);
}

TEST(Sequencer, FilteredAndEchoedLoopsStayPeriodic) {
  // A loop of decaying noise bursts; after the effects, rendering it twice in a row must be
  // the same as rendering it once and repeating it, so its seam measures like its inside.
  const Loop loop(120.0, 1);
  Audio track = loop.track();
  std::vector<float> burst(secondsToFrames(0.3));
  for (size_t i = 0; i < burst.size(); ++i) burst[i] = static_cast<float>(std::sin(0.05 * static_cast<double>(i)) * std::exp(-static_cast<double>(i) / 3000.0));
  // Step 14 is at 1.75 s and the burst lasts 0.3 s, so its tail already crosses the seam at 2 s.
  // An effect that began from silence instead of from the loop's end would leave a jump there.
  loop.place(track, burst, 14.0, -0.5f, 0.8f);
  lowPassLoop(track, 800.0);
  echoLoop(track, 0.3, 0.4f, 3);
  chorusLoop(track, 10.0, 3.0, 2, 0.5f);
  for (const auto& c : track.channels) EXPECT_TRUE(measureSeam(c).smooth());
}

TEST(SeamCheck, FindsTheClickOfALoopCutAnywhere) {
  // At 440.25 cycles the end is near the sine's crest, about 0.5 away from the first sample, so
  // the step gives it away. At 440.5 both ends are near zero, but the slope turns round, and only
  // the slope check can find that.
  const struct {
    double cycles;  // of a sine in the loop; a whole number joins smoothly
    bool smooth;
  } cases[] = {{440.0, true}, {440.25, false}, {440.5, false}};
  for (const auto& c : cases) {
    std::vector<float> x(kRate);
    for (size_t i = 0; i < x.size(); ++i) x[i] = static_cast<float>(0.5 * std::sin(2.0 * kPi * c.cycles * static_cast<double>(i) / kRate));
    EXPECT_EQ(measureSeam(x).smooth(), c.smooth) << c.cycles << " cycles";
  }
}

std::filesystem::path scratch(const char* name) {
  // The process id keeps test runs at the same time from overwriting each other's files.
  return std::filesystem::temp_directory_path() / ("soundgen-synth-test-" + std::to_string(::getpid()) + name);
}

void writeBytes(const std::filesystem::path& p, const std::vector<uint8_t>& b) {
  // The stream is a temporary, so it is flushed and closed at the end of this statement and the
  // file can be read straight afterwards.
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
}

TEST(Codec, WavAndVorbisReadBackWhatWasWritten) {
  Audio a(2, secondsToFrames(1.0));
  // Each channel has its own pitch and level, so that swapped or merged channels would show.
  for (size_t i = 0; i < a.frames(); ++i) {
    a.channels[0][i] = static_cast<float>(0.5 * std::sin(2.0 * kPi * 440.0 * static_cast<double>(i) / kRate));
    a.channels[1][i] = static_cast<float>(0.3 * std::sin(2.0 * kPi * 660.0 * static_cast<double>(i) / kRate));
  }
  const std::filesystem::path wav = scratch(".wav");
  const std::filesystem::path ogg = scratch(".ogg");
  writeBytes(wav, encodeWav(a));
  const std::vector<uint8_t> vorbis = encodeVorbis(a, 0.4f);
  EXPECT_EQ(vorbis, encodeVorbis(a, 0.4f)) << "encoding must be reproducible";
  writeBytes(ogg, vorbis);

  std::string error;
  const Audio w = decodeFile(wav, error);
  ASSERT_EQ(w.channelCount(), 2) << error;
  ASSERT_EQ(w.frames(), a.frames());
  // The tolerance is just over one step of a 16-bit sample, 1/32768.
  for (size_t i = 0; i < a.frames(); i += 97) EXPECT_NEAR(w.channels[1][i], a.channels[1][i], 1.0 / 32000.0);

  const Audio v = decodeFile(ogg, error);
  ASSERT_EQ(v.channelCount(), 2) << error;
  EXPECT_EQ(v.frames(), a.frames()) << "Vorbis keeps the exact length";
  // Vorbis is lossy, so the level is compared here and not the single samples.
  EXPECT_NEAR(toDb(audibleRms(v)), toDb(audibleRms(a)), 0.3);

  // The file now ends inside the size field of its header. A failed decode is told by an Audio
  // without channels, with the reason in the error text.
  writeBytes(wav, {'R', 'I', 'F', 'F', 0, 0});
  EXPECT_EQ(decodeFile(wav, error).channelCount(), 0);
  EXPECT_NE(error.find("not a RIFF WAVE"), std::string::npos) << error;
  EXPECT_EQ(decodeFile(ogg.string() + "-missing.ogg", error).channelCount(), 0);
  std::filesystem::remove(wav);
  std::filesystem::remove(ogg);
}

TEST(Levels, MasterReachesTheLevelUnderTheCeiling) {
  // A spiky signal: a sine with rare full spikes, whose crest is too high for the level.
  Audio a(1, secondsToFrames(0.5));
  for (size_t i = 0; i < a.frames(); ++i)
    a.channels[0][i] = static_cast<float>(0.1 * std::sin(0.06 * static_cast<double>(i)) + (i % 5000 == 0 ? 0.9 : 0.0));
  // The sine alone has an RMS near -23 dB, so reaching -8 dB takes about 15 dB of gain. The spikes
  // are already near full scale, so scaling alone would break the ceiling and the peaks have to be
  // held down.
  master(a, -8.0, -1.0);
  EXPECT_LE(peak(a), fromDb(-1.0) + 1e-6);
  EXPECT_NEAR(toDb(audibleRms(a)), -8.0, 0.2);

  Audio quiet(1, secondsToFrames(0.5));
  for (size_t i = 0; i < quiet.frames(); ++i) quiet.channels[0][i] = static_cast<float>(0.8 * std::sin(0.02 * static_cast<double>(i)));
  // A sine's peak is 3 dB above its RMS, so at -20 dB it peaks at -17 dB, far below the ceiling,
  // and nothing needs limiting.
  master(quiet, -20.0, -1.0);
  EXPECT_NEAR(toDb(audibleRms(quiet)), -20.0, 0.05);
  EXPECT_NEAR(toDb(peak(quiet)), -17.0, 0.1) << "a level under the ceiling is only scaled";
}

}  // namespace
}  // namespace snd
