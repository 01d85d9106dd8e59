#include "SoundCatalogue.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <thread>

#include <unistd.h>

#include "synth/Codec.h"
#include "synth/Levels.h"
#include "synth/Sequencer.h"
#include "recipes/Recipes.h"

namespace snd {
namespace {

SoundEntry loop(std::string file, Audio (*render)()) { return {std::move(file), Section::kBgm, 0.5, true, render}; }
SoundEntry effect(std::string file, double volume, std::function<Audio()> render) {
  return {std::move(file), Section::kSfx, volume, false, std::move(render)};
}

std::vector<SoundEntry> build() {
  using recipe::Animal;
  using recipe::Cue;
  std::vector<SoundEntry> list = {
      loop("mainmenu_loop.ogg", recipe::mainMenuLoop),   loop("charselect_loop.ogg", recipe::charSelectLoop),
      // A file's name picks the music slot it fills, and the arenas' start cues do not meet the
      // slots named after them: the meadow (NewLevel1) cues the "underwater" slot, the sky
      // islands (JumpingLevel) the "bgm" slot and the deep sea (Underwaterlevel) the "jumping"
      // slot. Each mood goes where its arena's cue lands.
      loop("underwater_meadow.ogg", recipe::meadowLoop), loop("bgm_sky.ogg", recipe::skyLoop),
      loop("jumping_deepsea.ogg", recipe::underwaterLoop), loop("winter_snow.ogg", recipe::winterLoop),
  };
  // The sound system's channel volumes: damage 0.2, jump 0.1, hp 0.3, and a shoot volume of
  // each animal's own.
  const struct {
    const char* name;
    Animal animal;
    double shootVolume;
  } animals[] = {{"rooster", Animal::kRooster, 0.3}, {"monkey", Animal::kMonkey, 0.1}, {"sheep", Animal::kSheep, 0.01}, {"tiger", Animal::kTiger, 0.1}};
  for (const auto& a : animals) {
    const std::string n = a.name;
    const Animal who = a.animal;
    list.push_back(effect(n + "_damage_1.wav", 0.2, [who] { return recipe::animal(who, Cue::kDamage); }));
    list.push_back(effect(n + "_jump_1.wav", 0.1, [who] { return recipe::animal(who, Cue::kJump); }));
    list.push_back(effect(n + "_shoot_1.wav", a.shootVolume, [who] { return recipe::animal(who, Cue::kShoot); }));
    list.push_back(effect(n + "_hp_1.wav", 0.3, [who] { return recipe::animal(who, Cue::kHealth); }));
  }
  list.push_back(effect("select_blip.wav", 1.0, recipe::select));
  list.push_back(effect("exp1_small.wav", 1.0, [] { return recipe::explosion(0); }));
  list.push_back(effect("exp2_medium.wav", 1.0, [] { return recipe::explosion(1); }));
  list.push_back(effect("exp3_big.wav", 1.0, [] { return recipe::explosion(2); }));
  list.push_back(effect("bounce_boing.wav", 0.2, recipe::bounce));
  list.push_back(effect("victory_jingle.wav", 1.0, recipe::victory));
  return list;
}

bool writeIfChanged(const std::filesystem::path& path, const std::vector<uint8_t>& bytes, bool& changed) {
  changed = false;
  {
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
      const std::vector<uint8_t> old((std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
      if (old == bytes) return true;
    }
  }
  // Written beside its place and renamed over it, so a reader never sees half a file.
  std::filesystem::path part = path;
  part += ".part-" + std::to_string(::getpid());
  std::ofstream out(part, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  out.close();
  std::error_code ec;
  if (out) std::filesystem::rename(part, path, ec);
  if (!out || ec) {
    std::filesystem::remove(part, ec);
    return false;
  }
  changed = true;
  return true;
}

}  // namespace

const std::vector<SoundEntry>& catalogue() {
  static const std::vector<SoundEntry> list = build();
  return list;
}

double fileRmsTarget(const SoundEntry& entry) {
  const double heard = entry.loop ? kMusicHeardRmsDb : kEffectHeardRmsDb;
  return std::min(kLoudestFileRmsDb, heard - toDb(entry.tableVolume));
}

Audio renderSound(const SoundEntry& entry) {
  Audio a = entry.render();
  // Whatever offset the voices leave would only eat headroom and thump when the music starts.
  if (entry.loop) highPassLoop(a, 20.0);
  master(a, fileRmsTarget(entry), kCeilingDb, entry.loop);
  return a;
}

std::vector<uint8_t> encodeSound(const SoundEntry& entry, const Audio& audio) {
  return entry.loop ? encodeVorbis(audio, 0.4f) : encodeWav(audio);
}

std::string soundListText() {
  std::string text;
  for (Section section : {Section::kBgm, Section::kSfx}) {
    if (section == Section::kSfx) text += "--------------------\n";
    text += section == Section::kBgm ? "BGM\n" : "SFX\n";
    for (const SoundEntry& s : catalogue())
      if (s.section == section) text += s.file + "\n";
  }
  return text;
}

RunResult generateAll(const std::filesystem::path& folder, unsigned threads) {
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  const std::vector<SoundEntry>& list = catalogue();
  RunResult result;
  std::mutex mutex;
  std::atomic<size_t> nextJob{0};
  // The loops take longest; they come first in the list, so they start first.
  auto worker = [&] {
    for (size_t i = nextJob++; i < list.size(); i = nextJob++) {
      const SoundEntry& entry = list[i];
      const std::vector<uint8_t> bytes = encodeSound(entry, renderSound(entry));
      bool changed = false;
      const bool ok = !bytes.empty() && writeIfChanged(folder / entry.file, bytes, changed);
      std::lock_guard<std::mutex> lock(mutex);
      if (!ok) {
        std::cout << "soundgen: cannot write " << (folder / entry.file).string() << '\n';
        ++result.failures;
      } else if (changed) {
        ++result.written;
      } else {
        ++result.unchanged;
      }
    }
  };
  std::vector<std::thread> pool;
  for (unsigned t = 1; t < std::max(1u, threads); ++t) pool.emplace_back(worker);
  worker();
  for (std::thread& t : pool) t.join();
  return result;
}

}  // namespace snd
