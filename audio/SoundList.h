#pragma once
// The sound list: a text file naming, per category ("BGM", "SFX", ...), the sound files to load,
// and the ids the file names give them.
//
// The file is white-space separated tokens. A section is a category name followed by file names
// and ends at a line of twenty hyphens or at the end of the file; a separator where a category
// name is expected is skipped with the rest of its line. A file's id comes from the part of its
// name before the last underscore ("monkey_damage_01.wav" -> "monkey_damage"); names that give no
// known id are dropped.
#include <cstdint>
#include <istream>
#include <map>
#include <string>
#include <vector>

enum SoundId : std::int32_t {
  SOUND_BGM = 0,
  SOUND_MAIN_MENU = 1,
  SOUND_CHAR_SELECT = 2,
  SOUND_JUMPING = 3,
  SOUND_UNDERWATER = 4,
  SOUND_WINTER = 5,
  SOUND_UNLISTED = 6,
  SOUND_MONKEY_JUMP = 7,
  SOUND_MONKEY_DAMAGE = 8,
  SOUND_MONKEY_SHOOT = 9,
  SOUND_MONKEY_HP = 10,
  SOUND_ROOSTER_JUMP = 11,
  SOUND_ROOSTER_DAMAGE = 12,
  SOUND_ROOSTER_SHOOT = 13,
  SOUND_ROOSTER_HP = 14,
  SOUND_TIGER_JUMP = 15,
  SOUND_TIGER_DAMAGE = 16,
  SOUND_TIGER_SHOOT = 17,
  SOUND_TIGER_HP = 18,
  SOUND_SHEEP_JUMP = 19,
  SOUND_SHEEP_DAMAGE = 20,
  SOUND_SHEEP_SHOOT = 21,
  SOUND_SHEEP_HP = 22,
  SOUND_SELECT = 23,
  SOUND_EXPLOSION_1 = 24,
  SOUND_EXPLOSION_2 = 25,
  SOUND_EXPLOSION_3 = 26,
  SOUND_BOUNCE = 27,
  SOUND_VICTORY = 28,
};

struct SoundListEntry {
  std::string file;
  std::int32_t id = SOUND_UNLISTED;
};

/// Category name -> its entries in file order.
using SoundLists = std::map<std::string, std::vector<SoundListEntry>>;

/// The sound lists the sound system read; one table per engine.
struct SoundListState {
  SoundLists soundLists;
};

/// The twenty hyphens that end a section.
inline const char* const kSoundListSeparator = "--------------------";

/// The folder of the sound files and the lists, relative to the game's working directory.
inline const char* const kSoundFolder = "./Source Files/Assets/Sounds/";

/// The part of a file name before its last underscore; empty when it has none.
std::string SoundNamePart(const std::string& fileName);

/// The id a file name gives, SOUND_UNLISTED when its name part is not one the game knows.
std::int32_t SoundIdOf(const std::string& fileName);

/// Reads a list's text into lists: each category read replaces that category's entries. where
/// names the text in the lines about tokens too long to be names.
void ParseSoundList(std::istream& in, const std::string& where, SoundLists& lists);

/// Reads folder + name + ".txt"; false (lists unchanged) when there is no such file. A file that
/// cannot be read (a folder, far too large) or that lists no sound the game knows says so in one
/// line; the lists then gain nothing.
bool ReadSoundList(const std::string& folder, const std::string& name, SoundLists& lists);
