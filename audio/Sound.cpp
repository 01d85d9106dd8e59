#include "audio/Sound.h"

#include <sys/stat.h>

#include <algorithm>
#include <iostream>
#include <utility>

#include "data/Settings.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "engine/ProblemReport.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kChannels = 36;
const char* const kListName = "SOUND";

constexpr float kMusicVolume = 0.5f;
constexpr float kExplosionVolume = 1.0f;
constexpr float kBounceVolume = 0.2f;

const char* const kKindNames[] = {"damage", "jump", "shoot", "hp"};

/// The character type of an effect id (7 ... 22) and the kind its name says.
struct EffectOf {
  std::int32_t type;
  int kind;
};

EffectOf CharacterEffect(std::int32_t id) {
  // Ids come in fours per character, named jump, damage, shoot, hp.
  static const int kKindOfName[] = {Sound::kJump, Sound::kDamage, Sound::kShoot, Sound::kHealth};
  const std::int32_t offset = id - SOUND_MONKEY_JUMP;
  return EffectOf{Sound::kCharacterTypes[static_cast<std::size_t>(offset / 4)],
                  kKindOfName[offset % 4]};
}

SoundLists& CurrentSoundLists() { return CurrentRecord<SoundListState>().soundLists; }

}  // namespace

Sound::Sound(const std::string& folder) : folder_(folder) {
  device.Open(kChannels);
  musicGroup = device.CreateChannelGroup();
  effectsGroup = device.CreateChannelGroup();

  // A new engine's table is empty; one left by an earlier system without an engine is not ours.
  SoundLists& lists = CurrentSoundLists();
  lists.clear();
  if (!ReadSoundList(folder_, kListName, lists)) {
    ShowMessageBox("FILE NOT FOUND", std::string(kListName) + ".txt file not found");
  }

  for (std::int32_t type : kCharacterTypes) {
    characterSounds[type];
    characterChannels[type] = {};
  }
  LoadSounds();
}

Sound::~Sound() { device.Close(); }

AudioSound* Sound::Load(const SoundListEntry& entry, bool music, ProblemReport& report) {
  if (!device.IsOpen()) return nullptr;
  const std::string path = folder_ + entry.file;
  // A music loop is half a minute of stereo: decoding all six at start-up would cost tens of
  // megabytes and a noticeable wait, so music is read from its file while it plays. Effects are
  // short and must start at once: they are decoded now.
  AudioSound* sound = music ? device.CreateStream(path, true) : device.CreateSound(path, false);
  if (!sound) {
    // Looked at, not opened: opening a pipe would wait for a writer.
    struct stat seen {};
    const bool exists = stat(path.c_str(), &seen) == 0;
    // The name comes from the sound list: the report shows it escaped.
    report.Raw(path + ": " +
               (exists ? "not a sound file the mixer can play (" + device.LastError() + ")"
                       : std::string("file not found")) +
               "; that sound stays silent");
  }
  return sound;
}

AudioSound** Sound::MusicSlot(std::int32_t id) {
  const std::pair<std::int32_t, AudioSound**> slots[] = {
      {SOUND_MAIN_MENU, &mainMenuMusic}, {SOUND_CHAR_SELECT, &charSelectMusic},
      {SOUND_BGM, &levelMusic},          {SOUND_UNDERWATER, &underwaterMusic},
      {SOUND_JUMPING, &jumpingMusic},    {SOUND_WINTER, &winterMusic},
  };
  for (const auto& [slotId, slot] : slots) {
    if (slotId == id) return slot;
  }
  return nullptr;
}

AudioSound** Sound::EffectSlot(std::int32_t id) {
  const std::pair<std::int32_t, AudioSound**> slots[] = {
      {SOUND_SELECT, &selectSound},
      {SOUND_EXPLOSION_1, &explosionSounds[0]},
      {SOUND_EXPLOSION_2, &explosionSounds[1]},
      {SOUND_EXPLOSION_3, &explosionSounds[2]},
      {SOUND_BOUNCE, &bounceSound},
      {SOUND_VICTORY, &victorySound},
  };
  for (const auto& [slotId, slot] : slots) {
    if (slotId == id) return slot;
  }
  return nullptr;
}

void Sound::LoadInto(AudioSound** slot, const SoundListEntry& entry, bool music,
                     ProblemReport& report) {
  if (!slot) return;
  // A later entry for the same slot replaces the earlier one.
  AudioSound* loaded = Load(entry, music, report);
  if (!loaded) return;
  device.ReleaseSound(*slot);
  *slot = loaded;
}

void Sound::LoadSounds() {
  SoundLists& lists = CurrentSoundLists();
  ProblemReport report(folder_ + kListName + ".txt");
  const auto bgm = lists.find("BGM");
  if (bgm != lists.end()) {
    for (const SoundListEntry& entry : bgm->second) {
      LoadInto(MusicSlot(entry.id), entry, true, report);
    }
  }

  const auto sfx = lists.find("SFX");
  if (sfx == lists.end()) return;
  for (const SoundListEntry& entry : sfx->second) {
    const std::int32_t id = entry.id;
    if (id < SOUND_MONKEY_JUMP || id > SOUND_SHEEP_HP) {
      LoadInto(EffectSlot(id), entry, false, report);
      continue;
    }
    const EffectOf effect = CharacterEffect(id);
    std::vector<AudioSound*>& list = characterSounds[effect.type];
    // The messages pick a character's effect by its place in the list, so the order matters.
    const std::size_t place = list.size();
    if (place >= 4 || static_cast<int>(place) != effect.kind) {
      report.Line(entry.file + " is effect number " + std::to_string(place + 1) +
                  " of its character, where " + (place < 4 ? kKindNames[place] : "nothing") +
                  " belongs (list damage, jump, shoot, hp in that order)");
    }
    // The place is kept even when the file does not load, so the later effects stay in theirs.
    list.push_back(Load(entry, false, report));
  }
}

Message* Sound::HandleMessage(Message* message) {
  if (!message) return message;
  switch (message->id) {
    case MSG_SET_PAUSE:
      if (auto* m = dynamic_cast<SendInt*>(message)) paused = m->value;
      break;
    case MSG_PLAY_MENU_MUSIC:
      PlayMusic(mainMenuMusic);
      break;
    case MSG_PLAY_CHARSELECT_MUSIC:
      PlayMusic(charSelectMusic);
      break;
    case MSG_PLAY_UNDERWATER_MUSIC:
      PlayMusic(underwaterMusic);
      break;
    case MSG_PLAY_JUMPING_MUSIC:
      PlayMusic(jumpingMusic);
      break;
    case MSG_PLAY_LEVEL_MUSIC:
      PlayMusic(levelMusic);
      break;
    case MSG_PLAY_WINTER_MUSIC:
      PlayMusic(winterMusic);
      break;
    case MSG_SFX_DAMAGE:
    case MSG_SFX_JUMP:
    case MSG_SFX_SHOOT:
    case MSG_SFX_HEALTH:
      if (auto* m = dynamic_cast<PlaySFX*>(message)) {
        const int kind = message->id == MSG_SFX_DAMAGE  ? kDamage
                         : message->id == MSG_SFX_JUMP  ? kJump
                         : message->id == MSG_SFX_SHOOT ? kShoot
                                                        : kHealth;
        PlayCharacterEffect(kind, m->character);
      }
      break;
    case MSG_SFX_EXPLOSION_1:
    case MSG_SFX_EXPLOSION_2:
    case MSG_SFX_EXPLOSION_3:
      PlayEffect(explosionSounds[static_cast<std::size_t>(message->id - MSG_SFX_EXPLOSION_1)],
                 explosionChannel);
      break;
    case MSG_BOUNCE:
      // A bounce still sounding is not started again: two in one frame sound once.
      if (!device.IsPlaying(bounceChannel)) PlayEffect(bounceSound, bounceChannel);
      break;
    case MSG_BOUNCE_2:
      if (!device.IsPlaying(bounceChannel2)) PlayEffect(bounceSound, bounceChannel2);
      break;
    case MSG_SFX_MATCH_OVER:
      PlayEffect(victorySound, victoryChannel);
      break;
    case MSG_SOUND_TOGGLE:
      // The switch lives in the settings, so the options and the settings file agree with it.
      CurrentSettings().soundOn = !CurrentSettings().soundOn;
      ApplySettings();
      break;
    case MSG_SETTINGS_CHANGED:
      ApplySettings();
      break;
    default:
      break;
  }
  return message;
}

void Sound::PlayMusic(AudioSound* music) {
  // Music changes while muted too: Update keeps the new piece muted.
  device.Stop(musicChannel);
  musicChannel = device.Play(music, musicGroup);
}

void Sound::PlayEffect(AudioSound* sound, Channel& into) {
  if (!effectsEnabled || !sound) return;
  into = device.Play(sound, effectsGroup);
}

void Sound::PlayCharacterEffect(int kind, std::int32_t type) {
  if (!effectsEnabled) return;
  const auto sounds = characterSounds.find(type);
  if (sounds == characterSounds.end()) return;
  const std::size_t place = static_cast<std::size_t>(kind);
  if (place >= sounds->second.size() || !sounds->second[place]) return;
  characterChannels[type][place] = device.Play(sounds->second[place], effectsGroup);
}

float Sound::CharacterVolume(std::int32_t type, int kind) {
  switch (kind) {
    case kDamage:
      return 0.2f;
    case kJump:
      return 0.1f;
    case kShoot:
      // Each animal's shot is balanced against its voice: the sheep's is loud at any level.
      if (type == 1) return 0.3f;
      if (type == 23) return 0.01f;
      return 0.1f;
    default:
      return 0.3f;
  }
}

void Sound::ApplySettings() {
  const Settings& settings = CurrentSettings();
  muted = !settings.soundOn;
  effectsEnabled = !muted;
  // The groups scale every channel's own volume from the table; a volume from nowhere is held
  // to the range.
  const auto share = [](int volume) {
    return static_cast<float>(std::clamp(volume, 0, kMaxVolume)) / static_cast<float>(kMaxVolume);
  };
  device.SetGroupVolume(musicGroup, share(settings.musicVolume));
  device.SetGroupVolume(effectsGroup, share(settings.effectsVolume));
  // Effects already sounding fall silent with the music.
  device.SetGroupMute(effectsGroup, muted);
}

void Sound::Update(float /*dt*/) {
  // Read every frame, so settings read at start-up or changed anywhere apply with no call.
  ApplySettings();
  const bool silent = paused != 0;
  const auto level = [silent](float volume) { return silent ? 0.0f : volume; };
  device.SetVolume(musicChannel, level(kMusicVolume));
  device.SetVolume(explosionChannel, level(kExplosionVolume));
  device.SetVolume(bounceChannel, level(kBounceVolume));
  device.SetVolume(bounceChannel2, level(kBounceVolume));
  for (auto& [type, channels] : characterChannels) {
    for (int kind = kDamage; kind <= kHealth; ++kind) {
      device.SetVolume(channels[static_cast<std::size_t>(kind)],
                       level(CharacterVolume(type, kind)));
    }
  }
  // The victory jingle keeps its full volume, pause or not.
  device.SetMute(musicChannel, muted);
  device.Update();
}

void Sound::Shutdown() {
  device.Close();
  musicGroup = nullptr;
  effectsGroup = nullptr;
  levelMusic = mainMenuMusic = charSelectMusic = jumpingMusic = underwaterMusic = winterMusic =
      nullptr;
  selectSound = bounceSound = victorySound = nullptr;
  explosionSounds = {};
  for (auto& [type, sounds] : characterSounds) sounds.clear();
  CurrentSoundLists().clear();
}
