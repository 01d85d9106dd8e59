// The sound system with the game flow: a match plays its arena's music, the pause silences every
// channel but the victory jingle, and resuming brings the music back.
#include <gtest/gtest.h>

#include "GameFlow.h"
#include "audio/Sound.h"

namespace {

using namespace flow;

TEST(SoundFlow, TheMatchMusicPlaysAndThePauseSilencesIt) {
  GameHarness h{Backend::kNull};
  auto* sound = dynamic_cast<Sound*>(h.FindSystem("Sound"));
  ASSERT_NE(sound, nullptr);
  h.Step();
  ChooseLevel(h, 2);
  h.Step();
  EXPECT_EQ(sound->device.PlayingSound(sound->musicChannel), sound->levelMusic)
      << "the jumping arena's cue";
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 64);
  WaitForCountdown(h);

  Tap(h, VK_ESCAPE);
  ASSERT_EQ(States(h).paused, 1);
  EXPECT_EQ(sound->paused, 1);
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 0);
  EXPECT_TRUE(sound->device.IsPlaying(sound->musicChannel)) << "silent, not stopped";

  Tap(h, VK_ESCAPE);
  ASSERT_EQ(States(h).paused, 0);
  EXPECT_EQ(sound->paused, 0);
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 64);
}

}  // namespace

namespace {

// The arenas' start cues land in music slots named after other arenas; what a player must hear is
// the mood of the arena in front of them.
TEST(SoundFlow, EachArenaPlaysTheLoopOfItsOwnMood) {
  const struct {
    int level;
    const char* mood;
  } arenas[] = {{1, "meadow"}, {2, "sky"}, {3, "deepsea"}, {4, "winter"}};
  GameHarness h{Backend::kNull};
  auto* sound = dynamic_cast<Sound*>(h.FindSystem("Sound"));
  ASSERT_NE(sound, nullptr);
  h.Step();
  for (const auto& arena : arenas) {
    SCOPED_TRACE(arena.mood);
    ChooseLevel(h, arena.level);
    h.Step();
    const AudioSound* music = sound->device.PlayingSound(sound->musicChannel);
    ASSERT_NE(music, nullptr);
    EXPECT_NE(music->path.find(arena.mood), std::string::npos) << music->path;
  }
}

}  // namespace
