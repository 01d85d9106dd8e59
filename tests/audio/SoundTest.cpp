// The sound system on the real mixer (SDL's dummy audio driver) with sound files written here.
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "AudioFixtures.h"
#include "audio/Sound.h"
#include "data/Settings.h"
#include "engine/Engine.h"
#include "engine/Messages.h"
#include "platform/MessageBox.h"

namespace {

namespace fs = std::filesystem;
using audio_fixtures::ScratchFolder;
using audio_fixtures::WriteSine;

// Runs parallel to kTypes: index 2 is "tiger" here and type 22 there. The types are also the
// indexes into the system's characterSounds and characterChannels.
const char* const kAnimals[] = {"monkey", "rooster", "tiger", "sheep"};
const std::int32_t kTypes[] = {0, 1, 22, 23};
// The position is the effect's slot: 0 damage, 1 jump, 2 shoot, 3 hp. kKindMessages must keep the
// same order, and WriteFullSet lists the files in it, because the system finds a character's
// effect by its place in the list.
const char* const kKinds[] = {"damage", "jump", "shoot", "hp"};
const std::int32_t kKindMessages[] = {MSG_SFX_DAMAGE, MSG_SFX_JUMP, MSG_SFX_SHOOT, MSG_SFX_HEALTH};
const char* const kMusic[] = {"bgm", "mainmenu", "charselect", "jumping", "underwater", "winter"};
const char* const kEffects[] = {"select", "exp1", "exp2", "exp3", "bounce", "victory"};

/// Every file the game lists, each a distinct tone.
std::string WriteFullSet(const ScratchFolder& folder) {
  std::string list = "-------------------- test sounds\nBGM\n";
  double hz = 200.0;
  for (const char* music : kMusic) {
    const std::string file = std::string(music) + "_1.wav";
    // The pitch rises before each file is written, so the first tone is 220 Hz and no two files
    // share one. Four seconds keep a sound playing until the checks of a test are done.
    WriteSine(folder.root / file, hz += 20.0, 4.0);
    list += file + "\n";
  }
  list += "--------------------\nSFX\n";
  for (const char* animal : kAnimals) {
    for (const char* kind : kKinds) {
      // The outer loop is over the animals and the inner one over the kinds, which puts each
      // animal's four effects in slot order. Swapping entries of kKinds alone would put effects in
      // the wrong slots.
      const std::string file = std::string(animal) + "_" + kind + "_1.wav";
      WriteSine(folder.root / file, hz += 20.0, 4.0);
      list += file + "\n";
    }
  }
  for (const char* effect : kEffects) {
    const std::string file = std::string(effect) + "_1.wav";
    WriteSine(folder.root / file, hz += 20.0, 4.0);
    list += file + "\n";
  }
  return list + "--------------------\n";
}

// Each test builds its own Sound with Make or MakeFull, drives it through Send and Update, and
// then reads the channels and the mixer volumes. The folder of sound files is shared by the whole
// suite, while the engine and the sound system are new for every test.
class SoundTest : public ::testing::Test {
 protected:
  // Writing 28 files of four seconds is done once for the suite. Tests must only read this folder;
  // those that need another list make a ScratchFolder of their own.
  static void SetUpTestSuite() {
    full = new ScratchFolder("full");
    full->Write("SOUND.txt", WriteFullSet(*full));
  }
  // Deleting the object also removes the folder from disk, through the destructor of
  // ScratchFolder.
  static void TearDownTestSuite() {
    delete full;
    full = nullptr;
  }

  void SetUp() override { gMessageBoxesEnabled = false; }
  // The pointer is null when a test ends before it has made a Sound. Shutdown comes before the
  // destructor, and both happen while the engine member is still alive.
  void TearDown() override {
    if (sound) sound->Shutdown();
    sound.reset();
  }

  void Make(const std::string& folder) { sound = std::make_unique<Sound>(folder); }
  void MakeFull() {
    Make(full->Prefix());
    ASSERT_TRUE(sound->device.IsOpen());
  }

  // Wraps the id in the message class that goes with it. The value is the pause flag for
  // MSG_SET_PAUSE and the character type for effects, and is dropped for the rest. The two range
  // checks rely on the order of the ids in the enum, so an id added inside a range gets that
  // range's class. The message lives only for the length of the call.
  void Send(std::int32_t id, std::int32_t value = 0) {
    if (id == MSG_SET_PAUSE) {
      SendInt m(id, value);
      sound->HandleMessage(&m);
    } else if (id >= MSG_PLAY_MENU_MUSIC && id <= MSG_PLAY_WINTER_MUSIC) {
      SendBool m(id, true);
      sound->HandleMessage(&m);
    } else if (id >= MSG_SFX_JUMP && id <= MSG_SFX_EXPLOSION_3) {
      PlaySFX m(id, value);
      sound->HandleMessage(&m);
    } else if (id == MSG_BOUNCE || id == MSG_BOUNCE_2) {
      PlayBounce m(id);
      sound->HandleMessage(&m);
    } else {
      Message m(id);
      sound->HandleMessage(&m);
    }
  }

  /// The file name of what plays on the channel; empty when nothing does.
  std::string FileOn(const Channel& channel) {
    // Only the file name is compared, so the expected values don't depend on where the scratch
    // folder lies.
    AudioSound* playing = sound->device.PlayingSound(channel);
    return playing ? fs::path(playing->path).filename().string() : std::string();
  }

  static ScratchFolder* full;
  Engine engine;  // the sound lists live in its records
  // Declared after the engine, so it would also be destroyed before it, and with it before the
  // records that hold the sound lists.
  std::unique_ptr<Sound> sound;
};

ScratchFolder* SoundTest::full = nullptr;

TEST_F(SoundTest, EachMessagePlaysItsSoundOnItsChannel) {
  MakeFull();
  const struct {
    std::int32_t id;
    const char* file;
  } music[] = {
      {MSG_PLAY_MENU_MUSIC, "mainmenu_1.wav"},
      {MSG_PLAY_CHARSELECT_MUSIC, "charselect_1.wav"},
      {MSG_PLAY_UNDERWATER_MUSIC, "underwater_1.wav"},
      {MSG_PLAY_JUMPING_MUSIC, "jumping_1.wav"},
      {MSG_PLAY_LEVEL_MUSIC, "bgm_1.wav"},
      {MSG_PLAY_WINTER_MUSIC, "winter_1.wav"},
  };
  for (const auto& m : music) {
    // This has to be a copy: Send puts a new channel into musicChannel, and the old one is needed
    // to check that it has stopped. In the first round it is a channel on which nothing has played
    // yet.
    const Channel before = sound->musicChannel;
    Send(m.id);
    EXPECT_EQ(FileOn(sound->musicChannel), m.file) << m.id;
    EXPECT_EQ(sound->device.GroupOf(sound->musicChannel), sound->musicGroup);
    EXPECT_TRUE(sound->device.PlayingSound(sound->musicChannel)->loop);
    EXPECT_FALSE(sound->device.IsPlaying(before)) << "the piece before stops";
  }

  for (int a = 0; a < 4; ++a) {
    for (int k = 0; k < 4; ++k) {
      Send(kKindMessages[k], kTypes[a]);
      // The loop index k chooses the message, the file name and the slot, so this checks that all
      // three orders agree for each of the four characters.
      const Channel& channel = sound->characterChannels[kTypes[a]][static_cast<std::size_t>(k)];
      EXPECT_EQ(FileOn(channel), std::string(kAnimals[a]) + "_" + kKinds[k] + "_1.wav");
      EXPECT_EQ(sound->device.GroupOf(channel), sound->effectsGroup);
    }
  }
  for (int i = 0; i < 3; ++i) {
    // The three explosion ids follow one another, so adding i gives exp1, exp2 and exp3. The value
    // 12 is none of the four character types and the explosion plays all the same. All three share
    // one channel field, which holds the latest.
    Send(MSG_SFX_EXPLOSION_1 + i, 12);
    EXPECT_EQ(FileOn(sound->explosionChannel), "exp" + std::to_string(i + 1) + "_1.wav");
  }
  Send(MSG_BOUNCE);
  EXPECT_EQ(FileOn(sound->bounceChannel), "bounce_1.wav");
  Send(MSG_BOUNCE_2);
  EXPECT_EQ(FileOn(sound->bounceChannel2), "bounce_1.wav");
  Send(MSG_SFX_MATCH_OVER);
  EXPECT_EQ(FileOn(sound->victoryChannel), "victory_1.wav");
  EXPECT_EQ(sound->device.GroupOf(sound->victoryChannel), sound->effectsGroup);
  EXPECT_NE(sound->selectSound, nullptr) << "loaded, though no message plays it";

  // A type that is no character, and ids the system does not answer, play nothing.
  const int busy = Mix_Playing(-1);
  // Type 7 is none of the four characters. Counting the busy mixer channels before and after
  // catches a sound started on any channel, and works only while no earlier sound runs out in
  // between.
  Send(MSG_SFX_JUMP, 7);
  Send(MSG_START_MATCH);
  Send(MSG_NONE);
  EXPECT_EQ(Mix_Playing(-1), busy);
}

TEST_F(SoundTest, ABounceMessageSoundsOncePerChannelWhileItPlays) {
  MakeFull();
  const int before = Mix_Playing(-1);
  Send(MSG_BOUNCE);
  // Copied so that the second message can be seen to change nothing. The same index and serial
  // mean that the first sound was neither restarted nor moved to another channel.
  const Channel first = sound->bounceChannel;
  Send(MSG_BOUNCE);
  EXPECT_EQ(Mix_Playing(-1), before + 1) << "two bounces in one frame start one sound";
  EXPECT_EQ(sound->bounceChannel.serial, first.serial);
  EXPECT_EQ(sound->bounceChannel.index, first.index);

  Send(MSG_BOUNCE_2);
  EXPECT_EQ(Mix_Playing(-1), before + 2) << "the second player's bounce has its own channel";
  EXPECT_NE(sound->bounceChannel2.index, sound->bounceChannel.index);
  EXPECT_EQ(FileOn(sound->bounceChannel2), "bounce_1.wav");
}

TEST_F(SoundTest, UpdateSetsTheTableVolumesAndThePauseSilencesAllButTheVictory) {
  MakeFull();
  Send(MSG_PLAY_MENU_MUSIC);
  // A volume can only be read from a channel that has a sound on it, so all of them are started
  // first: sixteen character effects, the music, an explosion, both bounces and the victory.
  for (std::int32_t type : kTypes) {
    for (std::int32_t id : kKindMessages) Send(id, type);
  }
  Send(MSG_SFX_EXPLOSION_2);
  Send(MSG_BOUNCE);
  Send(MSG_BOUNCE_2);
  Send(MSG_SFX_MATCH_OVER);

  struct Expected {
    const Channel* channel;
    int volume;  // of 128
  };
  // Each level is the table's factor times 128, rounded: 0.5 gives 64, and 0.2 gives 25.6 and so
  // 26. The list holds pointers, so every later check reads the channel as it is then. The victory
  // is left out because the pause must not touch it.
  std::vector<Expected> listed = {{&sound->musicChannel, 64},
                                  {&sound->explosionChannel, 128},
                                  {&sound->bounceChannel, 26},
                                  {&sound->bounceChannel2, 26}};
  // In the order of kAnimals, so the rooster has 0.3 x 128 = 38.4, which becomes 38, and the sheep
  // 1.28, which becomes 1.
  const int shoot[] = {13, 38, 13, 1};  // 0.1, 0.3, 0.1, 0.01
  for (int a = 0; a < 4; ++a) {
    const auto& slots = sound->characterChannels[kTypes[a]];
    listed.push_back({&slots[0], 26});
    listed.push_back({&slots[1], 13});
    listed.push_back({&slots[2], shoot[a]});
    listed.push_back({&slots[3], 38});
  }

  sound->Update(0.016f);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(sound->device.MixerVolume(*listed[i].channel), listed[i].volume) << "channel " << i;
  }
  EXPECT_EQ(sound->device.MixerVolume(sound->victoryChannel), 128);

  Send(MSG_SET_PAUSE, 1);
  // The pause shows in the volumes after an update, so one comes between each message and its
  // checks.
  sound->Update(0.016f);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(sound->device.MixerVolume(*listed[i].channel), 0) << "channel " << i;
    EXPECT_TRUE(sound->device.IsPlaying(*listed[i].channel)) << "paused is silent, not stopped";
  }
  EXPECT_EQ(sound->device.MixerVolume(sound->victoryChannel), 128);

  Send(MSG_SET_PAUSE, 0);
  // Nothing is started again here. The sounds ran on silently during the pause, and the update
  // brings back the levels of the table.
  sound->Update(0.016f);
  for (std::size_t i = 0; i < listed.size(); ++i) {
    EXPECT_EQ(sound->device.MixerVolume(*listed[i].channel), listed[i].volume) << "channel " << i;
  }
}

TEST_F(SoundTest, TheMuteToggleSilencesTheMusicAtTheNextUpdateAndStopsNewEffects) {
  MakeFull();
  Send(MSG_PLAY_MENU_MUSIC);
  sound->Update(0.016f);
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 64);

  // The two flags change with the message itself, while the volume of the running music follows at
  // the next update.
  Send(MSG_SOUND_TOGGLE);
  EXPECT_TRUE(sound->muted);
  EXPECT_FALSE(sound->effectsEnabled);
  sound->Update(0.016f);
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 0);
  Send(MSG_SFX_JUMP, 1);
  Send(MSG_SFX_EXPLOSION_1);
  Send(MSG_BOUNCE);
  Send(MSG_SFX_MATCH_OVER);
  // Type 1, slot 1 is the rooster's jump. New effects are refused outright while muted, unlike the
  // music, which starts and runs at volume 0.
  EXPECT_FALSE(sound->device.IsPlaying(sound->characterChannels[1][1]));
  EXPECT_FALSE(sound->device.IsPlaying(sound->explosionChannel));
  EXPECT_FALSE(sound->device.IsPlaying(sound->bounceChannel));
  EXPECT_FALSE(sound->device.IsPlaying(sound->victoryChannel));
  // The music still changes while muted, and stays muted.
  Send(MSG_PLAY_CHARSELECT_MUSIC);
  sound->Update(0.016f);
  EXPECT_EQ(FileOn(sound->musicChannel), "charselect_1.wav");
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 0);

  Send(MSG_SOUND_TOGGLE);
  sound->Update(0.016f);
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 64);
  Send(MSG_SFX_JUMP, 1);
  EXPECT_EQ(FileOn(sound->characterChannels[1][1]), "rooster_jump_1.wav");
}

TEST_F(SoundTest, PlayingTheLevelMusicAgainRestartsIt) {
  MakeFull();
  Send(MSG_PLAY_LEVEL_MUSIC);
  // Keeps hold of the first play. The file is the same both times, so its name can't show a
  // restart; the old channel no longer playing does.
  const Channel first = sound->musicChannel;
  const int playing = Mix_Playing(-1);
  Send(MSG_PLAY_LEVEL_MUSIC);
  EXPECT_FALSE(sound->device.IsPlaying(first));
  EXPECT_EQ(FileOn(sound->musicChannel), "bgm_1.wav");
  EXPECT_EQ(Mix_Playing(-1), playing) << "one piece at a time";
}

TEST_F(SoundTest, WithoutTheListItSaysSoAndRunsSilent) {
  ScratchFolder empty("nolist");
  // The message is printed while the Sound is being made, so the capture has to surround Make.
  testing::internal::CaptureStdout();
  Make(empty.Prefix());
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(out, "FILE NOT FOUND: SOUND.txt file not found\n");
  EXPECT_EQ(sound->mainMenuMusic, nullptr);
  EXPECT_EQ(sound->bounceSound, nullptr);
  // Without a list the characters have no entries at all, so every later message must cope with an
  // empty list as well as with null sounds.
  for (std::int32_t type : kTypes) EXPECT_TRUE(sound->characterSounds[type].empty());
  const int busy = Mix_Playing(-1);
  Send(MSG_PLAY_MENU_MUSIC);
  Send(MSG_SFX_DAMAGE, 1);
  Send(MSG_BOUNCE);
  Send(MSG_SFX_MATCH_OVER);
  sound->Update(0.016f);
  EXPECT_EQ(Mix_Playing(-1), busy);
}

TEST_F(SoundTest, AListedFileThatIsMissingOrNoSoundLeavesItsSlotEmptyWithOneLine) {
  ScratchFolder folder("broken");
  WriteSine(folder.root / "mainmenu_1.wav", 300.0, 1.0);
  WriteSine(folder.root / "rooster_jump_1.wav", 500.0, 1.0);
  // This file exists and starts with the right tag but can't be decoded, so it must be reported
  // differently from one that is missing.
  folder.Write("exp1_1.wav", "RIFF but nothing after it");
  folder.Write("SOUND.txt",
               "BGM mainmenu_1.wav\n--------------------\n"
               "SFX bounce_1.wav exp1_1.wav rooster_damage_1.wav rooster_jump_1.wav\n");
  testing::internal::CaptureStdout();
  Make(folder.Prefix());
  const std::string out = testing::internal::GetCapturedStdout();
  // One line for each of the three bad files, and none for the two good ones.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 3) << out;
  EXPECT_NE(out.find(folder.Prefix() + "bounce_1.wav: file not found"), std::string::npos) << out;
  EXPECT_NE(out.find(folder.Prefix() + "exp1_1.wav: not a sound file"), std::string::npos) << out;
  EXPECT_NE(out.find(folder.Prefix() + "rooster_damage_1.wav: file not found"), std::string::npos)
      << out;
  EXPECT_EQ(sound->bounceSound, nullptr);
  EXPECT_EQ(sound->explosionSounds[0], nullptr);
  EXPECT_NE(sound->mainMenuMusic, nullptr);
  // The missing damage sound keeps its place, so the jump is still the jump.
  ASSERT_EQ(sound->characterSounds[1].size(), 2u);
  // A failed load leaves a null in its place. If it were left out, the jump would move to slot 0
  // and play as the damage.
  EXPECT_EQ(sound->characterSounds[1][0], nullptr);
  Send(MSG_SFX_DAMAGE, 1);
  EXPECT_FALSE(sound->device.IsPlaying(sound->characterChannels[1][0]));
  Send(MSG_SFX_JUMP, 1);
  EXPECT_EQ(FileOn(sound->characterChannels[1][1]), "rooster_jump_1.wav");
  Send(MSG_BOUNCE);
  EXPECT_FALSE(sound->device.IsPlaying(sound->bounceChannel));
}

TEST_F(SoundTest, ACharactersEffectsArePickedByTheirPlaceInTheList) {
  ScratchFolder folder("order");
  WriteSine(folder.root / "rooster_damage_a.wav", 300.0, 2.0);
  WriteSine(folder.root / "sheep_jump_1.wav", 500.0, 2.0);
  folder.Write("SOUND.txt",
               "BGM\n--------------------\nSFX\nrooster_damage_a.wav sheep_jump_1.wav");
  testing::internal::CaptureStdout();
  Make(folder.Prefix());
  const std::string out = testing::internal::GetCapturedStdout();
  // The rooster has a single entry, so slot 1 lies past the end of its list and the jump message
  // below must play nothing.
  ASSERT_EQ(sound->characterSounds[1].size(), 1u);
  Send(MSG_SFX_DAMAGE, 1);
  EXPECT_EQ(FileOn(sound->characterChannels[1][0]), "rooster_damage_a.wav");
  Send(MSG_SFX_JUMP, 1);
  EXPECT_FALSE(sound->device.IsPlaying(sound->characterChannels[1][1]));

  // The sheep's jump, listed first, is where the damage belongs: it plays as the damage.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("sheep_jump_1.wav is effect number 1 of its character, where damage belongs"),
            std::string::npos)
      << out;
  // Type 23 is the sheep. Its only file sits in slot 0, so the damage message plays it, whatever
  // its name says.
  Send(MSG_SFX_DAMAGE, 23);
  EXPECT_EQ(FileOn(sound->characterChannels[23][0]), "sheep_jump_1.wav");
}

TEST_F(SoundTest, WithoutAnAudioDeviceItSaysSoOnceAndRunsSilent) {
  const char* before = SDL_getenv("SDL_AUDIODRIVER");
  // Copied into a string at once, because the pointer from SDL_getenv may not outlive the change
  // of the variable.
  const std::string saved = before ? before : "";
  // SDL knows no driver of this name, so opening the device fails. The last argument makes it
  // overwrite a value already set.
  SDL_setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  testing::internal::CaptureStdout();
  Make(full->Prefix());
  const std::string out = testing::internal::GetCapturedStdout();
  // Put back before the first check, so that the tests that follow get their driver even if this
  // one fails.
  SDL_setenv("SDL_AUDIODRIVER", saved.c_str(), 1);

  EXPECT_FALSE(sound->device.IsOpen());
  // The files are all there, so a single line also means that no complaint is printed for each
  // sound that could not be loaded.
  EXPECT_EQ(std::count(out.begin(), out.end(), '\n'), 1) << out;
  EXPECT_NE(out.find("the game runs without sound"), std::string::npos) << out;
  Send(MSG_PLAY_MENU_MUSIC);
  Send(MSG_SFX_DAMAGE, 1);
  Send(MSG_BOUNCE);
  Send(MSG_SOUND_TOGGLE);
  Send(MSG_SET_PAUSE, 1);
  sound->Update(0.016f);
  EXPECT_TRUE(sound->musicChannel.Empty());
}

}  // namespace

namespace {

TEST_F(SoundTest, TheVolumeSettingsScaleTheTableAndTheSwitchMutesBoth) {
  MakeFull();
  Send(MSG_PLAY_MENU_MUSIC);
  Send(MSG_SFX_EXPLOSION_1);
  Send(MSG_SFX_JUMP, 1);
  const Channel& jump = sound->characterChannels[1][Sound::kJump];
  // A reference to the shared settings: the loop below writes to them directly, and the next
  // update picks the values up.
  Settings& settings = CurrentSettings();
  // The table's 0.5 (music), 1.0 (explosion) and 0.1 (jump) times the setting out of 10, on the
  // mixer's scale of 128.
  const struct {
    // The row {5, 5, on} gives 0.5 x 0.5 x 128 = 32 for the music, 64 for the explosion and 6.4,
    // so 6, for the jump. It follows the same row with the switch off, which shows that muting
    // doesn't lose the settings. In the last row -3 counts as 0 and 40 as 10.
    int music, effects;
    bool soundOn;
    int musicLevel, explosionLevel, jumpLevel;
  } cases[] = {
      {10, 10, true, 64, 128, 13}, {5, 10, true, 32, 128, 13}, {10, 5, true, 64, 64, 6},
      {0, 0, true, 0, 0, 0},       {5, 5, false, 0, 0, 0},     {5, 5, true, 32, 64, 6},
      {-3, 40, true, 0, 128, 13},  // from nowhere: held to the range
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.music) + " " + std::to_string(c.effects) + (c.soundOn ? "" : " muted"));
    settings.musicVolume = c.music;
    settings.effectsVolume = c.effects;
    settings.soundOn = c.soundOn;
    sound->Update(0.016f);
    EXPECT_TRUE(sound->device.IsPlaying(sound->musicChannel)) << "silent is not stopped";
    EXPECT_TRUE(sound->device.IsPlaying(sound->explosionChannel));
    EXPECT_TRUE(sound->device.IsPlaying(jump));
    EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), c.musicLevel);
    EXPECT_EQ(sound->device.MixerVolume(sound->explosionChannel), c.explosionLevel);
    EXPECT_EQ(sound->device.MixerVolume(jump), c.jumpLevel);
  }
}

TEST_F(SoundTest, AChangedSettingAppliesAtOnceAndReachesEffectsStartedLater) {
  MakeFull();
  Send(MSG_PLAY_LEVEL_MUSIC);
  sound->Update(0.016f);
  CurrentSettings().musicVolume = 2;
  CurrentSettings().effectsVolume = 5;
  // The message carries no values. The handler reads the current settings, which is why the same
  // object can be sent again after the switch is turned off.
  Message changed(MSG_SETTINGS_CHANGED);
  sound->HandleMessage(&changed);
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 13) << "0.5 x 0.2, before any update";
  // There has been no update since this effect began, so its 1.0 x 0.5 x 128 = 64 must have been
  // set when it started.
  Send(MSG_SFX_EXPLOSION_2);
  EXPECT_EQ(sound->device.MixerVolume(sound->explosionChannel), 64) << "a new effect at the group's volume";

  // The switch off: nothing new starts; back on, both sound again at their volumes.
  CurrentSettings().soundOn = false;
  sound->HandleMessage(&changed);
  Send(MSG_BOUNCE);
  EXPECT_FALSE(sound->device.IsPlaying(sound->bounceChannel));
  sound->Update(0.016f);
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 0);
  EXPECT_EQ(sound->device.MixerVolume(sound->explosionChannel), 0);
  // The switch was turned off through the settings and is turned on again by the toggle message,
  // so both ways must act on the same value.
  Send(MSG_SOUND_TOGGLE);
  EXPECT_TRUE(CurrentSettings().soundOn) << "the toggle flips the setting";
  sound->Update(0.016f);
  EXPECT_EQ(sound->device.MixerVolume(sound->musicChannel), 13);
  // The explosion from before the mute is still running and gets its level back without being sent
  // again.
  EXPECT_EQ(sound->device.MixerVolume(sound->explosionChannel), 64);
  Send(MSG_BOUNCE);
  sound->Update(0.016f);
  EXPECT_EQ(sound->device.MixerVolume(sound->bounceChannel), 13) << "0.2 x 0.5 of 128";
}

}  // namespace
