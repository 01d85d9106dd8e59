// Where the generator's pictures go: PNG files and animation text files under the asset folder,
// and a record of each for the catalogue.
//
// Files whose bytes would not change are left untouched, so a rebuild that regenerates the art
// does not make everything that reads it look new.
#pragma once

#include <filesystem>
#include <mutex>
#include <string>
#include <vector>

#include "Canvas.h"

namespace art {

// What a texture was drawn for; the catalogue prints it.
struct AssetInfo {
  std::string group;          // catalogue section, e.g. "Characters"
  float scaleX = 0.0f;        // intended object scale in world units; 0 when not a world object
  float scaleY = 0.0f;
  int density = 1;            // texture pixels per screen pixel
  std::string use;            // one line for level designers
};

// One frame of a sheet, in pixels of its image, top-left corner first (as animation files say).
struct FrameRect {
  int x = 0;
  int y = 0;
  int w = 0;
  int h = 0;
};

struct AssetRecord {
  AssetInfo info;
  std::string texture;        // path as level files write it ("Source Files/Assets/...")
  int width = 0;
  int height = 0;
  std::vector<FrameRect> frames;  // empty for a texture without animation file
  int columns = 1;
  std::string animation;      // path as level files write it, empty when none
  std::vector<std::string> labels;
  int order = 0;              // job and position within it, for a stable catalogue
};

class Output {
 public:
  // `assetRoot` is the folder "Source Files/Assets"; nothing is written when `write` is false.
  Output(std::filesystem::path assetRoot, bool write);

  // A texture of one frame. `relative` is below the asset folder, e.g. "Textures/Test/Red.png".
  void texture(const std::string& relative, const Canvas& canvas, const AssetInfo& info);
  // The same from exact 8-bit RGBA bytes (test sprites whose pixels tests compare).
  void textureBytes(const std::string& relative, const std::vector<uint8_t>& rgba, int width, int height,
                    const AssetInfo& info);
  // A sheet: equal frames in rows of `columns`, left to right, top to bottom, and its animation
  // file ("Animations/<name>.txt") with one "label = x y w h" line per frame.
  void sheet(const std::string& relative, const std::vector<Canvas>& frames, int columns,
             const std::string& animationRelative, const std::vector<std::string>& labels, const AssetInfo& info);
  void sheetBytes(const std::string& relative, const std::vector<uint8_t>& rgba, int width, int height,
                  const std::vector<FrameRect>& frames, int columns, const std::string& animationRelative,
                  const std::vector<std::string>& labels, const AssetInfo& info);
  // Frames of a grid of equal cells, left to right, top to bottom.
  static std::vector<FrameRect> grid(int frameWidth, int frameHeight, int frames, int columns);

  // Every asset so far, in job order.
  std::vector<AssetRecord> records() const;
  int filesWritten() const { return written_; }
  int filesUnchanged() const { return unchanged_; }
  int failures() const { return failures_; }

  // The job whose assets are being recorded; the catalogue orders by it.
  static void setJob(int job);

  static std::string animationText(const std::vector<std::string>& labels, const std::vector<FrameRect>& frames);

 private:
  void writeFile(const std::string& relative, const std::vector<uint8_t>& bytes);
  void record(AssetRecord r);

  std::filesystem::path root_;
  bool write_;
  mutable std::mutex mutex_;
  std::vector<AssetRecord> records_;
  int written_ = 0;
  int unchanged_ = 0;
  int failures_ = 0;
};

}  // namespace art
