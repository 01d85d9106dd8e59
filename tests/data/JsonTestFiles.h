#pragma once
// Scratch JSON files in the game's JSON folder for the tests that read and write files there,
// and a line count for the output they capture. Header-only, shared by tests/data and the
// object-layer tests.
#include <signal.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace json_test {

/// Whether a file of that name is in the game's JSON folder.
inline bool JsonFileExists(const std::string& name) {
  return std::ifstream("Source Files/Assets/Json File/" + name + ".json").good();
}

/// A JSON file under the game's JSON folder with a test-only name (it must begin with
/// "objtest_" or "objbench_"), removed at the end of the test with anything a save left beside
/// it. The game's own files are never written or removed through it. The process id is added
/// to the name, so that tests run side by side never share a file; keep the given part within
/// 23 characters, so that the whole stays a valid level name.
class TempJsonFile {
 public:
  TempJsonFile(const std::string& base, const std::string& text)
      : name(base + "_" + std::to_string(getpid())) {
    RemoveStale();
    Write(text);
  }
  explicit TempJsonFile(const std::string& base) : name(base + "_" + std::to_string(getpid())) {
    RemoveStale();
  }
  ~TempJsonFile() {
    if (!TestOnly()) return;
    std::remove(Path().c_str());
    std::remove((Path() + ".saving").c_str());
    // A save stopped half way by a test may leave its temporary file.
    const std::string prefix = "." + name + ".json.saving-";
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("Source Files/Assets/Json File", error)) {
      if (entry.path().filename().string().rfind(prefix, 0) == 0) {
        std::filesystem::remove(entry.path(), error);
      }
    }
  }
  bool TestOnly() const { return name.rfind("objtest_", 0) == 0 || name.rfind("objbench_", 0) == 0; }
  TempJsonFile(const TempJsonFile&) = delete;
  TempJsonFile& operator=(const TempJsonFile&) = delete;

  std::string Path() const { return "Source Files/Assets/Json File/" + name + ".json"; }
  void Write(const std::string& text) const {
    if (!TestOnly()) return;
    std::ofstream out(Path(), std::ios::binary | std::ios::trunc);
    out << text;
  }
  std::string Read() const {
    std::ifstream in(Path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
  }

  std::string name;

 private:
  /// A test program that was killed leaves its files behind; they go once their process is gone.
  static void RemoveStale() {
    static bool done = false;
    if (done) return;
    done = true;
    std::error_code error;
    for (const auto& entry :
         std::filesystem::directory_iterator("Source Files/Assets/Json File", error)) {
      std::string file = entry.path().filename().string();
      // A killed save's temporary file is named after its level, with a dot in front.
      if (!file.empty() && file[0] == '.') file.erase(0, 1);
      if (file.rfind("objtest_", 0) != 0 && file.rfind("objbench_", 0) != 0) continue;
      const std::size_t underscore = file.rfind('_');
      const std::size_t dot = file.find('.', underscore);
      if (dot == std::string::npos || dot == underscore + 1) continue;
      const std::string digits = file.substr(underscore + 1, dot - underscore - 1);
      if (digits.find_first_not_of("0123456789") != std::string::npos || digits.size() > 9) {
        continue;
      }
      const pid_t owner = static_cast<pid_t>(std::stol(digits));
      if (kill(owner, 0) == -1 && errno == ESRCH) std::filesystem::remove(entry.path(), error);
    }
  }
};

/// Number of lines a piece of captured output holds.
inline int Lines(const std::string& text) {
  int n = 0;
  for (char c : text) n += c == '\n';
  return n;
}

}  // namespace json_test
