#include "data/SaveFile.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>

namespace {
constexpr const char* kTempMark = ".saving-";
constexpr std::size_t kRandomPart = 6;
// NAME_MAX of the usual Linux file systems.
constexpr std::size_t kNameMax = 255;

/// The mode a new file gets from the process's umask, read once (reading it means setting it).
mode_t NewFileMode() {
  static const mode_t mode = [] {
    const mode_t mask = umask(0);
    umask(mask);
    return static_cast<mode_t>(0666 & ~mask);
  }();
  return mode;
}

bool SameFile(int fd, const std::string& path) {
  struct stat opened {};
  struct stat named {};
  return fstat(fd, &opened) == 0 && lstat(path.c_str(), &named) == 0 &&
         opened.st_ino == named.st_ino && opened.st_dev == named.st_dev;
}

void CloseKeepingErrno(int fd) {
  const int error = errno;
  close(fd);
  errno = error;
}
}  // namespace

std::string FolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string FileNameOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

std::string SaveTempPrefix(const std::string& target) {
  std::string name = FileNameOf(target);
  const std::size_t room = kNameMax - 1 - std::strlen(kTempMark) - kRandomPart;
  if (name.size() > room) name.resize(room);
  const std::string lead = target.find('/') == std::string::npos ? "" : FolderOf(target) + "/";
  return lead + "." + name + kTempMark;
}

void RemoveStaleSaveFiles(const std::string& target) {
  const int saved = errno;
  const std::string prefix = FileNameOf(SaveTempPrefix(target));
  const std::string folder = FolderOf(target);
  DIR* dir = opendir(folder.c_str());
  if (!dir) {
    errno = saved;
    return;
  }
  while (const dirent* entry = readdir(dir)) {
    const std::string name = entry->d_name;
    if (name.size() != prefix.size() + kRandomPart || name.compare(0, prefix.size(), prefix) != 0) {
      continue;
    }
    const std::string path = folder + "/" + name;
    // A save in progress holds its lock; only an abandoned file can be locked here.
    const int fd = open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) continue;
    struct stat opened {};
    // Still the file that was locked, not one a save renamed meanwhile.
    if (flock(fd, LOCK_EX | LOCK_NB) == 0 && fstat(fd, &opened) == 0 &&
        S_ISREG(opened.st_mode) && SameFile(fd, path)) {
      unlink(path.c_str());
    }
    close(fd);
  }
  closedir(dir);
  errno = saved;
}

std::FILE* CreateSaveFile(const std::string& target, std::string& tempPath, int& lockFd) {
  lockFd = -1;
  std::string name;
  int fd = -1;
  // Between its creation and its lock, another save's clean-up may take the new file for an
  // abandoned one; a file that lost its name that way is given up for a fresh one.
  for (int attempt = 0; attempt < 5 && fd < 0; ++attempt) {
    name = SaveTempPrefix(target) + "XXXXXX";
    fd = mkostemp(&name[0], O_CLOEXEC);
    if (fd < 0) return nullptr;
    if (flock(fd, LOCK_EX) != 0) {
      CloseKeepingErrno(fd);
      unlink(name.c_str());
      return nullptr;
    }
    if (!SameFile(fd, name)) {
      close(fd);
      fd = -1;
    }
  }
  if (fd < 0) {
    errno = EEXIST;
    return nullptr;
  }
  // mkstemp makes the file 0600; a new file gets the mode any other new file would.
  fchmod(fd, NewFileMode());
  lockFd = dup(fd);
  std::FILE* file = lockFd < 0 ? nullptr : fdopen(fd, "w");
  if (!file) {
    const int error = errno;
    if (lockFd >= 0) close(lockFd);
    lockFd = -1;
    close(fd);
    unlink(name.c_str());
    errno = error;
    return nullptr;
  }
  tempPath = name;
  return file;
}

bool SyncFolderOf(const std::string& path) {
  const int fd = open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return false;
  // Some file systems cannot sync a folder and say EINVAL; there is nothing to wait for then.
  const bool ok = fsync(fd) == 0 || errno == EINVAL;
  CloseKeepingErrno(fd);
  return ok;
}
