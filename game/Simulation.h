#pragma once
// Headless matches from the command line:
//   critter-arena --simulate N --level NAME --p1 ANIMAL:LEVEL --p2 ANIMAL:LEVEL --seed S [--jobs J]
// plays N matches between computer players with no window and prints one line per match and a
// summary. Match i (from 0) is played with seed S + i, so any one of them can be played again
// alone; with --jobs the matches are shared among J processes and printed in match order.
#include <cstdint>
#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "game/HeadlessMatch.h"

struct SimulationOptions {
  int matches = 1;
  MatchSetup setup;
  int jobs = 1;
};

/// The options after the program name, or none (with the reason in error) when an option is
/// unknown, missing its value or has a bad one.
std::optional<SimulationOptions> ParseSimulationOptions(const std::vector<std::string>& args,
                                                        std::string& error);

/// How the options are written.
void PrintSimulationUsage(std::ostream& out);

/// Plays every match and writes the lines and the summary to out. Returns the exit code: 0, or
/// 1 when a match could not be played.
int RunSimulation(const SimulationOptions& options, std::ostream& out);

/// The summary line of a set of results.
std::string SummaryLine(const SimulationOptions& options, const std::vector<MatchResult>& results);
/// One match's line.
std::string MatchLine(int index, std::uint32_t seed, const MatchResult& result);
