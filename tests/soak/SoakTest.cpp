// The long run: computer players play match after match by the menus' own route (the character
// screen, the level select, the match-end panel's rematch, next level and main menu) on every
// arena with every animal, first on the null back end and then drawn in a window, and the memory
// the game holds, read at each visit of the main menu, must stop growing once it has seen
// everything once. Each test runs in a process of its own (CTest runs every test alone), so one
// phase's memory is not the other's.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "soak/MemoryUse.h"
#include "soak/SoakDriver.h"
#include "soak/SoakLength.h"
#include "support/GameHarness.h"

namespace {

/// What the memory may grow by after the warm-up.
constexpr double kMostGrowthMb = 2.0;

/// A window smaller than the game's own: drawing is most of a drawn frame's time, and the soak is
/// after what accumulates, which a smaller frame shows as well.
constexpr const char* kSmallWindow =
    R"({"Width": 640, "Height": 360, "Windows Title": "Critter Arena", "Screen Mode": 0,
        "Anti-aliasing": 0})";

/// Hands standard output to a sink that counts its lines by their shape (digits left out): over a
/// long run the game's own notes (where the health cross went, the power-up pattern) would fill
/// the log, while a complaint among them must still be seen.
class CountedOutput {
 public:
  CountedOutput() : saved_(std::cout.rdbuf(sink_.rdbuf())) {}
  ~CountedOutput() { std::cout.rdbuf(saved_); }
  CountedOutput(const CountedOutput&) = delete;
  CountedOutput& operator=(const CountedOutput&) = delete;

  /// Counts what was written since the last call and empties the sink.
  void Take() {
    std::istringstream text(sink_.str());
    sink_.str({});
    std::string line;
    while (std::getline(text, line)) {
      // Each number (sign, digits, decimal point) becomes one '#'.
      std::string shape;
      for (std::size_t i = 0; i < line.size(); ++i) {
        const auto digit = [&](std::size_t at) {
          return at < line.size() && line[at] >= '0' && line[at] <= '9';
        };
        const bool number = digit(i) || ((line[i] == '-' || line[i] == '.') && digit(i + 1));
        if (!number) {
          shape += line[i];
        } else if (shape.empty() || shape.back() != '#') {
          shape += '#';
        }
      }
      // A few dozen shapes are plenty; past that, one more count of the rest.
      if (shapes_.size() < kMostShapes || shapes_.count(shape)) {
        ++shapes_[shape];
      } else {
        ++others_;
      }
    }
  }

  /// Every shape with its count, one line each, after prefix.
  void Print(const char* prefix) {
    Take();
    for (const auto& [shape, count] : shapes_) {
      std::printf("%s: the game wrote %ld x \"%s\"\n", prefix, count, shape.c_str());
    }
    if (others_) std::printf("%s: and %ld lines of other kinds\n", prefix, others_);
  }

 private:
  static constexpr std::size_t kMostShapes = 40;
  std::ostringstream sink_;
  std::streambuf* saved_;
  std::map<std::string, long> shapes_;
  long others_ = 0;
};

struct Phase {
  const char* name;
  Backend backend;
  long frames;
  long warmUp;
  /// Rounds that end at the next hit: a drawn frame costs many headless ones, and the drawn run
  /// is after what each arena, screen and match start leaves behind.
  bool quickRounds;
};

/// A reading of the memory at a frame.
struct Sample {
  long frame = 0;
  MemoryReading memory;
};

/// Up to twenty "frame: figure" pairs, evenly spread, the last always among them.
std::string Track(const std::vector<Sample>& samples) {
  std::string line;
  const std::size_t stride = samples.size() / 20 + 1;
  for (std::size_t i = 0; i < samples.size(); ++i) {
    if (i % stride != 0 && i + 1 != samples.size()) continue;
    char figure[48];
    std::snprintf(figure, sizeof figure, " %ld: %.2f", samples[i].frame,
                  CheckedMegabytes(samples[i].memory));
    line += figure;
  }
  return line;
}

void Soak(const Phase& phase) {
  const SoakLength& length = TheSoakLength();
  GameOptions options = GameHarness::Options(
      phase.backend, phase.backend == Backend::kWindow ? kSmallWindow : nullptr);
  // The drawn run shades every frame (the harness would shade only captured ones).
  options.drawEveryFrame = true;
  GameHarness h{options};
  CountedOutput output;
  SoakDriver driver(h, phase.quickRounds);
  // The memory is compared at the same place each time, the main menu: elsewhere it rises and
  // falls with what the screen holds (one arena has more objects than another, a match in
  // flight more than its countdown). The warm-up ends at the first visit once the warm-up's
  // frames have run and every arena and animal has been loaded and played.
  std::vector<Sample> menus;
  std::size_t warm = 0;
  bool warmed = false;
  double highestResident = 0.0;
  driver.OnMainMenu([&](const SoakDriver& d) {
    menus.push_back({d.frames(), ReadMemory()});
    if (!warmed && d.frames() >= phase.warmUp && d.SeenEverything()) {
      warm = menus.size() - 1;
      warmed = true;
    }
  });
  driver.OnEachFrame([&](const SoakDriver& d) {
    if (warmed && d.frames() % 1000 == 0) {
      highestResident = std::max(highestResident, ReadMemory().residentMb);
    }
    if (d.frames() % 4096 == 0) output.Take();
  });
  try {
    // On past the length, if need be, to a visit of the main menu after the warm-up's.
    driver.PlayFor(phase.frames, [&] { return warmed && menus.size() > warm + 1; });
  } catch (const std::exception& fault) {
    ADD_FAILURE() << phase.name << ": " << fault.what();
  }
  const MemoryReading end = ReadMemory();

  std::printf("%s: %ld frames, %d matches (%d rematches, %d next levels, %d to the main menu, %d "
              "left through the pause menu, %d of them stuck); matches per arena %d %d %d %d, per "
              "animal %d %d %d %d\n",
              phase.name, driver.frames(), driver.matches(), driver.rematches(),
              driver.nextLevels(), driver.mainMenus(), driver.leftByPause() + driver.stuck(),
              driver.stuck(), driver.arenaMatches(0),
              driver.arenaMatches(1), driver.arenaMatches(2), driver.arenaMatches(3),
              driver.animalMatches(0), driver.animalMatches(1), driver.animalMatches(2),
              driver.animalMatches(3));
  output.Print(phase.name);
  std::printf("%s: the %s at each visit of the main menu (frame: MB):%s\n", phase.name,
              CheckedMeasure().c_str(), Track(menus).c_str());
  ASSERT_TRUE(warmed) << "no visit of the main menu after the warm-up";
  ASSERT_GT(menus.size(), warm + 1) << "no visit of the main menu after the warm-up's";
  const MemoryReading& before = menus[warm].memory;
  double growth = 0.0;
  for (std::size_t i = warm + 1; i < menus.size(); ++i) {
    growth = std::max(growth, CheckedMegabytes(menus[i].memory) - CheckedMegabytes(before));
  }
  std::printf("%s: resident size %.1f MB at start-up, %.1f MB at the warm-up's end (frame %ld), "
              "%.1f MB at its highest after it, %.1f MB at the end\n",
              phase.name, menus.front().memory.residentMb, before.residentMb, menus[warm].frame,
              std::max(highestResident, end.residentMb), end.residentMb);
  if (before.liveHeapMb > 0.0) {
    std::printf("%s: live heap %.2f MB at start-up, %.2f MB at the warm-up's end, %.2f MB at the "
                "end\n",
                phase.name, menus.front().memory.liveHeapMb, before.liveHeapMb, end.liveHeapMb);
  }
  std::printf("%s: the %s grew by %.2f MB at most over %zu later visits of the main menu\n",
              phase.name, CheckedMeasure().c_str(), growth, menus.size() - warm - 1);
  std::fflush(stdout);
  EXPECT_LT(growth, kMostGrowthMb) << "the " << CheckedMeasure() << " grew after the warm-up";
  // The resident size hardly ever shrinks, so unlike the live heap it may be held to the limit
  // at every look after the warm-up, not just at the main menu.
  if (!HeapChecked()) {
    EXPECT_LT(std::max(highestResident, end.residentMb) - before.residentMb, kMostGrowthMb)
        << "the resident size rose after the warm-up";
  }

  if (!length.full || phase.backend != Backend::kNull) return;
  // The headless run at its default length or longer has been everywhere.
  for (int i = 0; i < 4; ++i) {
    EXPECT_GT(driver.arenaMatches(i), 0) << "arena " << i + 1;
    EXPECT_GT(driver.animalMatches(i), 0) << "animal " << i;
  }
  EXPECT_GT(driver.rematches(), 0);
  EXPECT_GT(driver.nextLevels(), 0);
  EXPECT_GT(driver.mainMenus(), 0);
  EXPECT_GT(driver.leftByPause(), 0);
}

TEST(Soak, HeadlessMatchesRematchesAndLevelChangesRunWithoutTheMemoryGrowing) {
  const SoakLength& length = TheSoakLength();
  Soak({"headless", Backend::kNull, length.headless, length.headlessWarmUp, false});
}

TEST(Soak, DrawnMatchesRunWithoutTheMemoryGrowing) {
  const SoakLength& length = TheSoakLength();
  Soak({"drawn", Backend::kWindow, length.drawn, length.drawnWarmUp, true});
}

}  // namespace
