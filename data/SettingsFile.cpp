/*
 * Converts between a Settings record and its JSON text, in both directions. Reading goes from
 * ReadSettingsFile through ReadWhole, which bounds what reaches memory, to ReadSettingsText, which
 * parses the text and hands the document to an EntryReader. That reader overwrites a field only
 * once its value has passed every check, so the record must hold the defaults before it starts.
 * Writing goes through Emit alone, for the text in memory and for the file on disk. Emit and
 * EntryReader share the name tables and spell out the same keys, so a change to one side needs the
 * matching change in the other.
 */
#include "data/SettingsFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>
#include <vector>

#include <rapidjson/document.h>
#include <rapidjson/error/en.h>
#include <rapidjson/prettywriter.h>
#include <rapidjson/stringbuffer.h>

#include "data/InputNames.h"
#include "data/JsonSerializer.h"
#include "data/SaveFile.h"
#include "data/UserFolders.h"

namespace {

// Iterative parsing keeps a deeply nested file from exhausting the stack; encoding validation
// refuses text that is not UTF-8 rather than handing it on.
constexpr unsigned kParseFlags =
    rapidjson::kParseIterativeFlag | rapidjson::kParseValidateEncodingFlag;
/// A settings file is a few kilobytes; anything far bigger is not one, and is not read into memory.
constexpr off_t kLargestFile = 1 << 20;
/// Refused entries named in the one line (in the order of the record); the rest are counted.
constexpr std::size_t kNamedProblems = 3;

// Indexed by PlayerAction, so the order must follow that enum. The words are also keys in the
// file: after renaming one, the entry in an existing file is no longer found and that action falls
// back to its default.
const char* const kActionNames[kPlayerActionCount] = {"left", "right",        "down",
                                                      "jump", "chargedThrow", "spreadThrow"};
const char* const kPlayerNames[2] = {"player1", "player2"};
/// The character screen's order of the animals.
const char* const kAnimalNames[4] = {"Rooster", "Monkey", "Sheep", "Tiger"};
/// Who plays a side: a person, or the computer at easy, normal and hard.
const char* const kControlNames[4] = {"Player", "Easy", "Normal", "Hard"};

// Ignores case for ASCII letters only, whatever the locale. The loop stops at the end of the
// shorter word, and the last comparison then demands that both ended: "Tig" against "Tiger" leaves
// a terminator against 'e' and is false.
bool SameWord(const char* a, const char* b) {
  for (; *a && *b; ++a, ++b) {
    const int x = *a >= 'A' && *a <= 'Z' ? *a - 'A' + 'a' : *a;
    const int y = *b >= 'A' && *b <= 'Z' ? *b - 'A' + 'a' : *b;
    if (x != y) return false;
  }
  return *a == *b;
}

/// A value as a line can show it: short, and every odd byte escaped.
std::string Describe(const rapidjson::Value& value) {
  if (value.IsNull()) return "null";
  if (value.IsBool()) return value.GetBool() ? "true" : "false";
  if (value.IsString()) {
    const std::string text(value.GetString(), value.GetStringLength());
    constexpr std::size_t kShown = 24;
    return "\"" + JsonSerializer::Printable(text.substr(0, kShown)) +
           (text.size() > kShown ? "...\"" : "\"");
  }
  // The integer tests come before IsNumber, which is true for integers as well; %g would shorten a
  // large one, printing 12345678 as 1.23457e+07.
  if (value.IsInt64()) return std::to_string(value.GetInt64());
  if (value.IsUint64()) return std::to_string(value.GetUint64());
  if (value.IsNumber()) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", value.GetDouble());
    return text;
  }
  return value.IsArray() ? "an array" : "an object";
}

/// Reads the entries of one parsed file into a record, noting every entry it refuses.
class EntryReader {
 public:
  // Keeps a reference, so the record must outlive the reader.
  explicit EntryReader(Settings& out_) : out(out_) {}

  // The order of these calls is the order of the problems, and so decides which of them get named
  // when there are more than the line has room for.
  void ReadRoot(const rapidjson::Value& root, SettingsRead& result) {
    Bool(root, "sound", out.soundOn);
    result.fullScreenGiven = Bool(root, "fullScreen", out.fullScreen);
    IntFrom(root, "musicVolume", out.musicVolume, 0, kMaxVolume);
    IntFrom(root, "effectsVolume", out.effectsVolume, 0, kMaxVolume);
    Rounds(root);
    Controls(root);
    LastChoices(root);
  }

  // One text per refused entry; the caller reads it after ReadRoot, and its size becomes
  // SettingsRead::refused.
  std::vector<std::string> problems;

 private:
  // FindMember may only be asked of an object, so callers pass the root or something that Object
  // has returned. When a key appears twice, the linear search stops at the first one.
  const rapidjson::Value* Find(const rapidjson::Value& object, const char* key) {
    auto it = object.FindMember(key);
    return it == object.MemberEnd() ? nullptr : &it->value;
  }

  void Refuse(const std::string& key, const rapidjson::Value& value, const std::string& wanted) {
    problems.push_back("\"" + key + "\" is " + Describe(value) + ", not " + wanted);
  }

  /// Finds an object member; a member that is there but no object is refused.
  const rapidjson::Value* Object(const rapidjson::Value& object, const char* key,
                                 const std::string& name) {
    // An absent member and a refused one both give null, so callers simply skip that part; only
    // the refused one leaves a problem behind.
    const rapidjson::Value* value = Find(object, key);
    if (!value) return nullptr;
    if (value->IsObject()) return value;
    Refuse(name, *value, "an object");
    return nullptr;
  }

  // True only when the field was set from the file. Absent and refused both give false, which is
  // how ReadRoot knows whether the file really chose the screen mode.
  bool Bool(const rapidjson::Value& object, const char* key, bool& field) {
    const rapidjson::Value* value = Find(object, key);
    if (!value) return false;
    if (!value->IsBool()) {
      Refuse(key, *value, "true or false");
      return false;
    }
    field = value->GetBool();
    return true;
  }

  void IntFrom(const rapidjson::Value& object, const char* key, int& field, int low, int high) {
    const rapidjson::Value* value = Find(object, key);
    if (!value) return;
    // IsInt has to come first, because GetInt is valid only on a value that fits an int. It is
    // false for 5.0 and for 3000000000, so both are refused. Nothing is clamped: a volume of -3
    // leaves the default 10, not 0.
    if (!value->IsInt() || value->GetInt() < low || value->GetInt() > high) {
      Refuse(key, *value,
             "a whole number from " + std::to_string(low) + " to " + std::to_string(high));
      return;
    }
    field = value->GetInt();
  }

  void Rounds(const rapidjson::Value& root) {
    const rapidjson::Value* value = Find(root, "roundsToWin");
    if (!value) return;
    if (value->IsInt()) {
      // Only a listed choice returns from inside the loop. A 2 matches none of 1, 3 and 5 and
      // falls through to the refusal, as does a value that is no integer. The wording there is
      // fixed text and must be kept in step with kRoundChoices.
      for (int choice : kRoundChoices) {
        if (value->GetInt() == choice) {
          out.roundsToWin = choice;
          return;
        }
      }
    }
    Refuse("roundsToWin", *value, "1, 3 or 5");
  }

  void Controls(const rapidjson::Value& root) {
    const rapidjson::Value* controls = Object(root, "controls", "controls");
    if (!controls) return;
    // Each level may be missing or wrong without harming its neighbours. If "player1" is a number,
    // that is one problem for the whole player, and player 2 is still read. The names grow with
    // the depth, so a refusal points at, say, "controls.player1.jump.key".
    for (int player = 0; player < 2; ++player) {
      const std::string playerName = std::string("controls.") + kPlayerNames[player];
      const rapidjson::Value* actions = Object(*controls, kPlayerNames[player], playerName);
      if (!actions) continue;
      PlayerBindings& bindings = out.bindings[player];
      for (int action = 0; action < kPlayerActionCount; ++action) {
        const std::string actionName = playerName + "." + kActionNames[action];
        const rapidjson::Value* binding = Object(*actions, kActionNames[action], actionName);
        if (!binding) continue;
        Key(*binding, actionName + ".key", bindings.keys[action]);
        Pad(*binding, actionName + ".pad", bindings.pad[action]);
      }
    }
  }

  void Key(const rapidjson::Value& binding, const std::string& name, std::uint8_t& field) {
    const rapidjson::Value* value = Find(binding, "key");
    if (!value) return;
    std::uint8_t vk = 0;
    bool known = false;
    // The string is built with its stated length, since JSON text may hold a zero character and a
    // plain C string would end there.
    if (value->IsString()) {
      known = KeyFromName(std::string(value->GetString(), value->GetStringLength()), vk);
    } else if (value->IsInt() && value->GetInt() >= 0 && value->GetInt() <= 255) {
      // A code, as a hand might write it: only one that names a key.
      vk = static_cast<std::uint8_t>(value->GetInt());
      // The range test above makes the cast to one byte exact. A code without a name is refused,
      // and Emit would have no name to write for it either.
      known = KeyName(vk) != nullptr;
    }
    if (!known) {
      Refuse(name, *value, "a key name");
      return;
    }
    field = vk;
  }

  void Pad(const rapidjson::Value& binding, const std::string& name, std::int32_t& field) {
    const rapidjson::Value* value = Find(binding, "pad");
    if (!value) return;
    // Looked up into a local, so a failed lookup cannot disturb the default in field. Unlike a
    // key, a pad input is accepted by name only, never as a number.
    std::int32_t input = kPadUnbound;
    if (!value->IsString() ||
        !PadInputFromName(std::string(value->GetString(), value->GetStringLength()), input)) {
      Refuse(name, *value, "a pad button name");
      return;
    }
    field = input;
  }

  /// One of names (either case), or null when allowed; index gets its place, null gives -1.
  bool NameOf(const rapidjson::Value& value, const char* const* names, int count, bool nullable,
              int& index) {
    // -1 is the record's own mark for no choice yet, and Emit writes it as null, so the two sides
    // agree.
    if (nullable && value.IsNull()) {
      index = -1;
      return true;
    }
    if (!value.IsString() || std::strlen(value.GetString()) != value.GetStringLength()) {
      return false;
    }
    for (int i = 0; i < count; ++i) {
      if (SameWord(value.GetString(), names[i])) {
        index = i;
        return true;
      }
    }
    return false;
  }

  void Pair(const rapidjson::Value& root, const char* key, const char* const* names, int count,
            bool nullable, const std::string& wanted, int (&field)[2]) {
    const rapidjson::Value* value = Find(root, key);
    if (!value) return;
    // Without exactly two elements there is no telling which side is meant, so the whole entry is
    // refused and both defaults stay.
    if (!value->IsArray() || value->Size() != 2) {
      Refuse(key, *value, "an array of two");
      return;
    }
    for (rapidjson::SizeType side = 0; side < 2; ++side) {
      int index = 0;
      // The sides are judged separately: ["Tiger", 5] sets the first to 3 and refuses only
      // "lastAnimals[1]", which keeps its -1.
      if (NameOf((*value)[side], names, count, nullable, index)) {
        field[side] = index;
      } else {
        Refuse(std::string(key) + "[" + std::to_string(side) + "]", (*value)[side], wanted);
      }
    }
  }

  void LastChoices(const rapidjson::Value& root) {
    Pair(root, "lastAnimals", kAnimalNames, 4, true, "Rooster, Monkey, Sheep, Tiger or null",
         out.lastAnimals);
    Pair(root, "lastControls", kControlNames, 4, false, "Player, Easy, Normal or Hard",
         out.lastControls);
    IntFrom(root, "lastLevel", out.lastLevel, 0, 4);
  }

  Settings& out;
};

// A template so that one body serves both the string writer of SettingsText and the serializer's
// file writer. A new setting needs a line here and a matching read in EntryReader.
template <class Writer>
void Emit(Writer& w, const Settings& settings) {
  w.StartObject();
  w.Key("sound");
  w.Bool(settings.soundOn);
  w.Key("fullScreen");
  w.Bool(settings.fullScreen);
  w.Key("musicVolume");
  w.Int(settings.musicVolume);
  w.Key("effectsVolume");
  w.Int(settings.effectsVolume);
  w.Key("roundsToWin");
  w.Int(settings.roundsToWin);
  w.Key("controls");
  w.StartObject();
  for (int player = 0; player < 2; ++player) {
    w.Key(kPlayerNames[player]);
    w.StartObject();
    const PlayerBindings& bindings = settings.bindings[player];
    for (int action = 0; action < kPlayerActionCount; ++action) {
      w.Key(kActionNames[action]);
      w.StartObject();
      // A value without a name (none should exist) is left out: the reader then keeps the
      // default rather than refusing the file's entry.
      if (const char* key = KeyName(bindings.keys[action])) {
        w.Key("key");
        w.String(key);
      }
      if (const char* pad = PadInputName(bindings.pad[action])) {
        w.Key("pad");
        w.String(pad);
      }
      w.EndObject();
    }
    w.EndObject();
  }
  w.EndObject();
  w.Key("lastAnimals");
  w.StartArray();
  for (int animal : settings.lastAnimals) {
    // Anything outside the table becomes null and is read back as -1; the test also guards the
    // array index.
    if (animal >= 0 && animal < 4) {
      w.String(kAnimalNames[animal]);
    } else {
      w.Null();
    }
  }
  w.EndArray();
  w.Key("lastControls");
  w.StartArray();
  for (int control : settings.lastControls) {
    // There is no null for this entry, so an unknown value is written as "Player", the default.
    w.String(kControlNames[control >= 0 && control < 4 ? control : 0]);
  }
  w.EndArray();
  w.Key("lastLevel");
  w.Int(settings.lastLevel >= 0 && settings.lastLevel <= 4 ? settings.lastLevel : 0);
  w.EndObject();
}

/// The file's bytes; false with the reason when it cannot be read (missing: reason stays empty).
bool ReadWhole(const std::string& path, std::string& text, std::string& reason) {
  // Not blocking: a pipe at the path must not keep the game waiting for a writer.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    // A missing file is the one failure that leaves reason empty; ReadSettingsFile relies on that
    // to stay silent about it.
    if (errno != ENOENT) reason = std::string("cannot be opened (") + std::strerror(errno) + ")";
    return false;
  }
  // Asks about the open descriptor rather than the path, so the answer concerns the very file that
  // is read below.
  struct stat seen {};
  bool ok = fstat(fd, &seen) == 0;
  if (!ok) {
    reason = std::string("cannot be read (") + std::strerror(errno) + ")";
  } else if (S_ISDIR(seen.st_mode)) {
    reason = "is a folder, not a file";
    ok = false;
  } else if (!S_ISREG(seen.st_mode)) {
    reason = "is not a regular file";
    ok = false;
  } else if (seen.st_size > kLargestFile) {
    reason = "is " + std::to_string(static_cast<long long>(seen.st_size)) +
             " bytes, too large to be settings";
    ok = false;
  }
  char buffer[8192];
  // One read may return less than was asked for, so the loop runs until a read gives 0. An
  // interrupted read is simply tried again.
  while (ok) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      reason = std::string("cannot be read (") + std::strerror(errno) + ")";
      ok = false;
    } else if (got == 0) {
      // Tested before appending, so text never grows past 1048576 bytes; a file of exactly that
      // size is still accepted.
      break;
    } else if (text.size() + static_cast<std::size_t>(got) > static_cast<std::size_t>(kLargestFile)) {
      // It grew while being read (a pipe or a device, say).
      reason = "is too large to be settings";
      ok = false;
    } else {
      text.append(buffer, static_cast<std::size_t>(got));
    }
  }
  close(fd);
  return ok;
}

}  // namespace

std::string SettingsFilePath() { return UserConfigFolder() + "/settings.json"; }

SettingsRead ReadSettingsFile(const std::string& path, Settings& settings) {
  std::string text;
  std::string reason;
  // What a save killed half way left beside the file goes, as with every file the game saves.
  RemoveStaleSaveFiles(path);
  if (!ReadWhole(path, text, reason)) {
    settings = Settings{};
    SettingsRead result;
    if (!reason.empty()) {
      // The file is there but unreadable, so found is true while parsed stays false. For a missing
      // file both stay false.
      result.found = true;
      std::cout << JsonSerializer::Printable(path) << ": " << reason
                << "; using the default settings" << std::endl;
    }
    return result;
  }
  return ReadSettingsText(text, path, settings);
}

SettingsRead ReadSettingsText(const std::string& text, const std::string& where,
                              Settings& settings) {
  // Reset before parsing, so the early returns below leave pure defaults and nothing from an
  // earlier read survives.
  settings = Settings{};
  SettingsRead result;
  result.found = true;
  const std::string shown = JsonSerializer::Printable(where);
  rapidjson::Document document;
  document.Parse<kParseFlags>(text.data(), text.size());
  if (document.HasParseError()) {
    std::string error = rapidjson::GetParseError_En(document.GetParseError());
    // The parser's messages end in a full stop, which would look odd inside the brackets.
    if (!error.empty() && error.back() == '.') error.pop_back();
    std::cout << shown << ": is not JSON (" << error << " at byte " << document.GetErrorOffset()
              << "); using the default settings" << std::endl;
    return result;
  }
  if (!document.IsObject()) {
    std::cout << shown << ": holds " << Describe(document)
              << ", not an object of settings; using the default settings" << std::endl;
    return result;
  }
  // Set before the entries are read: an empty object counts as parsed, refuses nothing and prints
  // nothing.
  result.parsed = true;
  EntryReader reader(settings);
  reader.ReadRoot(document, result);
  result.refused = static_cast<int>(reader.problems.size());
  if (!reader.problems.empty()) {
    std::cout << shown << ": ";
    // With five refusals the line names three, then adds "; and 2 more" and the plural ending.
    for (std::size_t i = 0; i < reader.problems.size() && i < kNamedProblems; ++i) {
      std::cout << (i ? "; " : "") << reader.problems[i];
    }
    if (reader.problems.size() > kNamedProblems) {
      std::cout << "; and " << reader.problems.size() - kNamedProblems << " more";
    }
    std::cout << (reader.problems.size() == 1 ? "; that setting keeps its default"
                                              : "; those settings keep their defaults")
              << std::endl;
  }
  return result;
}

std::string SettingsText(const Settings& settings) {
  rapidjson::StringBuffer buffer;
  rapidjson::PrettyWriter<rapidjson::StringBuffer> writer(buffer);
  writer.SetIndent(' ', 4);
  Emit(writer, settings);
  return std::string(buffer.GetString(), buffer.GetSize());
}

bool WriteSettingsFile(const std::string& path, const Settings& settings) {
  const std::string::size_type slash = path.rfind('/');
  // A bare file name has no folder to make, and for "/settings.json" the folder is the root, which
  // already exists; both skip EnsureFolder.
  if (slash != std::string::npos && slash > 0 && !EnsureFolder(path.substr(0, slash))) {
    return false;
  }
  JsonSerializer file;
  if (!file.OpenPathForWrite(path, "settings") || !file.BeginWrite()) return false;
  Emit(*file.writer, settings);
  // Emit reports nothing itself, so success is asked for once, after Close has finished the file.
  file.Close();
  return file.LastWriteSucceeded();
}
