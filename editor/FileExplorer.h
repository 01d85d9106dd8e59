#pragma once
// A small window for choosing a file below a fixed folder of the asset tree: the create-object
// window uses one for a sprite, the model panel one for a sprite or an animation file. The owner
// opens it with a search pattern ("Source Files/Assets/*"), a name filter and its own open flag,
// draws it every frame while the flag is set, and builds the chosen path from CurrentDirectory()
// cut before its '*' and File(index). It goes at most one folder below the base.
#include <string>
#include <vector>

class FileExplorer {
 public:
  /// Starts again at the base pattern (ending in '*') with both selections at 0 and only filter.
  void Open(const std::string& baseDirectory, bool* openFlag, const std::string& filter);
  /// Lists another pattern's files; the folder list stays as it is.
  void SetDirectory(const std::string& pattern);
  /// The window; the index of the chosen file when "Select" is pressed over a non-empty list,
  /// otherwise -1.
  int Draw();

  /// "Back To Base Directory".
  void BackToBase() { SetDirectory(baseDirectory); }
  /// "Go": the selected folder of the base; nothing without folders.
  void GoToSelectedFolder();
  /// "Select": the selected file's index, or -1 with no files.
  int SelectedFileIndex() const;

  /// Whether a name passes the filters: it holds a filter's upper-case or lower-case spelling
  /// (with ".Png", a.PNG and a.png pass but a.Png does not); everything passes with no filter.
  bool MatchesFilter(const std::string& name) const;

  const std::string& CurrentDirectory() const { return currentDirectory; }
  const std::string& BaseDirectory() const { return baseDirectory; }
  const std::string& File(int index) const { return files.at(static_cast<std::size_t>(index)); }
  /// The path of a listed file: the current pattern up to its '*', then the name.
  std::string PathOf(int index) const;

  std::vector<std::string> files;
  std::vector<std::string> folders;
  std::vector<std::string> filters;
  int selectedFolder = 0;
  int selectedFile = 0;

 private:
  /// Lists the current pattern's folder: files that pass the filter, and with collectFolders the
  /// sub-folders without a '.' in their name, each in name order.
  void Scan(bool collectFolders);

  std::string currentDirectory;
  std::string baseDirectory;
  bool* openFlag = nullptr;
};

/// The part of a search pattern before its first '*' (all of it when it has none).
std::string PatternFolder(const std::string& pattern);
