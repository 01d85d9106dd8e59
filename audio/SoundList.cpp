/*
 * Turns a sound list's text into entries per category and gives each file name its id.
 * ReadSoundList loads the file and passes its text through ParseSoundList into a table of its own,
 * then moves each category into the caller's lists. ParseSoundList takes tokens one at a time, the
 * first of a section as the category and the rest as files, and asks SoundIdOf for each file's id.
 * Nothing is kept between calls but the constant name table.
 */
#include "audio/SoundList.h"

#include <iostream>
#include <sstream>
#include <unordered_map>
#include <utility>

#include "engine/FileBytes.h"
#include "engine/Printable.h"
#include "engine/ProblemReport.h"

namespace {

// The longest name the list may hold, as a category or a file.
constexpr std::size_t kLongestName = 319;
// A list of every sound the game has is under a kilobyte.
constexpr std::size_t kLargestList = 1u << 20;

// Built on the first call and shared afterwards. Keys match exactly, case included, and stand
// without the underscore that follows them in a file name.
const std::unordered_map<std::string, std::int32_t>& NameParts() {
  static const std::unordered_map<std::string, std::int32_t> parts = {
      {"bgm", SOUND_BGM},
      {"mainmenu", SOUND_MAIN_MENU},
      {"charselect", SOUND_CHAR_SELECT},
      {"jumping", SOUND_JUMPING},
      {"underwater", SOUND_UNDERWATER},
      {"winter", SOUND_WINTER},
      {"monkey_jump", SOUND_MONKEY_JUMP},
      {"monkey_damage", SOUND_MONKEY_DAMAGE},
      {"monkey_shoot", SOUND_MONKEY_SHOOT},
      {"monkey_hp", SOUND_MONKEY_HP},
      {"rooster_jump", SOUND_ROOSTER_JUMP},
      {"rooster_damage", SOUND_ROOSTER_DAMAGE},
      {"rooster_shoot", SOUND_ROOSTER_SHOOT},
      {"rooster_hp", SOUND_ROOSTER_HP},
      {"tiger_jump", SOUND_TIGER_JUMP},
      {"tiger_damage", SOUND_TIGER_DAMAGE},
      {"tiger_shoot", SOUND_TIGER_SHOOT},
      {"tiger_hp", SOUND_TIGER_HP},
      {"sheep_jump", SOUND_SHEEP_JUMP},
      {"sheep_damage", SOUND_SHEEP_DAMAGE},
      {"sheep_shoot", SOUND_SHEEP_SHOOT},
      {"sheep_hp", SOUND_SHEEP_HP},
      {"select", SOUND_SELECT},
      {"exp1", SOUND_EXPLOSION_1},
      {"exp2", SOUND_EXPLOSION_2},
      {"exp3", SOUND_EXPLOSION_3},
      {"bounce", SOUND_BOUNCE},
      {"victory", SOUND_VICTORY},
  };
  return parts;
}

// Compares characters directly, so a negative char from a non-ASCII byte is fine here, where
// std::isspace would need a cast first.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

/// Walks the text token by token, and line by line where a separator asks for it.
class Tokens {
 public:
  explicit Tokens(std::string text) : text_(std::move(text)) {}

  // Stops on the white space right after the token, so a SkipLine that follows drops the rest of
  // that token's own line. At the end of the text the token keeps its old value.
  bool Next(std::string& token) {
    while (at_ < text_.size() && IsSpace(text_[at_])) ++at_;
    if (at_ >= text_.size()) return false;
    const std::size_t start = at_;
    while (at_ < text_.size() && !IsSpace(text_[at_])) ++at_;
    token.assign(text_, start, at_ - start);
    return true;
  }

  void SkipLine() {
    while (at_ < text_.size() && text_[at_] != '\n') ++at_;
  }

 private:
  std::string text_;
  std::size_t at_ = 0;
};

// Expects a token over kLongestName: the text says so, and the dots after the first 24 characters
// imply more.
void ReportLong(ProblemReport& report, const char* what, const std::string& token) {
  // The report shows the token's bytes escaped.
  report.Line(std::string("a ") + what + " of " + std::to_string(token.size()) +
              " characters (\"" + token.substr(0, 24) + "...\") is longer than " +
              std::to_string(kLongestName) + " and is skipped");
}

}  // namespace

std::string SoundNamePart(const std::string& fileName) {
  const std::size_t underscore = fileName.rfind('_');
  if (underscore == std::string::npos) return std::string();
  return fileName.substr(0, underscore);
}

std::int32_t SoundIdOf(const std::string& fileName) {
  const auto& parts = NameParts();
  // A name without an underscore gives an empty part, which is no key, so "bgm.wav" is unlisted
  // while "bgm_1.wav" is SOUND_BGM.
  const auto it = parts.find(SoundNamePart(fileName));
  return it == parts.end() ? SOUND_UNLISTED : it->second;
}

void ParseSoundList(std::istream& in, const std::string& where, SoundLists& lists) {
  std::string text;
  // A stream that fails half way (a folder read as a file) ends the text where it failed.
  char chunk[4096];
  // The last, short read fails yet still delivers bytes, hence the gcount test: 5000 bytes come as
  // 4096, then 904, then 0, which ends the loop.
  while (in.read(chunk, sizeof chunk) || in.gcount() > 0) {
    text.append(chunk, static_cast<std::size_t>(in.gcount()));
  }
  ProblemReport report(where);
  Tokens tokens(std::move(text));
  std::string header;
  while (tokens.Next(header)) {
    if (header == kSoundListSeparator) {
      // A separator line between sections may carry a remark after the hyphens.
      tokens.SkipLine();
      continue;
    }
    const bool keep = header.size() <= kLongestName;
    if (!keep) ReportLong(report, "category name", header);
    std::vector<SoundListEntry> entries;
    std::string file;
    // Runs even for a category that is skipped; otherwise its first file would be taken for the
    // next category name.
    while (tokens.Next(file) && file != kSoundListSeparator) {
      if (file.size() > kLongestName) {
        if (keep) ReportLong(report, "file name", file);
        continue;
      }
      const std::int32_t id = SoundIdOf(file);
      if (id != SOUND_UNLISTED) entries.push_back(SoundListEntry{file, id});
    }
    // Assigns rather than appends, so when a category appears twice in one text the later section
    // wins.
    if (keep) lists[header] = std::move(entries);
  }
}

bool ReadSoundList(const std::string& folder, const std::string& name, SoundLists& lists) {
  const std::string path = folder + name + ".txt";
  std::string text;
  std::string reason;
  // False is kept for a missing file; an unreadable one is reported here and returns true.
  switch (ReadFileBytes(path, kLargestList, text, reason)) {
    case FileRead::kMissing:
      return false;
    case FileRead::kUnreadable:
      std::cout << Printable(path) << ": " << reason << "; the game plays without sound"
                << std::endl;
      return true;
    case FileRead::kRead:
      break;
  }
  std::istringstream in(text);
  SoundLists read;
  ParseSoundList(in, path, read);
  std::size_t sounds = 0;
  for (auto& [category, entries] : read) {
    // Counted before the move below, which empties the vector.
    sounds += entries.size();
    lists[category] = std::move(entries);
  }
  if (sounds == 0) {
    std::cout << Printable(path) << ": lists no sound file the game knows; the game plays without "
              << "sound" << std::endl;
  }
  return true;
}
