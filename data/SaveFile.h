#pragma once
// The temporary files of a safe save. Each save writes a file of its own beside its target,
// named ".<target>.saving-XXXXXX" and created exclusively, so two savers never share one; the
// saver holds a lock on it until it has been renamed over the target. A file of that pattern
// whose lock nobody holds was left by a save that was killed, and is removed by the next save or
// load of that target.
#include <cstdio>
#include <string>

/// The folder part of path ("." when it has none) and the file name part.
std::string FolderOf(const std::string& path);
std::string FileNameOf(const std::string& path);

/// The fixed part of target's temporary files, with the folder (the file name cut short so that
/// the whole name stays within the file system's limit); each adds six characters to it.
std::string SaveTempPrefix(const std::string& target);

/// Removes the temporary files of target left by killed saves; never any other file.
void RemoveStaleSaveFiles(const std::string& target);

/// A fresh, exclusively created and locked temporary file for target; its path in tempPath.
/// Null with errno set when it cannot be made. The lock lasts while lockFd stays open (keep it
/// past the file's fclose, until the rename is done).
std::FILE* CreateSaveFile(const std::string& target, std::string& tempPath, int& lockFd);

/// Makes a rename in the folder of path durable. False with errno set when that fails.
bool SyncFolderOf(const std::string& path);
