#pragma once
// A private copy of the asset tree with one file broken, for whole-game tests of what the game
// does with a bad file. The copy's folders are real and its files are symbolic links to the real
// ones, except the file under test; the working directory moves into the copy for the object's
// life, so the game reads "Source Files/..." from there. The real tree is never changed, so test
// programs running side by side can all read it.
#include <string>
#include <vector>

/// What is done to the file under test.
enum class Fault {
  kDeleted,
  kEmptied,
  kCutInHalf,
  /// As many bytes as the file had, from a generator with a fixed seed.
  kRandomBytes,
  /// An empty folder where the file was.
  kFolder,
  /// A named pipe no one writes to: an open that waits for a writer never returns.
  kPipe,
};

/// The faults every file is put through (a pipe is tried apart: it is no file at all).
inline constexpr Fault kEveryFault[] = {Fault::kDeleted, Fault::kEmptied, Fault::kCutInHalf,
                                        Fault::kRandomBytes, Fault::kFolder};

const char* FaultName(Fault fault);

/// Puts at path what fault makes of a file that held original (path must not exist yet).
void WriteFaultyFile(const std::string& path, const std::string& original, Fault fault);

/// The whole bytes of a file, or empty when it cannot be read.
std::string FileBytes(const std::string& path);

class FaultyAssets {
 public:
  /// target: the file to break, relative to the working directory ("Source Files/..."). When
  /// the real tree has no such file (an optional one), original stands in for its bytes.
  FaultyAssets(const std::string& target, Fault fault, const std::string& original = "");
  /// The whole tree as it is, nothing broken (what a faulty run is compared with).
  FaultyAssets();
  /// Back to the working directory of before; the copy is removed.
  ~FaultyAssets();
  FaultyAssets(const FaultyAssets&) = delete;
  FaultyAssets& operator=(const FaultyAssets&) = delete;

  const std::string& root() const { return root_; }

 private:
  void Mirror(const std::string& target);
  /// Back to the working directory of before, and the copy gone.
  void Remove();

  std::string before_;
  std::string root_;
};

/// Lines of after that before does not hold (each line of before matches one line of after).
/// The power-up generator's lines about where it puts things are left out: they follow the
/// play, which a damaged file may change, and say nothing about a file.
std::vector<std::string> AddedLines(const std::string& before, const std::string& after);
