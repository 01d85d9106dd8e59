/*
 * Opens the path once, checks the type and size of what was opened, then reads it in chunks of up
 * to 64 KiB until end of file. Each refusal after the open goes through one helper, which closes
 * the descriptor and drops partial bytes. The check by path alone opens nothing.
 */
#include "engine/FileBytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Callers build why, including its strerror(errno) text, before the call, so close() cannot change
// the error being reported.
FileRead Refuse(std::string& bytes, std::string& reason, std::string why, int fd) {
  if (fd >= 0) close(fd);
  bytes.clear();
  reason = std::move(why);
  return FileRead::kUnreadable;
}

}  // namespace

std::string NotAFile(const std::string& path) {
  struct stat seen {};
  // Any stat failure, not just a missing file, gives the empty answer.
  if (stat(path.c_str(), &seen) != 0) return {};
  if (S_ISDIR(seen.st_mode)) return "is a folder, not a file";
  if (!S_ISREG(seen.st_mode)) return "is not a regular file";
  return {};
}

FileRead ReadFileBytes(const std::string& path, std::size_t limit, std::string& bytes,
                       std::string& reason) {
  bytes.clear();
  reason.clear();
  // Not blocking: a pipe or a device at the path must not stop the game waiting for bytes.
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) {
    const int error = errno;
    reason = std::string("cannot be opened (") + std::strerror(error) + ")";
    // ENOTDIR means a parent in the path is no folder, so nothing can exist there either.
    return error == ENOENT || error == ENOTDIR ? FileRead::kMissing : FileRead::kUnreadable;
  }
  struct stat seen {};
  // Asks the open descriptor, not the path, so the checks hold for the very file read below even
  // if the path is replaced meanwhile.
  if (fstat(fd, &seen) != 0) {
    return Refuse(bytes, reason, std::string("cannot be read (") + std::strerror(errno) + ")", fd);
  }
  if (S_ISDIR(seen.st_mode)) return Refuse(bytes, reason, "is a folder, not a file", fd);
  if (!S_ISREG(seen.st_mode)) return Refuse(bytes, reason, "is not a regular file", fd);
  if (static_cast<unsigned long long>(seen.st_size) > limit) {
    return Refuse(bytes, reason,
                  "is " + std::to_string(static_cast<long long>(seen.st_size)) +
                      " bytes, more than the " + std::to_string(limit) + " such a file may have",
                  fd);
  }
  bytes.reserve(static_cast<std::size_t>(seen.st_size));
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      return Refuse(bytes, reason, std::string("cannot be read (") + std::strerror(errno) + ")",
                    fd);
    }
    if (got == 0) break;
    // Tested before appending, so bytes never exceeds limit: with limit 100 and 60 held, a read of
    // 50 is refused, while 40 fits exactly.
    if (bytes.size() + static_cast<std::size_t>(got) > limit) {
      // It grew while being read.
      return Refuse(bytes, reason,
                    "is more than the " + std::to_string(limit) + " bytes such a file may have",
                    fd);
    }
    bytes.append(buffer, static_cast<std::size_t>(got));
  }
  close(fd);
  return FileRead::kRead;
}
