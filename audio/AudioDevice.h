#pragma once
// The playback layer under the sound system, on SDL2_mixer: one output device with a fixed number
// of channels, channel groups whose volumes are set apart, sounds loaded whole from WAV or OGG
// files (looping or one-shot), one streamed sound at a time (long music is decoded while it
// plays, not all at start-up), and channel handles.
//
// A handle names one playback, not a mixer channel: when the channel is taken by another sound the
// old handle goes stale and every call on it does nothing. Without an audio device everything
// still works and nothing is heard.
//
// The mixer is one per process, so only one device may be open at a time.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct Mix_Chunk;
struct _Mix_Music;

/// A sound loaded into memory, or a stream read from its file while it plays. Owned by the device
/// that created it.
struct AudioSound {
  Mix_Chunk* chunk = nullptr;
  _Mix_Music* stream = nullptr;
  bool loop = false;
  std::string path;
};

/// A set of channels whose volume and mute are applied on top of each channel's own.
struct ChannelGroup {
  int tag = 0;
  float volume = 1.0f;
  bool muted = false;
};

/// One playback of a sound on a mixer channel; empty when default-constructed.
struct Channel {
  int index = -1;
  std::uint32_t serial = 0;
  bool Empty() const { return index < 0; }
};

class AudioDevice {
 public:
  AudioDevice() = default;
  ~AudioDevice();
  AudioDevice(const AudioDevice&) = delete;
  AudioDevice& operator=(const AudioDevice&) = delete;

  /// Opens the output with that many channels. Without a usable device it prints one line and
  /// returns false; the device then runs silent.
  bool Open(int channels);
  bool IsOpen() const { return open_; }

  /// A new group at full volume, owned by the device.
  ChannelGroup* CreateChannelGroup();
  void SetGroupVolume(ChannelGroup* group, float volume);
  void SetGroupMute(ChannelGroup* group, bool muted);

  /// Loads a whole file. Null when the device is silent or the file cannot be read; the reason is
  /// in LastError.
  AudioSound* CreateSound(const std::string& path, bool loop);
  /// Opens a file to be decoded while it plays; only one stream plays at a time, on a channel of
  /// its own beside the others. Null as CreateSound.
  AudioSound* CreateStream(const std::string& path, bool loop);
  /// Stops the sound wherever it plays and frees it.
  void ReleaseSound(AudioSound* sound);

  /// Starts the sound from its beginning on a free channel of the group (the oldest playback
  /// gives way when every channel is busy; a stream takes the place of the stream playing).
  /// Empty for a null sound or a silent device.
  Channel Play(AudioSound* sound, ChannelGroup* group);
  void Stop(const Channel& channel);
  /// Linear volume, 0 to 1.
  void SetVolume(const Channel& channel, float volume);
  void SetMute(const Channel& channel, bool muted);
  bool IsPlaying(const Channel& channel) const;

  /// What tests and tools read back: the playing sound (null when finished or stale), the volume
  /// the mixer applies to it (0 to 128, or -1 when not playing) and its group.
  AudioSound* PlayingSound(const Channel& channel) const;
  int MixerVolume(const Channel& channel) const;
  const ChannelGroup* GroupOf(const Channel& channel) const;

  /// The mixer plays on its own thread; nothing needs doing per frame yet.
  void Update() {}
  /// Stops everything, frees every sound and group and closes the device.
  void Close();

  const std::string& LastError() const { return lastError_; }

 private:
  struct ChannelState {
    std::uint32_t serial = 0;
    /// The device's play count when this playback started: the lowest is the oldest.
    std::uint64_t started = 0;
    float volume = 1.0f;
    bool muted = false;
    ChannelGroup* group = nullptr;
  };

  bool Current(const Channel& channel) const;
  bool IsStreamChannel(int index) const { return index == streamIndex_; }
  void Apply(int index);
  void Free(AudioSound& sound);
  int FreeChannel() const;

  std::uint64_t plays_ = 0;
  /// The slot after the mixer's channels: the stream's.
  int streamIndex_ = -1;
  AudioSound* streamPlaying_ = nullptr;
  bool open_ = false;
  bool startedAudio_ = false;
  std::vector<ChannelState> channels_;
  std::vector<std::unique_ptr<ChannelGroup>> groups_;
  std::vector<std::unique_ptr<AudioSound>> sounds_;
  std::string lastError_;
};
