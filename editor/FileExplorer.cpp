/*
 * Lists a folder from disk and lets the user pick one of its files through two list boxes. The
 * current search pattern decides what is scanned: opening fills both lists, while changing folder
 * refills only the files. The selections are plain indexes that may outlive the list they came
 * from, so they are clamped before use. A pick is returned as an index for that one frame, and
 * stays meaningful only until the files are listed again.
 */
#include "editor/FileExplorer.h"

#include <imgui.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string Upper(std::string text) {
  for (char& c : text) {
    if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
  }
  return text;
}

std::string Lower(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

/// ImGui's list box reads the names through this.
bool NameAt(void* data, int index, const char** out) {
  const auto* names = static_cast<const std::vector<std::string>*>(data);
  if (index < 0 || index >= static_cast<int>(names->size())) return false;
  *out = (*names)[static_cast<std::size_t>(index)].c_str();
  return true;
}

}  // namespace

std::string PatternFolder(const std::string& pattern) {
  return pattern.substr(0, pattern.find('*'));
}

void FileExplorer::Open(const std::string& base, bool* flag, const std::string& filter) {
  // The flag stays the caller's and must outlive its use as the window's close button in Draw.
  openFlag = flag;
  selectedFile = 0;
  selectedFolder = 0;
  filters = {filter};
  baseDirectory = base;
  currentDirectory = base;
  files.clear();
  folders.clear();
  Scan(true);
}

void FileExplorer::SetDirectory(const std::string& pattern) {
  selectedFile = 0;
  currentDirectory = pattern;
  files.clear();
  Scan(false);
}

void FileExplorer::GoToSelectedFolder() {
  if (folders.empty()) return;
  const int index = std::clamp(selectedFolder, 0, static_cast<int>(folders.size()) - 1);
  SetDirectory(PatternFolder(baseDirectory) + folders[static_cast<std::size_t>(index)] + "/*");
}

int FileExplorer::SelectedFileIndex() const {
  if (files.empty()) return -1;
  // A selection of 7 over 3 files gives 2, the last one.
  return std::clamp(selectedFile, 0, static_cast<int>(files.size()) - 1);
}

bool FileExplorer::MatchesFilter(const std::string& name) const {
  if (filters.empty()) return true;
  for (const std::string& filter : filters) {
    // The match may be anywhere in the name, so "a.png.bak" passes a ".png" filter too.
    if (name.find(Upper(filter)) != std::string::npos) return true;
    if (name.find(Lower(filter)) != std::string::npos) return true;
  }
  return false;
}

std::string FileExplorer::PathOf(int index) const {
  // File checks its index, so the -1 that means no file throws here; callers must test for it
  // first.
  return PatternFolder(currentDirectory) + File(index);
}

void FileExplorer::Scan(bool collectFolders) {
  std::string folder = PatternFolder(currentDirectory);
  // A bare "*" leaves no folder text, which means the working directory.
  if (folder.empty()) folder = ".";
  std::error_code error;
  fs::directory_iterator it(folder, error);
  // A folder that is missing or unreadable lists nothing.
  if (error) return;
  std::vector<std::string> newFiles;
  std::vector<std::string> newFolders;
  for (const fs::directory_iterator end; it != end; it.increment(error)) {
    if (error) break;
    const std::string name = it->path().filename().string();
    // A separate error code, so an entry whose kind cannot be read does not end the walk; it is
    // treated as a file.
    std::error_code kindError;
    if (it->is_directory(kindError)) {
      if (collectFolders && name.find('.') == std::string::npos) newFolders.push_back(name);
    } else if (MatchesFilter(name)) {
      newFiles.push_back(name);
    }
  }
  // The file system lists in no useful order; names are easier to find sorted.
  std::sort(newFiles.begin(), newFiles.end());
  std::sort(newFolders.begin(), newFolders.end());
  // Appended, not assigned: callers clear the lists they want replaced.
  files.insert(files.end(), newFiles.begin(), newFiles.end());
  folders.insert(folders.end(), newFolders.begin(), newFolders.end());
}

int FileExplorer::Draw() {
  const ImGuiIO& io = ImGui::GetIO();
  ImGui::SetNextWindowPos(ImVec2(io.DisplaySize.x * 0.5f, io.DisplaySize.y * 0.5f),
                          ImGuiCond_Always, ImVec2(0.5f, 0.5f));
  int result = -1;
  if (ImGui::Begin("File Explorer", openFlag,
                   ImGuiWindowFlags_AlwaysAutoResize | ImGuiWindowFlags_NoSavedSettings)) {
    ImGui::ListBox("Folders", &selectedFolder, NameAt, &folders, static_cast<int>(folders.size()));
    if (ImGui::Button("Back To Base Directory")) BackToBase();
    // Handled before the file list is drawn, so the new folder's names show in this same frame.
    if (ImGui::Button("Go")) GoToSelectedFolder();
    ImGui::Separator();
    ImGui::ListBox("FileName", &selectedFile, NameAt, &files, static_cast<int>(files.size()));
    if (ImGui::Button("Select")) result = SelectedFileIndex();
  }
  ImGui::End();
  return result;
}
