#pragma once
// Shared by the fuzz targets: the readers' one-line complaints go nowhere (printing them would
// cost most of the time), and readers that take a path read the input from a scratch file.
#include <fcntl.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace fuzz {

inline void QuietStdout() {
  const int null = open("/dev/null", O_WRONLY);
  if (null >= 0) {
    dup2(null, STDOUT_FILENO);
    close(null);
  }
}

/// A scratch file of this process, removed at exit. In the game's JSON folder for the readers that
/// take a name there: its name follows the tests' scratch files, so a killed run's file is
/// removed by the next test run.
class ScratchFile {
 public:
  explicit ScratchFile(const std::string& path_) : path(path_) {}
  ~ScratchFile() { std::remove(path.c_str()); }
  ScratchFile(const ScratchFile&) = delete;
  ScratchFile& operator=(const ScratchFile&) = delete;

  bool Write(const std::uint8_t* data, std::size_t size) const {
    std::FILE* file = std::fopen(path.c_str(), "wb");
    if (!file) return false;
    const bool ok = std::fwrite(data, 1, size, file) == size;
    return std::fclose(file) == 0 && ok;
  }

  const std::string path;
};

/// "objtest_fuzz_<what>_<pid>" (a name for JsonSerializer::Open).
inline std::string JsonScratchName(const std::string& what) {
  return "objtest_fuzz_" + what + "_" + std::to_string(getpid());
}

inline std::string TempScratchPath(const std::string& what) {
  const char* folder = std::getenv("TMPDIR");
  return std::string(folder && *folder ? folder : "/tmp") + "/critter-fuzz-" + what + "-" +
         std::to_string(getpid());
}

}  // namespace fuzz
