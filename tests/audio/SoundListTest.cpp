// The sound list reader: the token rules and the ids that file names give.
#include <gtest/gtest.h>

#include <sstream>

#include "AudioFixtures.h"
#include "audio/SoundList.h"

namespace {

// Each call starts from an empty map, so whatever comes back was read from the text alone. The
// name "test list" is the one the reader puts in front of its printed complaints, which the test
// of long names looks for.
SoundLists Parse(const std::string& text) {
  std::istringstream in(text);
  SoundLists lists;
  ParseSoundList(in, "test list", lists);
  return lists;
}

// Reduces entries to their file names in list order, so one comparison checks the contents, the
// count and the order together.
std::vector<std::string> Files(const std::vector<SoundListEntry>& entries) {
  std::vector<std::string> files;
  for (const SoundListEntry& e : entries) files.push_back(e.file);
  return files;
}

TEST(SoundList, AFileNameGivesItsIdByThePartBeforeItsLastUnderscore) {
  struct Case {
    const char* file;
    const char* part;
    std::int32_t id;
  };
  // The split is at the last underscore: sheep_hp_1.wav gives "sheep_hp", not "sheep". Without an
  // underscore the part is empty, so victory.wav has no id even though "victory" is a known part.
  // A well-formed name such as dragon_jump_1.wav still needs a part that the table knows.
  const Case cases[] = {
      {"monkey_damage_01.wav", "monkey_damage", SOUND_MONKEY_DAMAGE},
      {"bgm_theme.mp3", "bgm", SOUND_BGM},
      {"mainmenu_loop.ogg", "mainmenu", SOUND_MAIN_MENU},
      {"winter_1.ogg", "winter", SOUND_WINTER},
      {"monkey.wav", "", SOUND_UNLISTED},
      {"victory.wav", "", SOUND_UNLISTED},
      {"victory_1.wav", "victory", SOUND_VICTORY},
      {"exp3_long.wav", "exp3", SOUND_EXPLOSION_3},
      {"sheep_hp_1.wav", "sheep_hp", SOUND_SHEEP_HP},
      {"tiger_jump_1.wav", "tiger_jump", SOUND_TIGER_JUMP},
      {"Bounce_1.wav", "Bounce", SOUND_UNLISTED},  // compared exactly
      {"dragon_jump_1.wav", "dragon_jump", SOUND_UNLISTED},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(SoundNamePart(c.file), c.part) << c.file;
    EXPECT_EQ(SoundIdOf(c.file), c.id) << c.file;
  }
}

TEST(SoundList, ASeparatorEndsASectionAndTheEndOfTheFileEndsTheLast) {
  // The text ends without a separator or even a newline, so the last entry is kept only if the end
  // of input closes its section. BGM has no files but must still be present as a key with an empty
  // list.
  const SoundLists lists = Parse("BGM\n--------------------\nSFX\nrooster_damage_a.wav");
  ASSERT_EQ(lists.count("BGM"), 1u);
  EXPECT_TRUE(lists.at("BGM").empty());
  ASSERT_EQ(lists.count("SFX"), 1u);
  ASSERT_EQ(lists.at("SFX").size(), 1u);
  EXPECT_EQ(lists.at("SFX")[0].file, "rooster_damage_a.wav");
  EXPECT_EQ(lists.at("SFX")[0].id, SOUND_ROOSTER_DAMAGE);
}

TEST(SoundList, ASeparatorWhereACategoryIsExpectedIsSkippedWithTheRestOfItsLine) {
  // The first separator comes before any category, and the fourth line's comes right after one
  // that has already closed BGM. If the words behind them were read as categories, the map would
  // hold more than two keys. The tab between the two music files shows that it separates names as
  // a space does.
  const SoundLists lists = Parse(
      "-------------------- the game's music\n"
      "BGM mainmenu_1.ogg\tcharselect_1.ogg\n"
      "--------------------\n"
      "-------------------- effects below\n"
      "SFX bounce_1.wav\n");
  EXPECT_EQ(lists.size(), 2u);
  EXPECT_EQ(Files(lists.at("BGM")),
            (std::vector<std::string>{"mainmenu_1.ogg", "charselect_1.ogg"}));
  EXPECT_EQ(Files(lists.at("SFX")), (std::vector<std::string>{"bounce_1.wav"}));
}

TEST(SoundList, NamesWithoutAKnownPartAreDroppedAndTheOrderIsKept) {
  // Three of the eight names go: monkey.wav and victory.wav have no underscore, and the part
  // "notes" has no id. The other five must keep their order, because the sound system picks a
  // character's effects by their place in the list.
  const SoundLists lists = Parse(
      "SFX monkey.wav sheep_damage_1.wav victory.wav sheep_jump_1.wav sheep_shoot_1.wav "
      "notes_1.txt sheep_hp_1.wav victory_1.wav");
  const std::vector<SoundListEntry>& sfx = lists.at("SFX");
  EXPECT_EQ(Files(sfx),
            (std::vector<std::string>{"sheep_damage_1.wav", "sheep_jump_1.wav", "sheep_shoot_1.wav",
                                      "sheep_hp_1.wav", "victory_1.wav"}));
  std::vector<std::int32_t> ids;
  for (const SoundListEntry& e : sfx) ids.push_back(e.id);
  EXPECT_EQ(ids, (std::vector<std::int32_t>{SOUND_SHEEP_DAMAGE, SOUND_SHEEP_JUMP, SOUND_SHEEP_SHOOT,
                                            SOUND_SHEEP_HP, SOUND_VICTORY}));
}

TEST(SoundList, OtherCategoriesAreKeptAndARepeatedOneIsReadAfresh) {
  // The second SFX section replaces the first instead of adding to it, so exp1_1.wav is gone at
  // the end. SPARE means nothing to the sound system here, yet its entries are kept under its own
  // key.
  const SoundLists lists = Parse(
      "SPARE bounce_1.wav\n--------------------\n"
      "SFX exp1_1.wav\n--------------------\n"
      "SFX exp2_1.wav exp3_1.wav\n");
  EXPECT_EQ(Files(lists.at("SPARE")), (std::vector<std::string>{"bounce_1.wav"}));
  EXPECT_EQ(Files(lists.at("SFX")), (std::vector<std::string>{"exp2_1.wav", "exp3_1.wav"}));
}

TEST(SoundList, ANameLongerThanTheListAllowsIsSkipped) {
  testing::internal::CaptureStdout();
  // The file name has 7 + 400 + 4 = 411 characters. Skipping it must not lose victory_1.wav behind
  // it. The overlong category makes no key, and its exp1_1.wav must not slip into SFX either.
  const SoundLists lists =
      Parse("SFX bounce_" + std::string(400, 'x') + ".wav victory_1.wav\n--------------------\n" +
            std::string(320, 'C') + " exp1_1.wav\n");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Files(lists.at("SFX")), (std::vector<std::string>{"victory_1.wav"}));
  EXPECT_EQ(lists.size(), 1u);
  EXPECT_NE(out.find("test list: a file name of 411 characters"), std::string::npos) << out;
  EXPECT_NE(out.find("test list: a category name of 320 characters"), std::string::npos) << out;
}

TEST(SoundList, BytesOfAnyKindAreReadWithoutHarm) {
  std::string bytes;
  // A fixed seed gives the same bytes on every run, so a failure can be repeated. The arithmetic
  // is unsigned and wraps at 32 bits by definition.
  std::uint32_t state = 12345u;
  for (int i = 0; i < 20000; ++i) {
    state = state * 1664525u + 1013904223u;
    // The top byte is taken because the low bits of a generator of this kind repeat after short
    // periods.
    bytes.push_back(static_cast<char>(state >> 24));
    // A well-formed section is mixed in at every 97th step, from step 0 on, so the reader meets
    // valid input in whatever state the noise has left it.
    if (i % 97 == 0) bytes += " SFX bounce_1.wav --------------------\n";
  }
  testing::internal::CaptureStdout();
  const SoundLists lists = Parse(bytes);
  testing::internal::GetCapturedStdout();
  // Which categories come out of the noise doesn't matter. The rule is that no entry is ever
  // stored without a known id.
  for (const auto& [category, entries] : lists) {
    for (const SoundListEntry& e : entries) EXPECT_NE(e.id, SOUND_UNLISTED) << e.file;
  }
}

TEST(SoundList, AMissingFileLeavesTheListsAsTheyWere) {
  audio_fixtures::ScratchFolder folder("list");
  SoundLists lists;
  // An entry put in beforehand shows that a failed read neither clears the map nor adds to it.
  lists["BGM"].push_back(SoundListEntry{"bgm_1.ogg", SOUND_BGM});
  EXPECT_FALSE(ReadSoundList(folder.Prefix(), "SOUND", lists));
  EXPECT_EQ(lists.size(), 1u);

  folder.Write("SOUND.txt", "SFX bounce_1.wav\n");
  EXPECT_TRUE(ReadSoundList(folder.Prefix(), "SOUND", lists));
  // A read that succeeds adds its sections to the map: BGM from before stays beside the new SFX.
  EXPECT_EQ(lists.size(), 2u);
  EXPECT_EQ(Files(lists.at("SFX")), (std::vector<std::string>{"bounce_1.wav"}));
}

}  // namespace
