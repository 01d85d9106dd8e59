#include "audio/AudioDevice.h"

#include "audio/SoundFileCheck.h"
#include "engine/FileBytes.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace {
// CD quality: what the game's sound files are written at, so nothing is resampled.
constexpr int kFrequency = 44100;
constexpr int kOutputChannels = 2;
// About 23 ms of latency: short enough for effects, long enough not to starve a busy machine.
constexpr int kBufferFrames = 1024;
/// ALSA prints a handful of lines of its own on standard error when a machine has no sound card;
/// while the device opens its messages are dropped, and the game says it once in its own words.
/// SDL loads ALSA itself, so its error hook is reached the same way, when the library is there.
class QuietAlsa {
 public:
  QuietAlsa() {
    library_ = dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library_) return;
    setHandler_ = reinterpret_cast<SetHandler>(dlsym(library_, "snd_lib_error_set_handler"));
    if (setHandler_) setHandler_(&Drop);
  }
  ~QuietAlsa() {
    // Back to ALSA's own printing for the rest of the run.
    if (setHandler_) setHandler_(nullptr);
    if (library_) dlclose(library_);
  }
  QuietAlsa(const QuietAlsa&) = delete;
  QuietAlsa& operator=(const QuietAlsa&) = delete;

 private:
  using Handler = void (*)(const char*, int, const char*, int, const char*, ...);
  using SetHandler = int (*)(Handler);
  static void Drop(const char*, int, const char*, int, const char*, ...) {}

  void* library_ = nullptr;
  SetHandler setHandler_ = nullptr;
};

}  // namespace

AudioDevice::~AudioDevice() { Close(); }

bool AudioDevice::Open(int channels) {
  if (open_) return true;
  lastError_.clear();
  const QuietAlsa quiet;
  if (SDL_WasInit(SDL_INIT_AUDIO) == 0) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
      std::cout << "No audio device (" << SDL_GetError() << "): the game runs without sound"
                << std::endl;
      lastError_ = "no audio device";
      return false;
    }
    startedAudio_ = true;
  }
  // OGG decoding is optional: without it WAV files still play, and an OGG file fails to load with
  // a line of its own.
  Mix_Init(MIX_INIT_OGG);
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kBufferFrames) != 0) {
    std::cout << "No audio device (" << Mix_GetError() << "): the game runs without sound"
              << std::endl;
    lastError_ = "no audio device";
    Mix_Quit();
    if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
    startedAudio_ = false;
    return false;
  }
  const int allocated = Mix_AllocateChannels(std::max(channels, 1));
  channels_.assign(static_cast<std::size_t>(allocated) + 1, ChannelState{});
  streamIndex_ = allocated;
  for (int i = 0; i < allocated; ++i) {
    Mix_GroupChannel(i, -1);
    Mix_Volume(i, MIX_MAX_VOLUME);
  }
  open_ = true;
  return true;
}

ChannelGroup* AudioDevice::CreateChannelGroup() {
  auto group = std::make_unique<ChannelGroup>();
  // Mixer tags start at 1: -1 is "every channel" and 0 is left to mean "no group".
  group->tag = static_cast<int>(groups_.size()) + 1;
  groups_.push_back(std::move(group));
  return groups_.back().get();
}

void AudioDevice::SetGroupVolume(ChannelGroup* group, float volume) {
  if (!group) return;
  group->volume = volume;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].group == group) Apply(static_cast<int>(i));
  }
}

void AudioDevice::SetGroupMute(ChannelGroup* group, bool muted) {
  if (!group) return;
  group->muted = muted;
  for (std::size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].group == group) Apply(static_cast<int>(i));
  }
}

AudioSound* AudioDevice::CreateSound(const std::string& path, bool loop) {
  lastError_.clear();
  if (!open_) {
    lastError_ = "no audio device";
    return nullptr;
  }
  // A folder or a pipe is no sound; opening a pipe would wait for a writer for ever.
  lastError_ = NotAFile(path);
  if (!lastError_.empty()) return nullptr;
  SoundOutput output;
  Uint16 format = 0;
  Mix_QuerySpec(&output.rate, &format, &output.channels);
  if (!SoundFileSizesHold(path, output, lastError_)) return nullptr;
  // The file is opened and closed here: on some damaged files the mixer returns without closing
  // a file it was told to close.
  SDL_RWops* file = SDL_RWFromFile(path.c_str(), "rb");
  if (!file) {
    lastError_ = SDL_GetError();
    return nullptr;
  }
  Mix_Chunk* chunk = Mix_LoadWAV_RW(file, 0);
  SDL_RWclose(file);
  if (!chunk) {
    lastError_ = Mix_GetError();
    return nullptr;
  }
  auto sound = std::make_unique<AudioSound>();
  sound->chunk = chunk;
  sound->loop = loop;
  sound->path = path;
  sounds_.push_back(std::move(sound));
  return sounds_.back().get();
}

AudioSound* AudioDevice::CreateStream(const std::string& path, bool loop) {
  lastError_.clear();
  if (!open_) {
    lastError_ = "no audio device";
    return nullptr;
  }
  // A folder or a pipe is no sound; opening a pipe would wait for a writer for ever.
  lastError_ = NotAFile(path);
  if (!lastError_.empty()) return nullptr;
  if (!SoundFileSizesHold(path, lastError_)) return nullptr;
  Mix_Music* stream = Mix_LoadMUS(path.c_str());
  if (!stream) {
    lastError_ = Mix_GetError();
    return nullptr;
  }
  auto sound = std::make_unique<AudioSound>();
  sound->stream = stream;
  sound->loop = loop;
  sound->path = path;
  sounds_.push_back(std::move(sound));
  return sounds_.back().get();
}

void AudioDevice::ReleaseSound(AudioSound* sound) {
  if (!sound) return;
  auto it =
      std::find_if(sounds_.begin(), sounds_.end(),
                   [sound](const std::unique_ptr<AudioSound>& s) { return s.get() == sound; });
  if (it == sounds_.end()) return;
  Free(*sound);
  sounds_.erase(it);
}

void AudioDevice::Free(AudioSound& sound) {
  if (sound.stream) {
    if (streamPlaying_ == &sound) {
      Mix_HaltMusic();
      streamPlaying_ = nullptr;
    }
    Mix_FreeMusic(sound.stream);
  }
  // The mixer halts every channel still playing the chunk before it frees it.
  if (sound.chunk) Mix_FreeChunk(sound.chunk);
  sound.stream = nullptr;
  sound.chunk = nullptr;
}

int AudioDevice::FreeChannel() const {
  int oldest = -1;
  for (std::size_t i = 0; i < static_cast<std::size_t>(streamIndex_); ++i) {
    if (!Mix_Playing(static_cast<int>(i))) return static_cast<int>(i);
    // The mixer's own oldest keeps milliseconds, and sounds started in one frame tie.
    if (oldest < 0 || channels_[i].started < channels_[static_cast<std::size_t>(oldest)].started) {
      oldest = static_cast<int>(i);
    }
  }
  return oldest;
}

Channel AudioDevice::Play(AudioSound* sound, ChannelGroup* group) {
  if (!open_ || !sound || (!sound->chunk && !sound->stream)) return Channel{};
  const int index = sound->stream ? streamIndex_ : FreeChannel();
  if (index < 0 || index >= static_cast<int>(channels_.size())) return Channel{};
  if (sound->stream) {
    Mix_HaltMusic();
  } else {
    Mix_HaltChannel(index);
  }
  ChannelState& state = channels_[static_cast<std::size_t>(index)];
  state.serial += 1;
  state.started = ++plays_;
  state.volume = 1.0f;
  state.muted = false;
  state.group = group;
  Apply(index);
  if (sound->stream) {
    streamPlaying_ = nullptr;
    if (Mix_PlayMusic(sound->stream, sound->loop ? -1 : 1) != 0) return Channel{};
    streamPlaying_ = sound;
    return Channel{index, state.serial};
  }
  Mix_GroupChannel(index, group ? group->tag : -1);
  if (Mix_PlayChannel(index, sound->chunk, sound->loop ? -1 : 0) < 0) return Channel{};
  return Channel{index, state.serial};
}

bool AudioDevice::Current(const Channel& channel) const {
  return open_ && channel.index >= 0 && channel.index < static_cast<int>(channels_.size()) &&
         channels_[static_cast<std::size_t>(channel.index)].serial == channel.serial;
}

void AudioDevice::Stop(const Channel& channel) {
  if (!Current(channel)) return;
  if (IsStreamChannel(channel.index)) {
    Mix_HaltMusic();
    streamPlaying_ = nullptr;
  } else {
    Mix_HaltChannel(channel.index);
  }
}

void AudioDevice::SetVolume(const Channel& channel, float volume) {
  if (!IsPlaying(channel)) return;
  channels_[static_cast<std::size_t>(channel.index)].volume = volume;
  Apply(channel.index);
}

void AudioDevice::SetMute(const Channel& channel, bool muted) {
  if (!IsPlaying(channel)) return;
  channels_[static_cast<std::size_t>(channel.index)].muted = muted;
  Apply(channel.index);
}

bool AudioDevice::IsPlaying(const Channel& channel) const {
  if (!Current(channel)) return false;
  if (IsStreamChannel(channel.index)) return streamPlaying_ && Mix_PlayingMusic() != 0;
  return Mix_Playing(channel.index) != 0;
}

AudioSound* AudioDevice::PlayingSound(const Channel& channel) const {
  if (!IsPlaying(channel)) return nullptr;
  if (IsStreamChannel(channel.index)) return streamPlaying_;
  Mix_Chunk* chunk = Mix_GetChunk(channel.index);
  for (const auto& sound : sounds_) {
    if (sound->chunk == chunk) return sound.get();
  }
  return nullptr;
}

int AudioDevice::MixerVolume(const Channel& channel) const {
  if (!IsPlaying(channel)) return -1;
  if (IsStreamChannel(channel.index)) return Mix_VolumeMusic(-1);
  return Mix_Volume(channel.index, -1);
}

const ChannelGroup* AudioDevice::GroupOf(const Channel& channel) const {
  if (!Current(channel)) return nullptr;
  return channels_[static_cast<std::size_t>(channel.index)].group;
}

void AudioDevice::Apply(int index) {
  const ChannelState& state = channels_[static_cast<std::size_t>(index)];
  float volume = state.volume;
  bool muted = state.muted;
  if (state.group) {
    volume *= state.group->volume;
    muted = muted || state.group->muted;
  }
  // NaN and out-of-range volumes from a caller's arithmetic end up silent or full, never wrapped.
  if (!(volume > 0.0f)) volume = 0.0f;
  volume = std::min(volume, 1.0f);
  const int level = muted ? 0 : static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
  if (IsStreamChannel(index)) {
    Mix_VolumeMusic(level);
  } else {
    Mix_Volume(index, level);
  }
}

void AudioDevice::Close() {
  if (open_) {
    Mix_HaltMusic();
    Mix_HaltChannel(-1);
    for (auto& sound : sounds_) Free(*sound);
    Mix_CloseAudio();
    Mix_Quit();
  }
  sounds_.clear();
  groups_.clear();
  channels_.clear();
  streamIndex_ = -1;
  streamPlaying_ = nullptr;
  open_ = false;
  if (startedAudio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  startedAudio_ = false;
}
