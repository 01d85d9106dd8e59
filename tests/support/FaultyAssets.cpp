/*
 * Builds a throwaway mirror of the asset folder under /tmp, plants one damaged file in it, and
 * picks out the lines that one text has beyond another. Mirror leaves a gap where the target would
 * be and moves the whole process into the mirror; WriteFaultyFile then fills that gap. before_ and
 * root_ hold what Remove needs to undo this, so objects whose lives overlap must end in reverse
 * order.
 */
#include "support/FaultyAssets.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <stdexcept>
#include <unordered_map>

namespace fs = std::filesystem;

namespace {

/// Files of the real tree that are each user's own and written by the game: never linked into a
/// copy, or the game would write through the link into the real tree.
bool UsersOwn(const fs::path& file) {
  const std::string name = file.filename().string();
  return name == "imgui.ini" || name.find(".saving-") != std::string::npos;
}

bool PlayLine(const std::string& line) {
  for (const char* head : {"Health Buff New Pos: ", "health buff reset", "Current BuffPattern : "}) {
    if (line.rfind(head, 0) == 0) return true;
  }
  return false;
}

}  // namespace

const char* FaultName(Fault fault) {
  switch (fault) {
    case Fault::kDeleted: return "deleted";
    case Fault::kEmptied: return "emptied";
    case Fault::kCutInHalf: return "cut in half";
    case Fault::kRandomBytes: return "random bytes";
    case Fault::kFolder: return "a folder";
    case Fault::kPipe: return "a pipe";
  }
  return "?";
}

std::string FileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return {};
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFaultyFile(const std::string& path, const std::string& original, Fault fault) {
  switch (fault) {
    case Fault::kDeleted:
      return;
    case Fault::kFolder:
      fs::create_directory(path);
      return;
    case Fault::kPipe:
      if (mkfifo(path.c_str(), 0600) != 0) throw std::runtime_error("cannot make " + path);
      return;
    case Fault::kEmptied:
    case Fault::kCutInHalf:
    case Fault::kRandomBytes:
      break;
  }
  std::string bytes;
  // Rounds down: 5 bytes leave 2, and a single byte leaves none.
  if (fault == Fault::kCutInHalf) bytes = original.substr(0, original.size() / 2);
  if (fault == Fault::kRandomBytes) {
    // The same bytes on every run and machine: mt19937's sequence is fixed by the standard.
    std::mt19937 generator(20261224u);
    bytes.resize(original.size());
    for (char& c : bytes) c = static_cast<char>(generator() & 0xffu);
  }
  // An existing symbolic link at path would be written through into the real tree, so the name
  // must still be free here. kEmptied arrives with no bytes and gets a zero-length file.
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error("cannot write " + path);
}

FaultyAssets::FaultyAssets() { Mirror(""); }

FaultyAssets::FaultyAssets(const std::string& target, Fault fault, const std::string& original) {
  // Read before Mirror: target is relative, and after the move it would name the gap in the copy.
  const std::string real = FileBytes(target);
  Mirror(target);
  try {
    const fs::path copy = fs::path(root_) / target;
    // An optional file's folder may be absent from the real tree, and so from the mirror.
    fs::create_directories(copy.parent_path());
    WriteFaultyFile(copy.string(), real.empty() ? original : real, fault);
  } catch (...) {
    // No destructor runs for a constructor that throws.
    Remove();
    throw;
  }
}

void FaultyAssets::Mirror(const std::string& target) {
  before_ = fs::current_path().string();
  char made[] = "/tmp/critter-faults-XXXXXX";
  if (!mkdtemp(made)) throw std::runtime_error("no temporary folder");
  root_ = made;
  const fs::path source = fs::path(before_) / "Source Files";
  // Paths are compared by spelling, so target must be written as the walk yields it: "./Source
  // Files/..." would not match.
  const fs::path skip = target.empty() ? fs::path() : fs::path(before_) / target;
  fs::create_directory(fs::path(root_) / "Source Files");
  // A folder is visited before its contents, so each link's parent already exists.
  for (auto it = fs::recursive_directory_iterator(source); it != fs::recursive_directory_iterator();
       ++it) {
    const fs::path relative = fs::relative(it->path(), fs::path(before_));
    const fs::path copy = fs::path(root_) / relative;
    if (it->is_directory()) {
      fs::create_directory(copy);
    } else if (it->path() != skip && !UsersOwn(it->path())) {
      fs::create_symlink(it->path(), copy);
    }
  }
  fs::current_path(root_);
}

FaultyAssets::~FaultyAssets() { Remove(); }

void FaultyAssets::Remove() {
  std::error_code ignored;
  // Step out before deleting. remove_all deletes the links themselves, not the files they lead to,
  // and the error codes keep the destructor from throwing.
  fs::current_path(before_, ignored);
  fs::remove_all(root_, ignored);
}

std::vector<std::string> AddedLines(const std::string& before, const std::string& after) {
  std::unordered_map<std::string, int> seen;
  auto lines = [](const std::string& text) {
    std::vector<std::string> out;
    std::size_t at = 0;
    // A final newline adds no empty line: "a\n\nb\n" gives "a", "" and "b".
    while (at < text.size()) {
      std::size_t end = text.find('\n', at);
      if (end == std::string::npos) end = text.size();
      out.push_back(text.substr(at, end - at));
      at = end + 1;
    }
    return out;
  };
  for (const std::string& line : lines(before)) ++seen[line];
  std::vector<std::string> added;
  for (const std::string& line : lines(after)) {
    if (PlayLine(line)) continue;
    auto found = seen.find(line);
    // Each match uses up one count: with "x" twice before and three times after, the third is
    // reported.
    if (found != seen.end() && found->second > 0) {
      --found->second;
    } else {
      added.push_back(line);
    }
  }
  return added;
}
