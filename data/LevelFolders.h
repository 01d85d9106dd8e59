#pragma once
// Where level files live. A game run from its build keeps levels in the asset tree's JSON folder
// and the editor saves there. An installed game's asset tree is not the player's to write: then
// the editor saves into the user's levels folder ($XDG_DATA_HOME/critter-arena/levels), and a
// level found there is read instead of the installed one of the same name.
#include <string>

/// The user's levels folder (not created).
std::string UserLevelFolder();
/// True when the folder exists and its mode lets this process write it (see FolderWritable).
bool LevelFolderWritable();
/// True when path is a folder this process may write: the system must allow it, and so must the
/// folder's own mode bits, even for root, so a folder made read-only is treated as installed
/// whoever runs the game.
bool FolderWritable(const std::string& path);
/// Where a file the game writes into folder goes: folder itself while this process may write it
/// (see FolderWritable), else the user's data folder, made if missing. When that cannot be made
/// (its line is printed) folder is kept, and the write says why it fails.
std::string FolderToWrite(const std::string& folder);
/// The user's copy of level name when the asset tree is read-only and that copy exists; else
/// empty (read the asset tree's own file).
std::string UserLevelOverride(const std::string& name);
/// The file level name is read from: the user's copy (as above) or the asset tree's.
std::string LevelReadPath(const std::string& name);
/// The file a save of level name goes to: the asset tree's while it is writable, else the user's
/// levels folder.
std::string LevelSavePath(const std::string& name);
/// True when saves go to the user's levels folder.
bool LevelsSavedForUser();
