#pragma once
// The sound system ("Sound"): plays the music and the effects. It reads the sound list "SOUND" and
// loads every listed file when it is made, then only answers messages: music changes from the
// game flow, effect requests from the gameplay rules, the pause broadcast and the mute toggle.
// Every frame it sets the fixed volume of each channel it keeps (silence while paused), and from
// the settings record the music and effects volumes (on top of the fixed ones, through the two
// groups) and the sound switch, which mutes both.
//
// Without an audio device, or without the list, it runs silent and everything else is the same.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "audio/AudioDevice.h"
#include "audio/SoundList.h"
#include "engine/System.h"

class ProblemReport;

class Sound : public System {
 public:
  /// The character types whose effects are played: monkey, rooster, tiger, sheep.
  static constexpr std::array<std::int32_t, 4> kCharacterTypes{0, 1, 22, 23};
  /// The effect kinds, in the order of a character's list and of its channels.
  enum EffectKind { kDamage = 0, kJump = 1, kShoot = 2, kHealth = 3 };

  /// Opens the device with 36 channels, makes the music and effects groups, reads the list from
  /// folder (the game's sound folder unless a test gives another) and loads the sounds.
  explicit Sound(const std::string& folder = kSoundFolder);
  ~Sound() override;
  Sound(const Sound&) = delete;
  Sound& operator=(const Sound&) = delete;

  Message* HandleMessage(Message* message) override;
  /// Volumes (or the pause silence), the music's mute, then the device's own update.
  void Update(float dt) override;
  std::string GetName() override { return "Sound"; }
  /// Stops every sound and closes the device.
  void Shutdown() override;

  AudioDevice device;
  ChannelGroup* musicGroup = nullptr;
  ChannelGroup* effectsGroup = nullptr;

  Channel musicChannel;
  Channel explosionChannel;
  Channel bounceChannel;
  Channel bounceChannel2;
  Channel victoryChannel;
  /// One channel per effect kind of each character type.
  std::map<std::int32_t, std::array<Channel, 4>> characterChannels;

  AudioSound* levelMusic = nullptr;
  AudioSound* mainMenuMusic = nullptr;
  AudioSound* charSelectMusic = nullptr;
  AudioSound* jumpingMusic = nullptr;
  AudioSound* underwaterMusic = nullptr;
  AudioSound* winterMusic = nullptr;
  AudioSound* selectSound = nullptr;
  std::array<AudioSound*, 3> explosionSounds{};
  AudioSound* bounceSound = nullptr;
  AudioSound* victorySound = nullptr;
  /// Each character's effects in the order of the list (a missing file leaves its place empty).
  std::map<std::int32_t, std::vector<AudioSound*>> characterSounds;

  /// False while muted: no effect starts.
  bool effectsEnabled = true;
  /// The game's paused flag, from the pause broadcast.
  std::int32_t paused = 0;
  /// The sound switch is off (the settings' soundOn, copied every update).
  bool muted = false;

  /// The volume Update gives a character's effect channel.
  static float CharacterVolume(std::int32_t type, int kind);

 private:
  /// The settings' volumes and sound switch onto the groups and the mute.
  void ApplySettings();
  void LoadSounds();
  /// Where a music or single-effect id goes; null for ids of no slot.
  AudioSound** MusicSlot(std::int32_t id);
  AudioSound** EffectSlot(std::int32_t id);
  void LoadInto(AudioSound** slot, const SoundListEntry& entry, bool music,
                ProblemReport& report);
  /// Music is streamed and loops; effects are loaded whole and play once.
  /// A file that does not load is reported through report: one list's lines stay bounded.
  AudioSound* Load(const SoundListEntry& entry, bool music, ProblemReport& report);
  void PlayMusic(AudioSound* music);
  void PlayCharacterEffect(int kind, std::int32_t type);
  void PlayEffect(AudioSound* sound, Channel& into);

  std::string folder_;
};
