// The generated sounds as the game's sound system meets them: the tracked sound list names
// exactly the generated files, in the sections and order the list reader needs; every file
// decodes at the game's rate, within its length, without clipping; every loop joins end to
// start without a jump; the music sits under the effects after the channel volumes; and a
// fresh run reproduces the folder byte for byte.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <thread>

#include <unistd.h>

#include "SoundCatalogue.h"
#include "SoundSeam.h"
#include "synth/Codec.h"
#include "synth/Levels.h"

namespace snd {
namespace {

const std::filesystem::path kSounds = "Source Files/Assets/Sounds";

std::vector<uint8_t> readBytes(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The sound list as the game's reader takes it: white-space tokens; a section is a category
// token, its files, and a closing line of twenty hyphens (or the end).
std::map<std::string, std::vector<std::string>> readSoundList(const std::filesystem::path& p) {
  const std::string separator(20, '-');
  std::map<std::string, std::vector<std::string>> sections;
  std::ifstream in(p);
  std::string token;
  while (in >> token) {
    if (token == separator) {
      std::string rest;
      std::getline(in, rest);
      continue;
    }
    std::vector<std::string>& files = sections[token];
    while (in >> token && token != separator) files.push_back(token);
  }
  return sections;
}

// The name part the sound system looks up: before the last underscore.
std::string namePart(const std::string& file) {
  const size_t at = file.rfind('_');
  return at == std::string::npos ? std::string() : file.substr(0, at);
}

// The decoded files, read once for all the tests below.
const std::map<std::string, Audio>& decodedTree() {
  static const std::map<std::string, Audio> tree = [] {
    std::map<std::string, Audio> t;
    for (const SoundEntry& s : catalogue()) {
      std::string error;
      t[s.file] = decodeFile(kSounds / s.file, error);
      if (!error.empty()) ADD_FAILURE() << error << " (build the sounds target)";
    }
    return t;
  }();
  return tree;
}

double heardRmsDb(const SoundEntry& s) { return toDb(audibleRms(decodedTree().at(s.file)) * s.tableVolume); }

TEST(SoundList, NamesExactlyTheGeneratedFilesInTheOrderTheReaderNeeds) {
  const std::filesystem::path list = kSounds / "SOUND.txt";
  std::ifstream in(list);
  ASSERT_TRUE(in) << list;
  std::stringstream text;
  text << in.rdbuf();
  EXPECT_EQ(text.str(), soundListText()) << "update SOUND.txt to the output of soundgen --list";

  const auto sections = readSoundList(list);
  ASSERT_EQ(sections.size(), 2u);
  std::vector<std::string> bgm;
  std::vector<std::string> sfx;
  for (const SoundEntry& s : catalogue()) (s.section == Section::kBgm ? bgm : sfx).push_back(s.file);
  EXPECT_EQ(sections.at("BGM"), bgm);
  EXPECT_EQ(sections.at("SFX"), sfx);

  // One loop for each music slot.
  std::vector<std::string> music;
  for (const std::string& f : sections.at("BGM")) music.push_back(namePart(f));
  std::sort(music.begin(), music.end());
  EXPECT_EQ(music, (std::vector<std::string>{"bgm", "charselect", "jumping", "mainmenu", "underwater", "winter"}));

  // Each animal's effects in the order the messages index them: damage, jump, shoot, hp; and
  // every single effect once.
  std::map<std::string, std::vector<std::string>> cues;
  std::vector<std::string> singles;
  for (const std::string& f : sections.at("SFX")) {
    const std::string part = namePart(f);
    const size_t at = part.find('_');
    if (at == std::string::npos) singles.push_back(part);
    else cues[part.substr(0, at)].push_back(part.substr(at + 1));
  }
  ASSERT_EQ(cues.size(), 4u);
  for (const char* animal : {"rooster", "monkey", "sheep", "tiger"})
    EXPECT_EQ(cues[animal], (std::vector<std::string>{"damage", "jump", "shoot", "hp"})) << animal;
  std::sort(singles.begin(), singles.end());
  EXPECT_EQ(singles, (std::vector<std::string>{"bounce", "exp1", "exp2", "exp3", "select", "victory"}));
}

TEST(GeneratedSounds, DecodeAtTheGameRateWithinTheirLengthsWithoutClipping) {
  for (const SoundEntry& s : catalogue()) {
    const Audio& a = decodedTree().at(s.file);
    if (a.frames() == 0) continue;  // reported when decoding
    const double seconds = static_cast<double>(a.frames()) / kRate;
    const double peakDb = toDb(peak(a));
    // Vorbis may overshoot the rendered peak a little; it must still stay clear of full scale.
    EXPECT_LE(peakDb, kCeilingDb + (s.loop ? 0.5 : 0.01)) << s.file;
    EXPECT_LT(peakDb + toDb(s.tableVolume), kCeilingDb + 0.5) << s.file;
    if (s.loop) {
      EXPECT_EQ(a.channelCount(), 2) << s.file;
      EXPECT_TRUE(seconds >= 20.0 && seconds <= 40.0) << s.file << " lasts " << seconds << " s";
      // Centred on zero: an offset would thump when the music starts or stops.
      for (const auto& c : a.channels) {
        double sum = 0.0;
        for (float v : c) sum += v;
        EXPECT_LT(std::fabs(sum / static_cast<double>(c.size())), 0.001) << s.file;
      }
    } else {
      EXPECT_EQ(a.channelCount(), 1) << s.file;
      const std::string part = namePart(s.file);
      const double longest = part == "victory" ? 2.5 : part.rfind("exp", 0) == 0 ? 1.2 : 0.45;
      EXPECT_TRUE(seconds > 0.05 && seconds <= longest) << s.file << " lasts " << seconds << " s";
      // Starts and ends at silence, so that it does not click.
      EXPECT_LT(std::fabs(a.channels[0].front()), 0.01f) << s.file;
      EXPECT_LT(std::fabs(a.channels[0].back()), 0.01f) << s.file;
    }
  }
}

TEST(GeneratedSounds, EveryLoopJoinsItsEndToItsStartWithoutAJump) {
  int loops = 0;
  for (const SoundEntry& s : catalogue()) {
    if (!s.loop) continue;
    ++loops;
    const Audio& a = decodedTree().at(s.file);
    for (int c = 0; c < a.channelCount(); ++c) {
      const Seam seam = measureSeam(a.channels[static_cast<size_t>(c)]);
      EXPECT_LE(seam.step, seam.stepLimit) << s.file << " channel " << c;
      EXPECT_LE(seam.slopeChange, seam.slopeLimit) << s.file << " channel " << c;
    }
  }
  EXPECT_EQ(loops, 6);
}

TEST(GeneratedSounds, MusicSitsUnderTheEffectsAtTheirChannelVolumes) {
  double loudestMusic = -200.0;
  for (const SoundEntry& s : catalogue())
    if (s.loop) loudestMusic = std::max(loudestMusic, heardRmsDb(s));
  for (const SoundEntry& s : catalogue()) {
    if (s.loop) {
      EXPECT_NEAR(heardRmsDb(s), kMusicHeardRmsDb, 1.0) << s.file;
      continue;
    }
    // The sheep's throw plays at a hundredth of full volume: nothing in the file can lift it.
    if (s.tableVolume < 0.1) continue;
    const bool mainCue = s.tableVolume >= 0.2;
    EXPECT_GT(heardRmsDb(s), loudestMusic + (mainCue ? 6.0 : 1.0)) << s.file;
  }
}

// Brightness by zero crossings: the rooster chirps high, the tiger growls low, the monkey and
// the sheep sit between. The same voice carries through each animal's cues.
TEST(GeneratedSounds, TheAnimalsSoundApart) {
  auto crossingsPerSecond = [](const Audio& a) {
    const std::vector<float>& x = a.channels[0];
    int n = 0;
    for (size_t i = 1; i < x.size(); ++i) n += (x[i - 1] < 0.0f) != (x[i] < 0.0f);
    return n * static_cast<double>(kRate) / static_cast<double>(x.size());
  };
  for (const char* cue : {"damage", "jump"}) {
    auto rate = [&](const std::string& animal) { return crossingsPerSecond(decodedTree().at(animal + "_" + cue + "_1.wav")); };
    EXPECT_GT(rate("rooster"), rate("monkey")) << cue;
    EXPECT_GT(rate("rooster"), rate("sheep")) << cue;
    EXPECT_GT(rate("monkey"), rate("tiger")) << cue;
    EXPECT_GT(rate("sheep"), rate("tiger")) << cue;
  }
}

// Rendering everything takes a few seconds, so one fresh run is compared with the whole tree
// that the build wrote, on a different number of threads.
TEST(GeneratedSounds, AFreshRunMakesTheSameBytes) {
  const std::filesystem::path fresh = std::filesystem::temp_directory_path() / ("soundgen-tree-test-" + std::to_string(::getpid()));
  std::filesystem::remove_all(fresh);
  const RunResult r = generateAll(fresh, std::max(1u, std::min(3u, std::thread::hardware_concurrency())));
  EXPECT_EQ(r.failures, 0);
  for (const SoundEntry& s : catalogue()) {
    const std::vector<uint8_t> built = readBytes(kSounds / s.file);
    EXPECT_FALSE(built.empty()) << s.file;
    EXPECT_TRUE(built == readBytes(fresh / s.file)) << s.file << " differs from a fresh run";
  }
  std::filesystem::remove_all(fresh);
}

}  // namespace
}  // namespace snd
