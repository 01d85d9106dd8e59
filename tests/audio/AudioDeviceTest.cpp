// The playback layer on the real mixer, with SDL's dummy audio driver.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "AudioFixtures.h"
#include "audio/AudioDevice.h"

namespace {

using audio_fixtures::ScratchFolder;
using audio_fixtures::WriteSine;

// Gives each test its own open device with 36 channels and two playable sounds, a that plays once
// and b that loops. Tests of the missing-device path use plain TEST instead, because this SetUp
// demands that Open succeeds.
class AudioDeviceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Six seconds at the helper's default 8000 Hz is 48,000 frames, long enough for a test to
    // finish its checks before the sound ends by itself.
    WriteSine(folder.root / "long_a.wav", 440.0, 6.0);
    WriteSine(folder.root / "long_b.wav", 660.0, 6.0);
    // A fatal failure in SetUp keeps the test body from running, so no test goes on with a closed
    // device or a null sound.
    ASSERT_TRUE(device.Open(36));
    a = device.CreateSound(folder.Prefix() + "long_a.wav", false);
    b = device.CreateSound(folder.Prefix() + "long_b.wav", true);
    ASSERT_NE(a, nullptr) << device.LastError();
    ASSERT_NE(b, nullptr) << device.LastError();
  }

  // Members are destroyed in reverse order, so the device goes before the folder that holds its
  // files. A stream may still be reading from there.
  ScratchFolder folder{"device"};
  AudioDevice device;
  AudioSound* a = nullptr;
  AudioSound* b = nullptr;
};

TEST_F(AudioDeviceTest, OpensThirtySixChannelsAndPlaysASoundOnAGroup) {
  // Passing -1 asks the mixer for its channel count without changing it.
  EXPECT_EQ(Mix_AllocateChannels(-1), 36);
  ChannelGroup* music = device.CreateChannelGroup();
  ChannelGroup* effects = device.CreateChannelGroup();
  EXPECT_NE(music->tag, effects->tag);

  const Channel one = device.Play(a, effects);
  const Channel two = device.Play(b, music);
  ASSERT_FALSE(one.Empty());
  ASSERT_FALSE(two.Empty());
  EXPECT_NE(one.index, two.index);
  EXPECT_TRUE(device.IsPlaying(one));
  EXPECT_EQ(device.PlayingSound(one), a);
  EXPECT_EQ(device.PlayingSound(two), b);
  EXPECT_EQ(device.GroupOf(one), effects);
  // The mixer counts the channels carrying a tag, so one in each group shows that Play tagged the
  // channel it chose and left the other group's tag alone.
  EXPECT_EQ(Mix_GroupCount(effects->tag), 1);
  EXPECT_EQ(Mix_GroupCount(music->tag), 1);
  EXPECT_FALSE(a->loop);
  EXPECT_TRUE(b->loop);

  device.Stop(one);
  EXPECT_FALSE(device.IsPlaying(one));
  EXPECT_TRUE(device.IsPlaying(two));
}

// The mixer's volume is the full 128 scaled by the channel's volume and by its group's, and a mute
// on either forces 0 without losing the stored values.
TEST_F(AudioDeviceTest, ChannelAndGroupVolumesAndMutesMultiply) {
  ChannelGroup* music = device.CreateChannelGroup();
  ChannelGroup* effects = device.CreateChannelGroup();
  const Channel tune = device.Play(b, music);
  const Channel hit = device.Play(a, effects);
  EXPECT_EQ(device.MixerVolume(tune), MIX_MAX_VOLUME);

  // 128 * 0.5 = 64; halving the group as well then gives 64 * 0.5 = 32.
  device.SetVolume(tune, 0.5f);
  EXPECT_EQ(device.MixerVolume(tune), 64);
  device.SetGroupVolume(music, 0.5f);
  EXPECT_EQ(device.MixerVolume(tune), 32);
  EXPECT_EQ(device.MixerVolume(hit), MIX_MAX_VOLUME) << "the other group keeps its volume";

  device.SetMute(tune, true);
  EXPECT_EQ(device.MixerVolume(tune), 0);
  EXPECT_TRUE(device.IsPlaying(tune)) << "muted, not stopped";
  // Unmuting has to bring back 32, not 128: the mute is kept apart from both volumes.
  device.SetMute(tune, false);
  EXPECT_EQ(device.MixerVolume(tune), 32);

  device.SetGroupMute(effects, true);
  EXPECT_EQ(device.MixerVolume(hit), 0);
  device.SetGroupMute(effects, false);
  // Volumes are held to the range 0 to 1, so 7.0 acts as 1.0 and gives 128, while -1.0 acts as 0.
  device.SetVolume(hit, 7.0f);
  EXPECT_EQ(device.MixerVolume(hit), MIX_MAX_VOLUME) << "clamped";
  device.SetVolume(hit, -1.0f);
  EXPECT_EQ(device.MixerVolume(hit), 0);
}

// A handle stands for one playback, not for a channel number. Once that playback ends, queries
// through the handle report nothing and changes through it are ignored, even when its index is in
// use again.
TEST_F(AudioDeviceTest, AStaleHandleDoesNotTouchTheSoundThatTookItsChannel) {
  const Channel old = device.Play(a, nullptr);
  device.Stop(old);
  const Channel fresh = device.Play(b, nullptr);
  // The rest proves something only if both handles share an index, so a different channel ends the
  // test here.
  ASSERT_EQ(fresh.index, old.index) << "the freed channel is taken again";
  EXPECT_FALSE(device.IsPlaying(old));
  EXPECT_EQ(device.PlayingSound(old), nullptr);

  device.SetVolume(old, 0.0f);
  device.SetMute(old, true);
  device.Stop(old);
  EXPECT_TRUE(device.IsPlaying(fresh));
  EXPECT_EQ(device.MixerVolume(fresh), MIX_MAX_VOLUME);
  // -1 marks a handle with no playback behind it, which keeps it distinct from a volume of 0.
  EXPECT_EQ(device.MixerVolume(old), -1);
}

TEST_F(AudioDeviceTest, WhenEveryChannelIsBusyTheOldestGivesWay) {
  std::vector<Channel> started;
  // Fills all 36 channels, so the next Play finds none free and has to take one over. The handles
  // stay in starting order, front being the oldest.
  for (int i = 0; i < 36; ++i) started.push_back(device.Play(a, nullptr));
  for (const Channel& c : started) ASSERT_TRUE(device.IsPlaying(c));
  const Channel extra = device.Play(b, nullptr);
  ASSERT_FALSE(extra.Empty());
  EXPECT_EQ(device.PlayingSound(extra), b);
  EXPECT_FALSE(device.IsPlaying(started.front()));
  EXPECT_TRUE(device.IsPlaying(started.back()));
}

// Streams use the mixer's single music slot rather than a numbered channel, so at most one plays
// at a time, yet they answer to the same handle calls as effects.
TEST_F(AudioDeviceTest, AStreamPlaysBesideTheChannelsAndTheNextStreamTakesItsPlace) {
  ChannelGroup* music = device.CreateChannelGroup();
  AudioSound* first = device.CreateStream(folder.Prefix() + "long_a.wav", true);
  AudioSound* second = device.CreateStream(folder.Prefix() + "long_b.wav", true);
  ASSERT_NE(first, nullptr) << device.LastError();
  ASSERT_NE(second, nullptr) << device.LastError();
  std::vector<Channel> effects;
  // With every channel taken, a stream that needed one would have to push out the oldest effect,
  // which is the one checked below.
  for (int i = 0; i < 36; ++i) effects.push_back(device.Play(a, nullptr));

  const Channel one = device.Play(first, music);
  EXPECT_EQ(device.PlayingSound(one), first);
  EXPECT_TRUE(device.IsPlaying(effects.front())) << "a stream takes no effect's channel";
  device.SetVolume(one, 0.5f);
  device.SetGroupVolume(music, 0.5f);
  EXPECT_EQ(device.MixerVolume(one), 32);
  // -1 reads the music volume without setting it, confirming that 128 * 0.5 * 0.5 = 32 reached the
  // mixer itself.
  EXPECT_EQ(Mix_VolumeMusic(-1), 32);

  const Channel two = device.Play(second, music);
  EXPECT_FALSE(device.IsPlaying(one));
  EXPECT_EQ(device.PlayingSound(two), second);
  // The group's 0.5 still applies but the first stream's own 0.5 does not carry over: 128 * 1.0 *
  // 0.5 = 64.
  EXPECT_EQ(device.MixerVolume(two), 64) << "a new playback starts at its own full volume";
  device.SetVolume(one, 0.0f);
  device.Stop(one);
  EXPECT_TRUE(device.IsPlaying(two)) << "the stale handle leaves the new stream alone";

  device.ReleaseSound(second);
  EXPECT_FALSE(device.IsPlaying(two));
  EXPECT_EQ(device.CreateStream(folder.Prefix() + "absent.ogg", true), nullptr);
}

// A failed load returns null and leaves a reason in LastError. Playing that null gives an empty
// handle, so a caller may pass the result straight on.
TEST_F(AudioDeviceTest, FilesTheMixerCannotReadGiveNoSound) {
  folder.Write("words.wav", "these are not samples");
  EXPECT_EQ(device.CreateSound(folder.Prefix() + "words.wav", false), nullptr);
  EXPECT_FALSE(device.LastError().empty());
  EXPECT_EQ(device.CreateSound(folder.Prefix() + "absent.wav", false), nullptr);
  EXPECT_FALSE(device.LastError().empty());
  EXPECT_TRUE(device.Play(nullptr, nullptr).Empty());
}

/// A WAV file of 16-bit samples at rate Hz whose "data" chunk claims dataClaim bytes but holds
/// dataBytes.
std::string Wav(std::uint32_t dataClaim, std::size_t dataBytes, std::uint32_t rate = 44100,
                std::uint16_t channels = 1, std::uint16_t blockAlign = 2) {
  // Writes the low byte first, as WAV headers need on any machine: 2000 (0x7D0) becomes D0 07 00
  // 00. The 16-bit fields keep just the first two of these bytes.
  auto little = [](std::uint32_t v) {
    std::string b(4, '\0');
    for (int i = 0; i < 4; ++i) b[i] = static_cast<char>(v >> (8 * i));
    return b;
  };
  // The explicit length 2 keeps the zero byte, which would otherwise end the string literal. The
  // chunk body is 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes, matching the size written before it.
  const std::string fmt = std::string("fmt ") + little(16) + std::string("\x01\x00", 2) +
                          little(channels).substr(0, 2) +
                          little(rate) + little(rate * 2) + little(blockAlign).substr(0, 2) +
                          std::string("\x10\x00", 2);
  const std::string data = "data" + little(dataClaim) + std::string(dataBytes, '\x10');
  // The outer size counts the bytes really present, so only the data chunk's claim can be false.
  // With 2000 bytes held it is 4 + 24 + 2008 = 2036.
  return "RIFF" + little(static_cast<std::uint32_t>(4 + fmt.size() + data.size())) + "WAVE" +
         fmt + data;
}

TEST_F(AudioDeviceTest, AWavFileWhoseChunkClaimsMoreThanTheFileHoldsIsRefused) {
  struct Case {
    const char* what;
    std::uint32_t claim;
    std::size_t held;
    bool loads;
  };
  // The second case is a file whose data chunk claims 4 GB, which had the mixer allocate that.
  const Case cases[] = {{"a whole file", 2000, 2000, true},
                        {"a claim of 4 GB", 0xffff44e8u, 3800, false},
                        {"a file cut short", 2000, 1000, false}};
  for (const Case& c : cases) {
    folder.Write("claim.wav", Wav(c.claim, c.held));
    const std::string path = folder.Prefix() + "claim.wav";
    AudioSound* sound = device.CreateSound(path, false);
    EXPECT_EQ(sound != nullptr, c.loads) << c.what << ": " << device.LastError();
    if (!c.loads) {
      // The message must give both numbers in decimal, so the 4 GB case reads 4294919400 claimed
      // and 3800 left.
      EXPECT_EQ(device.LastError(), "its \"data\" chunk claims " + std::to_string(c.claim) +
                                        " bytes where the file has " + std::to_string(c.held) +
                                        " left")
          << c.what;
      EXPECT_EQ(device.CreateStream(path, false), nullptr) << c.what;
    }
    if (sound) device.ReleaseSound(sound);
  }
}

// The limit is on the converted size, not the file's. The same 7500 samples last under a second at
// 8000 Hz but 7500 seconds at 1 Hz, and conversion fills that whole time with samples at the
// device's rate.
TEST_F(AudioDeviceTest, AnEffectThatWouldGrowPastItsLimitWhenConvertedIsRefused) {
  struct Case {
    std::uint32_t rate;
    bool loads;
  };
  // 15,000 bytes at 1 Hz would become 1.3 GB at the device's rate: the mixer ran out of memory.
  const Case cases[] = {{8000, true}, {1000, true}, {10, false}, {1, false}};
  for (const Case& c : cases) {
    folder.Write("slow.wav", Wav(15000, 15000, c.rate));
    const std::string path = folder.Prefix() + "slow.wav";
    AudioSound* sound = device.CreateSound(path, false);
    EXPECT_EQ(sound != nullptr, c.loads) << c.rate << " Hz: " << device.LastError();
    if (!c.loads) {
      // Matches only part of the message, so the limit can change without breaking this test.
      EXPECT_NE(device.LastError().find(" MB an effect may take"), std::string::npos)
          << device.LastError();
      // Streamed, it is converted a little at a time.
      AudioSound* stream = device.CreateStream(path, false);
      EXPECT_NE(stream, nullptr) << c.rate << " Hz: " << device.LastError();
      device.ReleaseSound(stream);
    }
    // The sound is null in the refused cases, so this relies on ReleaseSound accepting null.
    device.ReleaseSound(sound);
  }
}

TEST_F(AudioDeviceTest, AWavFormatTheMixerCannotPlayIsRefusedForStreamsToo) {
  // The mixer's stream reader divided by the channel count (kept in a byte: 44032 is 0 there),
  // the rate and the block size: the game stopped on a floating-point exception.
  struct Case {
    std::uint32_t rate;
    std::uint16_t channels;
    std::uint16_t blockAlign;
    const char* reason;
  };
  // Each case expects one exact reason, which also fixes the order of the checks: the first has
  // both 0 channels and a rate of 0, and the channels must be reported.
  const Case cases[] = {
      {0, 0, 2, "its format has 0 channels, not 1 to 8"},
      {44100, 44032, 2, "its format has 44032 channels, not 1 to 8"},
      {0, 1, 2, "its format has a sample rate of 0 Hz, not 1 to 384000"},
      {4000000000u, 1, 2, "its format has a sample rate of 4000000000 Hz, not 1 to 384000"},
      {44100, 1, 0, "its format has blocks of 0 bytes"},
  };
  for (const Case& c : cases) {
    folder.Write("format.wav", Wav(2000, 2000, c.rate, c.channels, c.blockAlign));
    const std::string path = folder.Prefix() + "format.wav";
    EXPECT_EQ(device.CreateStream(path, false), nullptr) << c.reason;
    EXPECT_EQ(device.LastError(), c.reason);
    EXPECT_EQ(device.CreateSound(path, false), nullptr) << c.reason;
    EXPECT_EQ(device.LastError(), c.reason);
  }
}

TEST_F(AudioDeviceTest, ADamagedFileTheMixerRefusesLeavesNothingAllocated) {
  // Eleven bytes the mixer gave up on without closing the file it had been handed.
  folder.Write("damaged.wav", std::string("R\x0a\xff\xffTki1\xd9\x0e\xd5", 11));
  const std::string path = folder.Prefix() + "damaged.wav";
  // SDL counts the allocations not yet freed, so an equal count after the failed load means that
  // everything it took through SDL was given back. Other SDL work placed between the two readings
  // could upset the comparison.
  const int before = SDL_GetNumAllocations();
  EXPECT_EQ(device.CreateSound(path, false), nullptr);
  EXPECT_FALSE(device.LastError().empty());
  EXPECT_EQ(SDL_GetNumAllocations(), before);
}

TEST_F(AudioDeviceTest, ReleasingASoundStopsItAndClosingStopsEverything) {
  const Channel playing = device.Play(a, nullptr);
  const Channel other = device.Play(b, nullptr);
  // Releasing must stop the playback first, since the mixer would otherwise go on reading samples
  // that have been freed. Sounds on other channels keep playing.
  device.ReleaseSound(a);
  EXPECT_FALSE(device.IsPlaying(playing));
  EXPECT_TRUE(device.IsPlaying(other));
  device.Close();
  EXPECT_FALSE(device.IsOpen());
  EXPECT_FALSE(device.IsPlaying(other));
  // Play has to refuse once the device is closed, even when given a sound that was created while
  // it was open.
  EXPECT_TRUE(device.Play(b, nullptr).Empty());
}

TEST(AudioDeviceSilent, WithoutADeviceItSaysSoOnceAndDoesNothing) {
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  // Copied before the variable is changed, because the pointer from SDL_getenv may not outlive
  // that change.
  const std::string saved = before ? before : "";
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStdout();
  AudioDevice device;
  const bool opened = device.Open(36);
  const std::string out = testing::internal::GetCapturedStdout();
  // Restored before the first check, so that later tests open their devices with the driver the
  // run was started with.
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);

  EXPECT_FALSE(opened);
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  // Searching backwards from position 0 can match only at the start, so this tests the line's
  // beginning.
  EXPECT_EQ(out.rfind("No audio device (", 0), 0u) << out;
  EXPECT_NE(out.find("the game runs without sound"), std::string::npos) << out;
  // Groups can still be made without a device. This and the calls below let the game use one code
  // path with or without sound.
  ChannelGroup* group = device.CreateChannelGroup();
  EXPECT_EQ(device.CreateSound("anything.wav", false), nullptr);
  const Channel none = device.Play(nullptr, group);
  EXPECT_TRUE(none.Empty());
  device.SetVolume(none, 0.5f);
  device.Update();
  device.Close();
}

}  // namespace

namespace {

TEST(AudioDeviceSilent, AlsaWithoutACardAddsNoLinesOfItsOwn) {
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  SDL_setenv("SDL_AUDIODRIVER", "alsa", 1);
  testing::internal::CaptureStdout();
  // The ALSA library writes its complaints to stderr by itself, so both streams are captured:
  // stderr for its lines, stdout for the device's own message.
  testing::internal::CaptureStderr();
  AudioDevice device;
  const bool opened = device.Open(36);
  // Closed while the capture is still on, so that anything printed by closing is checked too.
  device.Close();
  const std::string err = testing::internal::GetCapturedStderr();
  const std::string out = testing::internal::GetCapturedStdout();
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  // A working card means the failure never happened. The skip leaves the test at once, which is
  // why the captures are ended and the driver restored above it.
  if (opened) GTEST_SKIP() << "this machine has a sound card";
  EXPECT_EQ(err.find("ALSA lib"), std::string::npos) << err;
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
}

}  // namespace
