// The sound system inside the whole game: the game's own sound list and files, the silent game
// without a device, and the main menu music heard in what SDL's disk driver writes.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "audio/Sound.h"
#include "data/Settings.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "integration/MatchSetup.h"
#include "support/GameHarness.h"

namespace {

namespace fs = std::filesystem;

/// Sets an environment variable for the life of the object.
class ScopedVariable {
 public:
  ScopedVariable(const char* name_, const std::string& value) : name(name_) {
    const char* before = std::getenv(name);
    hadValue = before != nullptr;
    if (before) saved = before;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedVariable() {
    if (hadValue) {
      setenv(name, saved.c_str(), 1);
    } else {
      unsetenv(name);
    }
  }

 private:
  const char* name;
  std::string saved;
  bool hadValue = false;
};

Sound* SoundOf(GameHarness& h) { return dynamic_cast<Sound*>(h.FindSystem("Sound")); }

TEST(SoundInGame, TheGamesListFillsEverySlotWithoutAWord) {
  testing::internal::CaptureStdout();
  GameHarness h{Backend::kNull};
  const std::string out = testing::internal::GetCapturedStdout();
  Sound* sound = SoundOf(h);
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->device.IsOpen());
  EXPECT_EQ(out.find("Sounds/"), std::string::npos) << out;
  EXPECT_EQ(out.find("SOUND.txt"), std::string::npos) << out;
  for (AudioSound* music : {sound->levelMusic, sound->mainMenuMusic, sound->charSelectMusic,
                            sound->jumpingMusic, sound->underwaterMusic, sound->winterMusic}) {
    ASSERT_NE(music, nullptr);
    EXPECT_TRUE(music->loop) << music->path;
  }
  for (std::int32_t type : Sound::kCharacterTypes) {
    const std::vector<AudioSound*>& effects = sound->characterSounds[type];
    ASSERT_EQ(effects.size(), 4u) << "type " << type;
    for (AudioSound* effect : effects) EXPECT_NE(effect, nullptr) << "type " << type;
  }
  for (AudioSound* effect :
       {sound->selectSound, sound->explosionSounds[0], sound->explosionSounds[1],
        sound->explosionSounds[2], sound->bounceSound, sound->victorySound}) {
    ASSERT_NE(effect, nullptr);
    EXPECT_FALSE(effect->loop) << effect->path;
  }
  // Each animal's four effects are listed damage, jump, shoot, hp: the messages pick by place.
  const char* const kinds[] = {"damage", "jump", "shoot", "hp"};
  for (int kind = 0; kind < 4; ++kind) {
    const std::string name = fs::path(sound->characterSounds[1][kind]->path).filename().string();
    EXPECT_EQ(name.rfind(std::string("rooster_") + kinds[kind] + "_", 0), 0u) << name;
  }
}

TEST(SoundInGame, AJumpInAMatchStartsTheJumpersJumpSound) {
  GameHarness h{Backend::kNull};
  Sound* sound = SoundOf(h);
  ASSERT_NE(sound, nullptr);
  match::StartMatch(h, 0, "Rooster", "Tiger");
  match::WaitForCountdown(h);
  h.Step(40);
  const Channel& jump = sound->characterChannels[OBJECT_ROOSTER][Sound::kJump];
  ASSERT_TRUE(jump.Empty());
  h.PressKey('W');
  h.Step(3);
  h.ReleaseKey('W');
  // The handle is set only when the rooster's loaded jump sound was started on a channel.
  EXPECT_FALSE(jump.Empty());
  EXPECT_EQ(sound->device.GroupOf(jump), sound->effectsGroup);
  EXPECT_TRUE(sound->characterChannels[OBJECT_TIGER][Sound::kJump].Empty()) << "the tiger stood";
}

TEST(SoundInGame, TheVolumesInTheSettingsApplyWithNoCallAndFollowEveryChange) {
  GameHarness h{Backend::kNull};
  Sound* sound = SoundOf(h);
  ASSERT_NE(sound, nullptr);
  ASSERT_TRUE(sound->device.IsOpen());
  // As the settings file leaves them at start-up.
  Settings& settings = CurrentSettings();
  settings.musicVolume = 5;
  settings.effectsVolume = 2;
  match::StartMatch(h, 0, "Rooster", "Tiger");
  match::WaitForCountdown(h);
  h.Step(40);
  ASSERT_TRUE(sound->device.IsPlaying(sound->musicChannel));
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 32) << "0.5 of the table x 5 / 10";
  h.PressKey('W');
  h.Step(3);
  h.ReleaseKey('W');
  const Channel& jump = sound->characterChannels[OBJECT_ROOSTER][Sound::kJump];
  ASSERT_TRUE(sound->device.IsPlaying(jump));
  EXPECT_EQ(sound->device.MixerVolume(jump), 3) << "0.1 of the table x 2 / 10";

  // The looping music shows the switch and a change (a short effect may have ended by now).
  settings.soundOn = false;
  h.Step();
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 0);
  EXPECT_TRUE(sound->device.IsPlaying(sound->musicChannel)) << "muted, still playing";
  settings.soundOn = true;
  settings.musicVolume = 10;
  h.Step();
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 64);
}

TEST(SoundInGame, WithoutAnAudioDeviceTheGameSaysSoOnceAndPlaysOn) {
  ScopedVariable driver("SDL_AUDIODRIVER", "no-such-driver");
  testing::internal::CaptureStdout();
  GameHarness h{Backend::kNull};
  h.Step(5);
  PlaySFX jump(MSG_SFX_JUMP, 1);
  h.engine().SendToSystem("Sound", &jump);
  SendBool music(MSG_PLAY_MENU_MUSIC, true);
  h.engine().SendToSystem("Sound", &music);
  h.Step(5);
  const std::string out = testing::internal::GetCapturedStdout();
  std::size_t lines = 0;
  for (std::size_t at = out.find("without sound"); at != std::string::npos;
       at = out.find("without sound", at + 1)) {
    ++lines;
  }
  EXPECT_EQ(lines, 1u) << out;
  EXPECT_EQ(out.find("Sounds/"), std::string::npos) << "no line per file: " << out;
  EXPECT_TRUE(h.engine().running);
}

/// The loudest tenth of a second of 16-bit interleaved samples, as RMS of full scale.
double LoudestTenth(const std::vector<std::int16_t>& samples, int rate, int channels) {
  const std::size_t window = static_cast<std::size_t>(rate / 10 * channels);
  double loudest = 0.0;
  for (std::size_t start = 0; start + window <= samples.size(); start += window) {
    double sum = 0.0;
    for (std::size_t i = start; i < start + window; ++i) sum += double(samples[i]) * samples[i];
    loudest = std::max(loudest, std::sqrt(sum / window) / 32768.0);
  }
  return loudest;
}

TEST(SoundInGame, TheMainMenuMusicIsHeardOnTheDiskDriver) {
  const fs::path file =
      fs::temp_directory_path() / ("critter-disk-" + std::to_string(getpid()) + ".raw");
  ScopedVariable driver("SDL_AUDIODRIVER", "disk");
  ScopedVariable output("SDL_DISKAUDIOFILE", file.string());
  int rate = 0;
  int channels = 0;
  Uint16 format = 0;
  {
    GameHarness h{Backend::kNull};
    Sound* sound = SoundOf(h);
    ASSERT_NE(sound, nullptr);
    ASSERT_TRUE(sound->device.IsOpen()) << "the disk driver opens";
    ASSERT_EQ(Mix_QuerySpec(&rate, &format, &channels), 1);
    // The game flow cues the menu music when it reaches the main menu; without it, cue it here.
    if (!h.FindSystem("GameStateManager")) {
      SendBool cue(MSG_PLAY_MENU_MUSIC, true);
      h.engine().SendToSystem("Sound", &cue);
    }
    for (int i = 0;
         i < 600 && sound->device.PlayingSound(sound->musicChannel) != sound->mainMenuMusic; ++i) {
      h.Step();
    }
    ASSERT_EQ(sound->device.PlayingSound(sound->musicChannel), sound->mainMenuMusic);
    // The disk driver writes in real time from the moment it opens, so the opening's silence is
    // already in the file (more of it on a slow build): let a second of music follow it.
    std::error_code error;
    const std::uintmax_t written = fs::file_size(file, error);
    const std::uintmax_t wanted =
        (error ? 0 : written) + static_cast<std::uintmax_t>(rate) * channels * 2;
    for (int i = 0; i < 1000 && fs::file_size(file, error) < wanted; ++i) {
      h.Step();
      SDL_Delay(5);
    }
  }
  ASSERT_EQ(format, AUDIO_S16SYS);
  std::ifstream in(file, std::ios::binary);
  std::vector<std::int16_t> samples;
  std::int16_t sample = 0;
  while (in.read(reinterpret_cast<char*>(&sample), sizeof sample)) samples.push_back(sample);
  in.close();
  std::error_code ignored;
  fs::remove(file, ignored);
  ASSERT_GT(samples.size(), static_cast<std::size_t>(rate * channels / 2)) << "some output written";
  // Music at the table's half volume sits around -26 dBFS; silence would be far below -60.
  EXPECT_GT(LoudestTenth(samples, rate, channels), 0.01) << "not silence";
}

}  // namespace
