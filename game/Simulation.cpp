/*
 * Turns command-line arguments into simulation options, plays the matches and formats their
 * results. RunSimulation plays them one after another in this process, or has PlayInWorkers fork
 * processes that each take a fixed share. Workers send fixed-size records through a pipe of their
 * own, and the parent files them by match index, so the printed order does not depend on which
 * worker finishes first. A match's seed depends only on its index, so the split does not change
 * which seeds are played.
 */
#include "game/Simulation.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <iomanip>
#include <ostream>
#include <sstream>

#include "graphics/ImageInfoCache.h"

namespace {
constexpr int kMostJobs = 256;

// Accepts only text that is a decimal number to its last character, so "12x" is refused. errno is
// cleared first because strtoll sets it on overflow but does not reset it on success. value is
// written only on success.
bool ParseInt(const std::string& text, long long low, long long high, long long& value) {
  if (text.empty()) return false;
  char* end = nullptr;
  errno = 0;
  const long long parsed = std::strtoll(text.c_str(), &end, 10);
  if (errno != 0 || *end != '\0' || parsed < low || parsed > high) return false;
  value = parsed;
  return true;
}

// "tiger:hard" gives Tiger at the hard level; without a colon substr takes the whole text and the
// level stays normal. A bad level is found after the animal has been stored, so on false the
// contender may be half changed; the caller then drops all its options.
bool ParseContender(const std::string& text, Contender& contender) {
  const std::size_t colon = text.find(':');
  const std::string animal = AnimalNamed(text.substr(0, colon));
  if (animal.empty()) return false;
  contender.animal = animal;
  contender.level = CpuLevel::kNormal;
  if (colon == std::string::npos) return true;
  const std::optional<CpuLevel> level = CpuLevelNamed(text.substr(colon + 1));
  if (!level) return false;
  contender.level = *level;
  return true;
}

/// One record per match through the pipe from a worker to the parent.
struct Record {
  // Sent as raw bytes, which works because both ends are forks of one program and share the
  // layout. A new result field reaches the parent only if it is added here, where the worker fills
  // the record and where the parent unpacks it.
  std::int32_t index;
  std::int32_t played;
  std::int32_t winner;
  std::int32_t frames;
  std::int32_t hits[2];
};

// write may take only part of the data, so the loop goes on from where it stopped; a call
// interrupted by a signal is repeated.
bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

// Returns fewer bytes than asked at end of file or on an error, which is how the caller tells a
// complete record from the end of a worker's output.
std::size_t ReadAll(int fd, void* data, std::size_t size) {
  char* p = static_cast<char*>(data);
  std::size_t got = 0;
  while (got < size) {
    const ssize_t n = read(fd, p + got, size - got);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    got += static_cast<std::size_t>(n);
  }
  return got;
}

/// images: what the earlier matches of this process read of the image files, so only the first
/// match decodes them.
MatchResult PlayNumber(const SimulationOptions& options, int index, ImageInfoCache& images) {
  MatchSetup setup = options.setup;
  // Unsigned addition wraps: seed 4294967295 with index 1 plays seed 0.
  setup.seed = options.setup.seed + static_cast<std::uint32_t>(index);
  return PlayHeadlessMatch(setup, nullptr, nullptr, &images);
}

/// Plays the matches in worker processes; results in match order. False when a worker failed.
bool PlayInWorkers(const SimulationOptions& options, std::vector<MatchResult>& results) {
  // Never more workers than matches. With 10 matches and 3 jobs, worker 0 plays 0, 3, 6 and 9,
  // worker 1 plays 1, 4 and 7, and worker 2 plays 2, 5 and 8.
  const int jobs = std::min(options.jobs, options.matches);
  std::vector<int> pipes;
  std::vector<pid_t> workers;
  bool ok = true;
  for (int job = 0; job < jobs; ++job) {
    int fds[2];
    if (pipe(fds) != 0) {
      // A failed pipe or fork only stops the starting of workers; those already running are still
      // read and waited for below.
      ok = false;
      break;
    }
    // Buffered stdio text would be copied into the child by fork and could be written twice.
    std::fflush(nullptr);
    const pid_t pid = fork();
    if (pid < 0) {
      close(fds[0]);
      close(fds[1]);
      ok = false;
      break;
    }
    if (pid == 0) {
      close(fds[0]);
      // The child inherits the read ends of the earlier workers' pipes, which belong to the parent
      // alone.
      for (int other : pipes) close(other);
      ImageInfoCache images;
      for (int index = job; index < options.matches; index += jobs) {
        const MatchResult result = PlayNumber(options, index, images);
        Record record{index, result.played ? 1 : 0, result.winner, result.frames,
                      {result.hits[0], result.hits[1]}};
        if (!WriteAll(fds[1], &record, sizeof record)) _exit(1);
      }
      close(fds[1]);
      // _exit leaves out the exit handlers and static destructors the child copied from the
      // parent.
      _exit(0);
    }
    // Without this the parent would hold the write end open itself, and reading the pipe would
    // never reach end of file.
    close(fds[1]);
    pipes.push_back(fds[0]);
    workers.push_back(pid);
  }
  std::vector<bool> seen(static_cast<std::size_t>(options.matches), false);
  // Pipes are emptied before any waitpid: a worker blocked on a full pipe cannot exit, so waiting
  // first could hang. Later workers may block until their pipe's turn comes.
  for (int fd : pipes) {
    Record record{};
    while (ReadAll(fd, &record, sizeof record) == sizeof record) {
      if (record.index < 0 || record.index >= options.matches) continue;
      MatchResult& result = results[static_cast<std::size_t>(record.index)];
      result.played = record.played != 0;
      result.winner = record.winner;
      result.frames = record.frames;
      result.hits[0] = record.hits[0];
      result.hits[1] = record.hits[1];
      seen[static_cast<std::size_t>(record.index)] = true;
    }
    close(fd);
  }
  for (pid_t pid : workers) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) ok = false;
  }
  // Clean exits are not enough; every match index must also have delivered a record.
  return ok && std::all_of(seen.begin(), seen.end(), [](bool s) { return s; });
}

double Seconds(int frames) { return frames / 60.0; }
}  // namespace

std::optional<SimulationOptions> ParseSimulationOptions(const std::vector<std::string>& args,
                                                        std::string& error) {
  SimulationOptions options;
  bool simulate = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& option = args[i];
    // The name is checked before the value, so an unknown last option is reported as unknown and
    // not as lacking a value.
    if (option != "--simulate" && option != "--level" && option != "--p1" && option != "--p2" &&
        option != "--seed" && option != "--jobs") {
      error = "unknown option \"" + option + "\"";
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = option + " needs a value";
      return std::nullopt;
    }
    // Steps past the value, so the loop always resumes at an option name. A repeated option
    // overwrites the earlier one.
    const std::string& value = args[++i];
    long long number = 0;
    if (option == "--simulate") {
      if (!ParseInt(value, 1, 1000000, number)) {
        error = "--simulate takes a number of matches from 1, not \"" + value + "\"";
        return std::nullopt;
      }
      options.matches = static_cast<int>(number);
      simulate = true;
    } else if (option == "--level") {
      if (ArenaNumber(value) < 0) {
        error = "no arena \"" + value + "\"";
        return std::nullopt;
      }
      // Stores the table's spelling, so the summary shows "NewLevel1" even when "newlevel1" was
      // typed.
      options.setup.arena = kArenaNames[ArenaNumber(value)];
    } else if (option == "--p1" || option == "--p2") {
      if (!ParseContender(value, options.setup.players[option == "--p1" ? 0 : 1])) {
        error = option + " takes ANIMAL:LEVEL, not \"" + value + "\"";
        return std::nullopt;
      }
    } else if (option == "--seed") {
      if (!ParseInt(value, 0, 4294967295LL, number)) {
        error = "--seed takes a number from 0 to 4294967295, not \"" + value + "\"";
        return std::nullopt;
      }
      options.setup.seed = static_cast<std::uint32_t>(number);
    } else {
      if (!ParseInt(value, 1, kMostJobs, number)) {
        error = "--jobs takes a number from 1 to " + std::to_string(kMostJobs) + ", not \"" +
                value + "\"";
        return std::nullopt;
      }
      options.jobs = static_cast<int>(number);
    }
  }
  // matches has a default of 1, so a separate flag is needed to tell that the option was given.
  if (!simulate) {
    error = "--simulate N is missing";
    return std::nullopt;
  }
  return options;
}

void PrintSimulationUsage(std::ostream& out) {
  // The defaults are written out by hand here and must follow those in MatchSetup, Contender and
  // SimulationOptions.
  out << "usage: critter-arena --simulate N [--level ARENA] [--p1 ANIMAL:LEVEL] "
         "[--p2 ANIMAL:LEVEL] [--seed S] [--jobs J]\n"
         "  plays N matches between computer players without a window\n"
         "  ARENA   NewLevel1 (default), JumpingLevel, Underwaterlevel or Winterlevel\n"
         "  ANIMAL  Rooster, Monkey, Sheep or Tiger; LEVEL Easy, Normal or Hard\n"
         "          (defaults Rooster:Normal and Tiger:Normal)\n"
         "  S       the first match's seed (default 1); match i plays with S + i\n"
         "  J       processes to share the matches among (default 1)\n";
}

std::string MatchLine(int index, std::uint32_t seed, const MatchResult& result) {
  std::ostringstream line;
  // Matches are counted from 1 in print but from 0 in seeds: index 0 prints as match 1 with the
  // first seed.
  line << "match " << index + 1 << " seed " << seed << ": ";
  if (!result.played) {
    line << "not played";
    return line.str();
  }
  line << (result.winner == 1 ? "winner P1" : result.winner == 2 ? "winner P2" : "draw")
       << " frames " << result.frames << " (" << std::fixed << std::setprecision(1)
       << Seconds(result.frames) << " s) hits P1 " << result.hits[0] << " P2 " << result.hits[1];
  return line.str();
}

std::string SummaryLine(const SimulationOptions& options, const std::vector<MatchResult>& results) {
  // Indexed by winner, so slot 0 counts the draws; matches that were not played are left out of
  // every figure.
  int wins[3] = {0, 0, 0};
  std::vector<int> frames;
  double hits[2] = {0.0, 0.0};
  for (const MatchResult& r : results) {
    if (!r.played) continue;
    wins[std::clamp(r.winner, 0, 2)] += 1;
    frames.push_back(r.frames);
    hits[0] += r.hits[0];
    hits[1] += r.hits[1];
  }
  std::sort(frames.begin(), frames.end());
  double median = 0.0;
  if (!frames.empty()) {
    const std::size_t n = frames.size();
    // An even count averages the middle two: 100, 200, 300 and 500 frames give 250.
    median = n % 2 ? frames[n / 2] : (frames[n / 2 - 1] + frames[n / 2]) / 2.0;
  }
  // With nothing played the divisor is 1, so the averages print as 0 instead of dividing zero by
  // zero.
  const double played = frames.empty() ? 1.0 : static_cast<double>(frames.size());
  const MatchSetup& s = options.setup;
  std::ostringstream line;
  line << "summary: " << frames.size() << " matches on " << s.arena << ", P1 "
       << s.players[0].animal << ":" << CpuLevelName(s.players[0].level) << " against P2 "
       << s.players[1].animal << ":" << CpuLevelName(s.players[1].level) << ": P1 wins "
       << wins[1] << ", P2 wins " << wins[2] << ", draws " << wins[0] << ", median "
       << std::fixed << std::setprecision(0) << median << " frames (" << std::setprecision(1)
       << median / 60.0 << " s), hits per match P1 " << std::setprecision(2) << hits[0] / played
       << " P2 " << hits[1] / played;
  return line.str();
}

int RunSimulation(const SimulationOptions& options, std::ostream& out) {
  std::vector<MatchResult> results(static_cast<std::size_t>(options.matches));
  bool ok = true;
  if (options.jobs <= 1 || options.matches <= 1) {
    // Kept outside the loop so that later matches reuse what the first one read of the images.
    ImageInfoCache images;
    for (int i = 0; i < options.matches; ++i) {
      results[static_cast<std::size_t>(i)] = PlayNumber(options, i, images);
      out << MatchLine(i, options.setup.seed + static_cast<std::uint32_t>(i),
                       results[static_cast<std::size_t>(i)])
          << std::endl;
    }
  } else {
    // Lines appear only after all workers are done, while the branch above prints each match as it
    // ends.
    ok = PlayInWorkers(options, results);
    for (int i = 0; i < options.matches; ++i) {
      out << MatchLine(i, options.setup.seed + static_cast<std::uint32_t>(i),
                       results[static_cast<std::size_t>(i)])
          << "\n";
    }
  }
  // A single unplayed match makes the exit code 1, but the summary is still printed.
  for (const MatchResult& r : results) ok = ok && r.played;
  out << SummaryLine(options, results) << std::endl;
  return ok ? 0 : 1;
}
