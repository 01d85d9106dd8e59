// Headless matches from the command line: the options, the usage on a bad one, the lines, the
// shared-out matches in match order, no display needed, and Hard against Easy over a hundred
// matches.
#include "game/Simulation.h"

#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdio>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "game/HeadlessMatch.h"
#include "graphics/ImageInfoCache.h"

namespace {

// The address sanitizer's build plays matches some fifteen times slower: there the hundred
// matches shrink to three an arena, enough to run every arena's match code under the checks,
// and the win rate is held to the same seventy in a hundred.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSanitized = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif
#else
constexpr bool kSanitized = false;
#endif
constexpr int kMatchesPerArena = kSanitized ? 3 : 25;

struct GameRun {
  int exitCode = -1;
  std::string output;
};

/// Runs the built game from the repository root with the given arguments (and environment
/// prefix), collecting standard output (and standard error with errors).
GameRun RunGame(const std::string& args, const std::string& env = "", bool errors = false) {
  const std::string command =
      env + " '" + std::string(CRITTER_GAME_BINARY) + "' " + args + (errors ? " 2>&1" : " 2>/dev/null");
  GameRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, pipe)) run.output += buffer;
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1000;
  return run;
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

TEST(Simulation, ReadsEveryOption) {
  std::string error;
  const auto options = ParseSimulationOptions(
      {"--simulate", "12", "--level", "winterlevel", "--p1", "tiger:hard", "--p2", "Sheep:Easy",
       "--seed", "4294967295", "--jobs", "3"},
      error);
  ASSERT_TRUE(options) << error;
  EXPECT_EQ(options->matches, 12);
  EXPECT_EQ(options->setup.arena, "Winterlevel");
  EXPECT_EQ(options->setup.players[0].animal, "Tiger");
  EXPECT_EQ(options->setup.players[0].level, CpuLevel::kHard);
  EXPECT_EQ(options->setup.players[1].animal, "Sheep");
  EXPECT_EQ(options->setup.players[1].level, CpuLevel::kEasy);
  EXPECT_EQ(options->setup.seed, 4294967295u);
  EXPECT_EQ(options->jobs, 3);
}

TEST(Simulation, ABadOptionOrValuePrintsTheUsageAndExitsWithTwo) {
  const char* const cases[] = {
      "--simulate",                       // no value
      "--simulate 0",                     // not a match
      "--simulate ten",                   // not a number
      "--simulate 2 --level Moon",        // no such arena
      "--simulate 2 --p1 Dragon:Hard",    // no such animal
      "--simulate 2 --p2 Sheep:Expert",   // no such level
      "--simulate 2 --seed -1",           // out of range
      "--simulate 2 --jobs 0",            // no process
      "--simulate 2 --fast",              // no such option
      "--level NewLevel1",                // nothing to simulate
  };
  for (const char* args : cases) {
    const GameRun run = RunGame(args, "", true);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_NE(run.output.find("usage: critter-arena --simulate N"), std::string::npos)
        << args << ":\n" << run.output;
  }
}

TEST(Simulation, PlaysWithoutADisplayAndPrintsALinePerMatchAndASummary) {
  const GameRun run = RunGame("--simulate 3 --level JumpingLevel --p1 Monkey:Normal --p2 Sheep:Hard --seed 5",
                              "env -u DISPLAY -u WAYLAND_DISPLAY");
  ASSERT_EQ(run.exitCode, 0) << run.output;
  const std::vector<std::string> lines = Lines(run.output);
  ASSERT_EQ(lines.size(), 4u) << run.output;
  const std::regex match(
      R"(match [1-3] seed [5-7]: (winner P1|winner P2|draw) frames \d+ \(\d+\.\d s\) hits P1 \d+ P2 \d+)");
  for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::regex_match(lines[i], match)) << lines[i];
  EXPECT_EQ(lines[3].rfind("summary: 3 matches on JumpingLevel, P1 Monkey:Normal against P2 Sheep:Hard", 0), 0u)
      << lines[3];
}

TEST(Simulation, SharedAmongProcessesTheMatchesComeOutTheSameAndInOrder) {
  const std::string args = "--simulate 5 --level Underwaterlevel --p1 Rooster:Easy --p2 Tiger:Normal --seed 40";
  const GameRun alone = RunGame(args);
  const GameRun shared = RunGame(args + " --jobs 3");
  ASSERT_EQ(alone.exitCode, 0) << alone.output;
  ASSERT_EQ(shared.exitCode, 0) << shared.output;
  EXPECT_EQ(shared.output, alone.output);
}

TEST(Simulation, HardWinsAtLeastSeventyOfAHundredMatchesAgainstEasy) {
  int wins = 0;
  int played = 0;
  const std::regex summary(R"(summary: (\d+) matches .*: P1 wins (\d+),)");
  for (const char* arena : kArenaNames) {
    const GameRun run = RunGame("--simulate " + std::to_string(kMatchesPerArena) + " --level " +
                                arena + " --p1 Sheep:Hard --p2 Monkey:Easy --seed 300 --jobs 3");
    ASSERT_EQ(run.exitCode, 0) << arena;
    std::smatch found;
    const std::string last = Lines(run.output).back();
    ASSERT_TRUE(std::regex_search(last, found, summary)) << last;
    played += std::stoi(found[1]);
    wins += std::stoi(found[2]);
  }
  EXPECT_EQ(played, 4 * kMatchesPerArena);
  EXPECT_GE(wins * 100, 70 * played) << wins << " of " << played;
}

// Matches one after another read the image files once: decoding them was most of a headless
// match's time. The kept sizes must not change the match.
TEST(HeadlessMatch, MatchesOfOneRunReadTheImagesOnceAndPlayAsWithout) {
  MatchSetup setup;
  setup.arena = "JumpingLevel";
  setup.frameCap = 600;
  ImageInfoCache images;
  const MatchResult first = PlayHeadlessMatch(setup, nullptr, nullptr, &images);
  const int decoded = images.FilesDecoded();
  EXPECT_GT(decoded, 10);
  const MatchResult kept = PlayHeadlessMatch(setup, nullptr, nullptr, &images);
  EXPECT_EQ(images.FilesDecoded(), decoded);
  const MatchResult fresh = PlayHeadlessMatch(setup);
  for (const MatchResult& result : {kept, fresh}) {
    EXPECT_TRUE(result.played);
    EXPECT_EQ(result.frames, first.frames);
    EXPECT_EQ(result.winner, first.winner);
    EXPECT_EQ(result.hits[0], first.hits[0]);
    EXPECT_EQ(result.hits[1], first.hits[1]);
  }
}

}  // namespace
