// Saving safely: two processes saving one file at once never leave, nor let a reader see, anything
// but a complete document; a full disk's reason is in the line; a temporary file left by a killed
// save goes with the next save or load of its file, and nothing else does. Files live in the test
// program's own data folder.
#include <gtest/gtest.h>

#include <sched.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <rapidjson/document.h>

#include "data/JsonSerializer.h"
#include "data/SaveFile.h"
#include "data/Settings.h"
#include "data/SettingsFile.h"
#include "data/UserFolders.h"
#include "data/JsonTestFiles.h"

namespace {

namespace fs = std::filesystem;
using json_test::Lines;

// Gives a test an empty folder of its own. What an earlier run left is removed first, because the
// tests compare the folder's whole content. The check is an EXPECT, since an ASSERT cannot be used
// in a function that returns a value.
std::string Folder(const std::string& name) {
  const std::string folder = UserDataFolder() + "/" + name;
  fs::remove_all(folder);
  EXPECT_TRUE(EnsureFolder(folder)) << folder;
  return folder;
}

// A file that cannot be opened reads as empty text, which Complete then reports as not parsing; a
// missing file during the race therefore counts as broken.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::set<std::string> FilesIn(const std::string& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

/// A document of a saver's mark and count items, large enough to take many writes.
bool SaveDocument(const std::string& path, const std::string& mark, int count) {
  JsonSerializer out;
  if (!out.OpenPathForWrite(path) || !out.BeginWrite()) return false;
  out.StartObject();
  out.WriteKey("saver");
  out.WriteString(mark);
  out.WriteKey("items");
  out.StartArray();
  for (int i = 0; i < count; ++i) out.WriteString(mark + " item " + std::to_string(i));
  out.EndArray();
  // count repeats the number of items, so that Complete can notice a document that parses but lost
  // some.
  out.WriteKey("count");
  out.WriteInt(count);
  out.EndObject();
  out.Close();
  return out.LastWriteSucceeded();
}

/// Whether text is one whole document as SaveDocument writes it.
bool Complete(const std::string& text, std::string* why) {
  // Judges in three steps: the text parses to an object, count equals the size of items, and each
  // item starts with the mark. With the mark saver1, an item "saver0 item 3" shows a mix of two
  // saves.
  rapidjson::Document d;
  d.Parse(text.c_str(), text.size());
  if (d.HasParseError() || !d.IsObject()) {
    *why = "does not parse (" + std::to_string(text.size()) + " bytes)";
    return false;
  }
  if (!d.HasMember("saver") || !d.HasMember("items") || !d.HasMember("count") ||
      !d["items"].IsArray() || !d["count"].IsInt() ||
      static_cast<int>(d["items"].Size()) != d["count"].GetInt()) {
    *why = "parses but is not a whole document";
    return false;
  }
  const std::string mark = d["saver"].GetString();
  for (const auto& item : d["items"].GetArray()) {
    if (std::string(item.GetString()).rfind(mark + " item ", 0) != 0) {
      *why = "mixes two savers' items";
      return false;
    }
  }
  return true;
}

TEST(SafeSaveTest, TwoProcessesSavingOneFileNeverLeaveOrShowAnIncompleteDocument) {
  const std::string folder = Folder("race");
  const std::string path = folder + "/level.json";
  // Saved before the fork, so that even the reader's first look finds a whole document.
  ASSERT_TRUE(SaveDocument(path, "first", 10));
  constexpr int kRounds = 120;
  pid_t savers[2] = {};
  for (int s = 0; s < 2; ++s) {
    savers[s] = fork();
    ASSERT_GE(savers[s], 0);
    if (savers[s] == 0) {
      // Each saver writes documents of a size of its own, so that a mix-up would show.
      int failures = 0;
      for (int round = 0; round < kRounds; ++round) {
        // Saver 0 writes 1500 to 1506 items and saver 1 writes 2200 to 2206, so the rest of a
        // longer document would show behind a shorter one.
        failures += !SaveDocument(path, "saver" + std::to_string(s), 1500 + 700 * s + round % 7);
      }
      // _exit ends the child without returning into GoogleTest or flushing output buffers copied
      // from the parent; the status carries whether a save failed.
      _exit(failures == 0 ? 0 : 1);
    }
  }
  int reads = 0;
  int broken = 0;
  std::string firstWhy;
  int running = 2;
  while (running > 0) {
    std::string why;
    ++reads;
    if (!Complete(ReadAll(path), &why)) {
      if (broken++ == 0) firstWhy = why;
    }
    for (pid_t& saver : savers) {
      int status = 0;
      // WNOHANG keeps the wait from blocking, so reading goes on while the savers run. A finished
      // saver is set to 0, which keeps it from being waited for again.
      if (saver > 0 && waitpid(saver, &status, WNOHANG) == saver) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save failed";
        saver = 0;
        --running;
      }
    }
  }
  std::string why;
  EXPECT_TRUE(Complete(ReadAll(path), &why)) << "the final file " << why;
  EXPECT_EQ(broken, 0) << broken << " of " << reads << " reads saw a file that " << firstWhy;
  EXPECT_EQ(FilesIn(folder), std::set<std::string>{"level.json"}) << "a temporary file was left";
}

/// Fills a tmpfs of 16 KiB mounted in a mount namespace of a child process; the line of a save
/// that does not fit, or "unavailable" when no tmpfs can be mounted here.
std::string SaveOntoAFullTmpfs(const std::string& mountPoint) {
  int pipeFds[2];
  if (pipe(pipeFds) != 0) return "unavailable";
  // A child does the mounting because unshare changes the calling process; its mount namespace,
  // and the tmpfs in it, end with it.
  const pid_t child = fork();
  if (child == 0) {
    close(pipeFds[0]);
    std::string report = "unavailable";
    // The mounts are made private first, as a shared root would pass the new tmpfs back to the
    // parent's namespace.
    if (unshare(CLONE_NEWNS) == 0 && mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
        mount("tmpfs", mountPoint.c_str(), "tmpfs", 0, "size=16k") == 0) {
      const std::string path = mountPoint + "/level.json";
      const bool small = SaveDocument(path, "old", 3);
      const std::string before = ReadAll(path);
      testing::internal::CaptureStdout();
      // 5000 items of at least ten characters need over 50000 bytes, more than the 16384 of the
      // tmpfs, while the three items before fit.
      const bool big = SaveDocument(path, "new", 5000);
      const std::string line = testing::internal::GetCapturedStdout();
      // The printed line stays the report only if none of the following checks replaces it;
      // otherwise the caller's comparison fails and shows the reason.
      report = line;
      if (!small) report = "the small save failed";
      if (big) report = "the big save fitted";
      if (ReadAll(path) != before) report = "the old file changed";
      if (FilesIn(mountPoint).size() != 1) report = "a temporary file was left";
    }
    const ssize_t written = write(pipeFds[1], report.data(), report.size());
    _exit(written == static_cast<ssize_t>(report.size()) ? 0 : 1);
  }
  // The parent's copy of the write end has to be closed, or read would wait forever instead of
  // returning 0 after the child exits.
  close(pipeFds[1]);
  std::string report;
  char buffer[512];
  ssize_t n = 0;
  while ((n = read(pipeFds[0], buffer, sizeof buffer)) > 0) report.append(buffer, n);
  close(pipeFds[0]);
  int status = 0;
  waitpid(child, &status, 0);
  return report;
}

TEST(SafeSaveTest, ASaveOnAFullDiskNamesTheReason) {
  const std::string folder = Folder("full");
  const std::string path = folder + "/level.json";
  std::string line = SaveOntoAFullTmpfs(folder);
  std::string reason = std::strerror(ENOSPC);
  if (line == "unavailable") {
    // Without a tmpfs (no right to mount), a file-size limit fails the writes the same way.
    ASSERT_TRUE(SaveDocument(path, "old", 3));
    const std::string before = ReadAll(path);
    rlimit previous{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &previous), 0);
    rlimit small = previous;
    // Only the soft limit is lowered, so the process may raise it again itself.
    small.rlim_cur = 4096;
    // SIGXFSZ would by default kill the process on the write past 4096 bytes; ignored, it lets the
    // write fail with EFBIG.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    testing::internal::CaptureStdout();
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const bool ok = SaveDocument(path, "new", 5000);
    setrlimit(RLIMIT_FSIZE, &previous);
    std::signal(SIGXFSZ, previousHandler);
    line = testing::internal::GetCapturedStdout();
    EXPECT_FALSE(ok);
    EXPECT_EQ(ReadAll(path), before);
    reason = std::strerror(EFBIG);
  }
  EXPECT_EQ(Lines(line), 1) << line;
  EXPECT_EQ(line, path + ": the level could not be saved (writing failed: " + reason +
                      "); the old file is unchanged\n");
}

TEST(SafeSaveTest, AKilledSavesTemporaryFileGoesWithTheNextSaveOrLoadAndNothingElseDoes) {
  const std::string folder = Folder("stale");
  const std::string path = folder + "/level.json";
  ASSERT_TRUE(SaveDocument(path, "old", 3));
  // Near misses that must stay: five and seven characters after the hyphen where the real leftover
  // has six, another file's name, no leading dot, and a different start.
  const std::set<std::string> others = {
      "level.json", ".level.json.saving-12345", ".level.json.saving-1234567",
      ".other.json.saving-abcdef", "level.json.saving", "x.level.json.saving-abcdef"};
  auto plant = [&] {
    for (const std::string& name : others) {
      if (name != "level.json") std::ofstream(folder + "/" + name) << "{";
    }
    std::ofstream(folder + "/.level.json.saving-abcdef") << "{\"half\": ";
  };
  plant();
  ASSERT_TRUE(SaveDocument(path, "saved", 3));
  EXPECT_EQ(FilesIn(folder), others) << "after a save";

  plant();
  JsonSerializer in;
  testing::internal::CaptureStdout();
  EXPECT_TRUE(in.OpenPath(path));
  EXPECT_TRUE(in.Parse());
  in.Close();
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
  EXPECT_EQ(FilesIn(folder), others) << "after a load";

  // A save still being written is no leftover: its file stays while another load runs.
  JsonSerializer saving;
  ASSERT_TRUE(saving.OpenPathForWrite(path));
  // Taken while the save is open; a load that removed its temporary file would change the set.
  const std::set<std::string> during = FilesIn(folder);
  JsonSerializer reader;
  EXPECT_TRUE(reader.OpenPath(path));
  reader.Close();
  EXPECT_EQ(FilesIn(folder), during);
  ASSERT_TRUE(saving.BeginWrite());
  saving.StartObject();
  saving.EndObject();
  saving.Close();
  EXPECT_TRUE(saving.LastWriteSucceeded());
  EXPECT_EQ(FilesIn(folder), others);
}

TEST(SafeSaveTest, TheSettingsFilesLeftoverGoesWithTheNextReadOrWrite) {
  const std::string folder = Folder("settings");
  const std::string path = folder + "/settings.json";
  const std::string leftover = folder + "/.settings.json.saving-Zq81x0";
  // With nothing after the hyphen this does not count as a leftover, so it must survive both the
  // read and the write.
  const std::string other = folder + "/.settings.json.saving-";
  std::ofstream(leftover) << "{\"sound\": ";
  std::ofstream(other) << "{";
  Settings settings;
  ReadSettingsFile(path, settings);
  EXPECT_EQ(FilesIn(folder), (std::set<std::string>{".settings.json.saving-"})) << "after a read";
  std::ofstream(leftover) << "{\"sound\": ";
  EXPECT_TRUE(WriteSettingsFile(path, settings));
  EXPECT_EQ(FilesIn(folder), (std::set<std::string>{".settings.json.saving-", "settings.json"}))
      << "after a write";
}

TEST(SafeSaveTest, ANewFileGetsTheUsualModeAndALongNameStillSaves) {
  const std::string folder = Folder("modes");
  // umask can be read only by setting it, so it is set to 0 and put back at once.
  const mode_t mask = umask(0);
  umask(mask);
  const std::string path = folder + "/new.json";
  EXPECT_TRUE(SaveDocument(path, "new", 1));
  struct stat made {};
  ASSERT_EQ(stat(path.c_str(), &made), 0);
  // The 07777 drops the file type bits. With a umask of 022, for example, 0666 leaves 0644.
  EXPECT_EQ(made.st_mode & 07777, 0666u & ~mask);
  // A name near the file system's limit leaves no room for the temporary file's additions.
  const std::string longPath = folder + "/" + std::string(250, 'n') + ".json";
  // 250 letters and .json make 255 bytes, the usual Linux limit for one name, so a longer
  // temporary name beside it cannot be created and the save must manage without one.
  EXPECT_TRUE(SaveDocument(longPath, "long", 1));
  EXPECT_EQ(FilesIn(folder).size(), 2u);
}

}  // namespace
