#pragma once
// Reading a whole file the game was given, as the readers of outside files all need it: a folder
// or a device where a file should be, a file far larger than any the reader takes, or a read error
// becomes a reason to print rather than an exception, a hang or memory the size of a disk.
#include <cstddef>
#include <string>

enum class FileRead {
  kRead,
  /// Nothing at the path (reason says so too).
  kMissing,
  /// There, but not a file that can be read whole (reason says why).
  kUnreadable,
};

/// The bytes of the file at path, at most limit of them. On anything but kRead, bytes is empty and
/// reason is the rest of a line that begins with the path ("cannot be opened (...)", "is a folder,
/// not a file", "is 3000000 bytes, more than 1048576 ...").
FileRead ReadFileBytes(const std::string& path, std::size_t limit, std::string& bytes,
                       std::string& reason);

/// For readers that open a file themselves (a library's loader): why what stands at path is no
/// file to open ("is a folder, not a file", "is not a regular file": a pipe would make the open
/// wait for a writer for ever); empty for a regular file, and for nothing at all, which the
/// reader reports in its own words.
std::string NotAFile(const std::string& path);
