// What the readers of outside files print. A line that quotes a file's bytes (a name, a key, a
// path, a pad mapping line, a sound list token) shows control bytes escaped, so no file can drive
// the terminal; and a file with thousands of bad entries gets a bounded number of lines and a
// summary.
#include <gtest/gtest.h>

#include <SDL.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include <stdlib.h>
#include <unistd.h>

#include "audio/Sound.h"
#include "audio/SoundList.h"
#include "data/JsonSerializer.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/SpawnPositions.h"
#include "engine/ProblemReport.h"
#include "graphics/AnimationFile.h"
#include "graphics/ImageInfoCache.h"
#include "graphics/TextureCache.h"
#include "objects/LevelReader.h"
#include "platform/Gamepad.h"
#include "support/FaultyAssets.h"

namespace {

namespace fs = std::filesystem;

/// A folder of the test's own, removed afterwards.
class Scratch {
 public:
  // The folder name holds nothing but the process id, so two Scratch objects alive at once in one
  // process would share a folder, and the second would wipe the first's files. Clearing before
  // creating drops what an earlier process with the same id may have left.
  Scratch() {
    root = fs::temp_directory_path() / ("critter-lines-" + std::to_string(getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
  }
  ~Scratch() {
    // The error_code overload reports a failed removal here instead of throwing, since an
    // exception leaving a destructor ends the program.
    std::error_code ignored;
    fs::remove_all(root, ignored);
  }
  std::string Write(const std::string& name, const std::string& bytes) {
    const fs::path path = root / name;
    // The unnamed stream closes at the end of this statement, so the bytes are on disk before the
    // path is handed to a reader. Binary mode keeps CR and zero bytes as given.
    std::ofstream(path, std::ios::binary) << bytes;
    return path.string();
  }
  fs::path root;
};

template <class Action>
std::string Printed(Action action) {
  // Google Test allows one stdout capture at a time, so an action must not call Printed itself.
  testing::internal::CaptureStdout();
  action();
  return testing::internal::GetCapturedStdout();
}

/// A control byte as a file holds it, as JSON writes it, and as the line must show it.
struct ControlByte {
  const char* name;
  // A std::string, because a zero byte would end a C string and the sample would come out empty.
  std::string raw;
  const char* json;
  // Just the control byte changes form: ESC followed by [2J is expected as the four characters
  // \x1b and then [2J untouched.
  const char* shown;
};

const ControlByte kControlBytes[] = {
    {"ESC", "\x1b[2J", "\\u001b[2J", "\\x1b[2J"},
    {"BEL", "\x07", "\\u0007", "\\x07"},
    {"CR", "\r", "\\r", "\\x0d"},
    {"zero byte", std::string(1, '\0'), "\\u0000", "\\x00"},
};

/// A reader fed text holding the byte; what it printed.
struct QuotingReader {
  const char* name;
  std::function<std::string(const ControlByte&)> run;
  /// A byte the format reads as something else (white space between names).
  const char* cannotHold = "";
};

// The factory text is pasted into a JSON string as it stands, so callers pass the JSON spelling of
// a control byte; a raw one is not valid inside a JSON string.
std::string LevelWithFactory(const std::string& factory) {
  return R"({"BUFFPATTERNS": 0, "OBJECTS": [{"Type": 1, "Name": "Tile", "Factory": ")" + factory +
         R"(", "Position": [0, 0, 0], "Scale": [1, 1, 1], "Rotation": 0, "COMPONENTS": []}]})";
}

const QuotingReader kQuotingReaders[] = {
    {"level object",
     [](const ControlByte& b) {
       return Printed([&] { ReadLevelText(LevelWithFactory("Tile" + std::string(b.json)), "lvl"); });
     }},
    {"settings value",
     [](const ControlByte& b) {
       Settings settings;
       return Printed([&] {
         ReadSettingsText(std::string(R"({"lastAnimals": [")") + b.json + R"(", null]})", "s.json",
                          settings);
       });
     }},
    {"level name",
     [](const ControlByte& b) {
       JsonSerializer file;
       return Printed([&] { file.Open("NoSuch" + b.raw); });
     }},
    {"pad mapping line",
     [](const ControlByte& b) {
       Scratch scratch;
       const std::string path =
           scratch.Write("pads.txt", "03000000de2800000000000000000000" + b.raw + "Pad\n");
       // SDL counts the starts of a subsystem, so each start here is paired with a quit below.
       // Both stay outside Printed, which leaves their own output out of what is checked.
       SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
       const std::string out = Printed([&] { LoadPadMappings(path.c_str()); });
       SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
       return out;
     }},
    {"sound list token",
     [](const ControlByte& b) {
       SoundLists lists;
       // The stream is built from a std::string, so a zero byte stays inside the token. CR is
       // white space to a stream and would split it, hence the reader's cannotHold entry.
       std::istringstream in("SFX " + b.raw + std::string(400, 'a') + "_1.wav\n");
       return Printed([&] { ParseSoundList(in, "SOUND.txt", lists); });
     },
     "CR"},
    {"sound list file",
     [](const ControlByte& b) {
       Scratch scratch;
       scratch.Write("SOUND.txt", "BGM\n--------------------\nSFX\nbounce_" + b.raw + ".wav\n");
       // The last argument 0 keeps a driver already chosen in the environment. The variable stays
       // set for the rest of the process, and must be set before the Sound is built.
       setenv("SDL_AUDIODRIVER", "dummy", 0);
       // The Sound is built and destroyed within the capture, so lines from both ends of its life
       // are collected. The listed file is never written to the folder.
       return Printed([&] { Sound sound(scratch.root.string() + "/"); });
     },
     "CR"},
    {"animation path",
     [](const ControlByte& b) {
       std::vector<AnimationFrame> frames;
       return Printed([&] { ReadAnimationFile("Source Files/" + b.raw + ".txt", 8, 8, frames); });
     }},
    {"texture path",
     [](const ControlByte& b) {
       ImageInfoCache cache;
       return Printed([&] { cache.Read("Source Files/" + b.raw + ".png"); });
     }},
};

TEST(ReaderLines, AControlByteAFileHoldsIsShownEscaped) {
  for (const QuotingReader& reader : kQuotingReaders) {
    for (const ControlByte& byte : kControlBytes) {
      // Matched by the name text, so cannotHold must spell a kControlBytes name exactly; the
      // default empty string matches none of them.
      if (std::string(reader.cannotHold) == byte.name) continue;
      const std::string out = reader.run(byte);
      EXPECT_NE(out.find(byte.shown), std::string::npos)
          << reader.name << ", " << byte.name << ": the byte is not shown escaped:\n" << out;
      const bool raw = std::any_of(out.begin(), out.end(), [](char c) {
        // Where char is signed, a UTF-8 byte such as 0xC3 is -61 and would pass for a control byte
        // below 0x20. The newline is let through because it ends the lines themselves.
        const auto u = static_cast<unsigned char>(c);
        return (u < 0x20 && c != '\n') || u == 0x7f;
      });
      EXPECT_FALSE(raw) << reader.name << ", " << byte.name << ": a control byte reached the line";
    }
  }
}

/// A reader fed a file of n bad entries; what it printed.
struct CountingReader {
  const char* name;
  std::function<std::string(int)> run;
};

const CountingReader kCountingReaders[] = {
    {"level objects",
     [](int n) {
       std::string objects;
       // The comma goes before every entry but the first: n = 2 gives {"Type": 1},{"Type": 1}.
       for (int i = 0; i < n; ++i) objects += std::string(i ? "," : "") + "{\"Type\": 1}";
       return Printed([&] { ReadLevelText("{\"BUFFPATTERNS\": 0, \"OBJECTS\": [" + objects + "]}", "lvl"); });
     }},
    {"animation lines",
     [](int n) {
       Scratch scratch;
       std::string lines;
       for (int i = 0; i < n; ++i) lines += "frame = nothing here\n";
       const std::string path = scratch.Write("sheet.txt", lines);
       std::vector<AnimationFrame> frames;
       return Printed([&] { ReadAnimationFile(path, 8, 8, frames); });
     }},
    {"pad mapping lines",
     [](int n) {
       Scratch scratch;
       std::string lines;
       for (int i = 0; i < n; ++i) lines += "not a mapping\n";
       const std::string path = scratch.Write("pads.txt", lines);
       SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
       const std::string out = Printed([&] { LoadPadMappings(path.c_str()); });
       SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
       return out;
     }},
    {"sound list tokens",
     [](int n) {
       std::string text = "SFX";
       for (int i = 0; i < n; ++i) text += " " + std::string(320, 'x');
       std::istringstream in(text);
       SoundLists lists;
       return Printed([&] { ParseSoundList(in, "SOUND.txt", lists); });
     }},
    {"spawn entries",
     [](int n) {
       // In a copy of the tree, where a spawn file of the test's own can stand.
       FaultyAssets assets;
       std::string entries;
       for (int i = 0; i < n; ++i) entries += std::string(i ? "," : "") + "{\"Level\": \"x\"}";
       // The relative path is resolved in the working directory, so assets has to be set up before
       // this write and outlive the read. The unnamed stream closes here, before ReadSpawnFile
       // opens the file.
       std::ofstream("Source Files/Assets/Json File/LinesSpawn.json")
           << "{\"OBJECTS\": [" + entries + "]}";
       JsonSerializer file;
       SpawnTable table;
       const std::string out = Printed([&] { ReadSpawnFile(file, "LinesSpawn", table); });
       // The first line is the path every named open prints, not a complaint.
       return out.substr(out.find('\n') + 1);
     }},
    {"listed sound files",
     [](int n) {
       Scratch scratch;
       std::string list = "SFX\n";
       // The number makes each name different, so these are n separate missing files and not one
       // repeated.
       for (int i = 0; i < n; ++i) list += "bounce_" + std::to_string(i) + ".wav\n";
       scratch.Write("SOUND.txt", list);
       setenv("SDL_AUDIODRIVER", "dummy", 0);
       return Printed([&] { Sound sound(scratch.root.string() + "/"); });
     }},
    {"sprites of a missing texture",
     [](int n) {
       // One cache serves all n reads of the same path, so repeats of a single missing image are
       // what gets counted.
       ImageInfoCache cache;
       return Printed([&] {
         for (int i = 0; i < n; ++i) cache.Read("Source Files/NoSuchImage.png");
       });
     }},
};

// Counts newlines, so a last line without one is not counted.
int Lines(const std::string& out) { return static_cast<int>(std::count(out.begin(), out.end(), '\n')); }

TEST(ReaderLines, TenThousandBadEntriesGiveABoundedNumberOfLinesAndASummary) {
  for (const CountingReader& reader : kCountingReaders) {
    const std::string few = reader.run(2);
    EXPECT_EQ(Lines(few), 2) << reader.name << ": each of a few bad entries has its line\n"
                             << few;
    const std::string many = reader.run(10000);
    // At most kLimit entries get a line, and the one extra is the summary.
    EXPECT_LE(Lines(many), ProblemReport::kLimit + 1) << reader.name;
    EXPECT_GE(Lines(many), 3) << reader.name << "\n" << many;
    // Starting the search at size - 2 steps over the final newline: in "a\nb\n" it finds index 1
    // and the result is "b\n". With a single line npos + 1 is 0, and the whole text is taken.
    const std::string last = many.substr(many.rfind('\n', many.size() - 2) + 1);
    EXPECT_TRUE(last.find("more") != std::string::npos && last.find("not listed") != std::string::npos)
        << reader.name << ": the last line is no summary: " << last;
  }
}

TEST(ReaderLines, ABrokenTexturesSpritesReportAfreshOnceTheWorldIsCleared) {
  // Shared by every acquire call below, so the count of reported sprites carries over from one
  // call to the next; the order of the four steps matters.
  ImageInfoCache cache;
  auto acquire = [&](int n) {
    return Lines(Printed([&] {
      for (int i = 0; i < n; ++i) cache.Read("Source Files/NoSuchImage.png");
    }));
  };
  // Ten reads must exceed kReportedSprites for the summary line to appear.
  EXPECT_EQ(acquire(10), kReportedSprites + 1);
  // The limit and its summary are used up, so further reads of the same image stay silent until
  // WorldCleared.
  EXPECT_EQ(acquire(10), 0);
  cache.WorldCleared();
  EXPECT_EQ(acquire(1), 1);
}

}  // namespace
