/*
 * Joins environment settings into the two per-user paths and makes folder chains on disk. The path
 * functions read the environment at each call and create nothing, so EnsureFolder has to run
 * before a file is written to a new folder.
 */
#include "data/UserFolders.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iostream>

#include "data/JsonSerializer.h"

namespace {
constexpr const char* kGameFolder = "critter-arena";

/// $variable when it is an absolute path, else $HOME/fallback (or ./fallback with no home).
std::string BaseFolder(const char* variable, const char* fallback) {
  const char* set = std::getenv(variable);
  if (set && set[0] == '/') return set;
  const char* home = std::getenv("HOME");
  if (home && home[0] != '\0') return std::string(home) + "/" + fallback;
  return fallback;
}
}  // namespace

std::string UserConfigFolder() {
  return BaseFolder("XDG_CONFIG_HOME", ".config") + "/" + kGameFolder;
}

std::string UserDataFolder() {
  return BaseFolder("XDG_DATA_HOME", ".local/share") + "/" + kGameFolder;
}

bool EnsureFolder(const std::string& folder) {
  if (folder.empty()) return false;
  std::string::size_type at = 0;
  // Walks the path from the top, as mkdir makes one level at a time: "/a/b" tries "/a", then
  // "/a/b". Searching from at + 1 skips the leading slash, and the last round, with at at npos,
  // takes the whole path.
  while (at != std::string::npos) {
    at = folder.find('/', at + 1);
    const std::string part = folder.substr(0, at);
    struct stat seen {};
    if (stat(part.c_str(), &seen) == 0) {
      if (S_ISDIR(seen.st_mode)) continue;
      std::cout << JsonSerializer::Printable(part) << ": is not a folder, so "
                << JsonSerializer::Printable(folder) << " cannot be made" << std::endl;
      return false;
    }
    // EEXIST passes because another process may have made the folder since the stat.
    if (mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) {
      std::cout << JsonSerializer::Printable(folder) << ": cannot be made ("
                << std::strerror(errno) << ")" << std::endl;
      return false;
    }
  }
  return true;
}
