/*
 * Picks where levels are read and saved: the asset folder while the process may write there,
 * otherwise the user's own level folder. Reading and saving both ask LevelFolderWritable, so a
 * saved level is found again while that answer holds. Nothing is cached.
 */
#include "data/LevelFolders.h"

#include <sys/stat.h>
#include <unistd.h>

#include <vector>

#include "data/JsonSerializer.h"
#include "data/UserFolders.h"

namespace {
// Must match the folder in JsonSerializer::PathFor, or the check covers another folder than the
// save.
constexpr const char* kLevelFolder = "Source Files/Assets/Json File";

bool InGroup(gid_t group) {
  if (group == getegid()) return true;
  const int count = getgroups(0, nullptr);
  if (count <= 0) return false;
  std::vector<gid_t> groups(static_cast<std::size_t>(count));
  // On failure got is -1, so the loop is skipped.
  const int got = getgroups(count, groups.data());
  for (int i = 0; i < got; ++i) {
    if (groups[static_cast<std::size_t>(i)] == group) return true;
  }
  return false;
}

bool IsFile(const std::string& path) {
  struct stat seen {};
  return stat(path.c_str(), &seen) == 0 && S_ISREG(seen.st_mode);
}
}  // namespace

std::string UserLevelFolder() { return UserDataFolder() + "/levels"; }

bool FolderWritable(const std::string& path) {
  struct stat seen {};
  if (stat(path.c_str(), &seen) != 0 || !S_ISDIR(seen.st_mode)) return false;
  // access() covers read-only mounts and access lists; root passes it for any mode.
  if (access(path.c_str(), W_OK) != 0) return false;
  // Only the first matching class counts: root's own folder of mode 0555 is refused even to root.
  if (seen.st_uid == geteuid()) return (seen.st_mode & S_IWUSR) != 0;
  if (InGroup(seen.st_gid)) return (seen.st_mode & S_IWGRP) != 0;
  return (seen.st_mode & S_IWOTH) != 0;
}

std::string FolderToWrite(const std::string& folder) {
  // When the user's folder cannot be ensured, the unwritable one is returned.
  if (FolderWritable(folder) || !EnsureFolder(UserDataFolder())) return folder;
  return UserDataFolder();
}

bool LevelFolderWritable() { return FolderWritable(kLevelFolder); }

bool LevelsSavedForUser() { return !LevelFolderWritable(); }

std::string UserLevelOverride(const std::string& name) {
  // An existing user copy is ignored while the asset folder is writable.
  if (LevelFolderWritable()) return std::string();
  const std::string path = UserLevelFolder() + "/" + name + ".json";
  return IsFile(path) ? path : std::string();
}

std::string LevelReadPath(const std::string& name) {
  const std::string user = UserLevelOverride(name);
  return user.empty() ? JsonSerializer::PathFor(name) : user;
}

std::string LevelSavePath(const std::string& name) {
  if (LevelFolderWritable()) return JsonSerializer::PathFor(name);
  return UserLevelFolder() + "/" + name + ".json";
}
