/*
 * Encodes pictures as PNG, writes them with their animation texts below the asset root, and
 * collects a record of each for the catalogue. Canvas input is turned into bytes first and then
 * takes the same path as byte input: writeFile, then record. Several threads may share one Output,
 * as a mutex guards the records and counters. The job number belongs to the thread, so setJob must
 * run on the thread that then produces the assets.
 */
#include "Output.h"

#include <algorithm>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>

#include <unistd.h>

#include "Png.h"

namespace art {
namespace {

// Per thread, so jobs running side by side number their assets independently.
thread_local int tJob = 0;
thread_local int tSequence = 0;

const char* kAssetPrefix = "Source Files/Assets/";

}  // namespace

Output::Output(std::filesystem::path assetRoot, bool write) : root_(std::move(assetRoot)), write_(write) {}

void Output::setJob(int job) {
  tJob = job;
  // Numbering restarts, so using a job number twice would give two assets the same order.
  tSequence = 0;
}

std::vector<FrameRect> Output::grid(int frameWidth, int frameHeight, int frames, int columns) {
  std::vector<FrameRect> rects;
  // Columns must not be zero. Frame 5 of a grid with 4 columns and cells of 32 by 48 lies at x =
  // 32, y = 48.
  for (int i = 0; i < frames; ++i) rects.push_back({(i % columns) * frameWidth, (i / columns) * frameHeight, frameWidth, frameHeight});
  return rects;
}

std::string Output::animationText(const std::vector<std::string>& labels, const std::vector<FrameRect>& frames) {
  // The game's reader wants a label, "=", one space, then the four numbers.
  std::ostringstream text;
  for (size_t i = 0; i < frames.size(); ++i) {
    // Frames beyond the labels are named by index, such as "frame7"; surplus labels are not
    // written.
    const std::string label = i < labels.size() ? labels[i] : "frame" + std::to_string(i);
    const FrameRect& f = frames[i];
    text << label << " = " << f.x << ' ' << f.y << ' ' << f.w << ' ' << f.h << '\n';
  }
  return text.str();
}

void Output::writeFile(const std::string& relative, const std::vector<uint8_t>& bytes) {
  if (!write_) return;
  const std::filesystem::path path = root_ / relative;
  std::error_code ec;
  // An error here is not reported at once: without the folder, opening the output fails below and
  // counts as a failure.
  std::filesystem::create_directories(path.parent_path(), ec);
  {
    std::ifstream existing(path, std::ios::binary);
    if (existing) {
      const std::vector<uint8_t> old((std::istreambuf_iterator<char>(existing)), std::istreambuf_iterator<char>());
      if (old == bytes) {
        // Locked only for the counter, so threads do not wait for each other's file access.
        std::lock_guard<std::mutex> lock(mutex_);
        ++unchanged_;
        return;
      }
    }
  }
  // Written beside its place and renamed over it: the game, the tests or another build's run
  // of the generator reading the file meanwhile see the old bytes or the new, never a part.
  std::filesystem::path part = path;
  // The process id separates runs, not threads, so two jobs of one run must not write the same
  // file at once.
  part += ".part-" + std::to_string(::getpid());
  std::ofstream out(part, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  // Closed before the check, because buffered bytes may fail to reach the file only now.
  out.close();
  bool ok = static_cast<bool>(out);
  if (ok) {
    std::filesystem::rename(part, path, ec);
    ok = !ec;
  }
  if (!ok) std::filesystem::remove(part, ec);
  std::lock_guard<std::mutex> lock(mutex_);
  if (!ok) {
    std::cout << "artgen: cannot write " << path.string() << '\n';
    ++failures_;
  } else {
    ++written_;
  }
}

void Output::record(AssetRecord r) {
  // The fifth asset of job 3 gets 3004. A job may record at most 1000 assets, or its numbers run
  // into the next job's.
  r.order = tJob * 1000 + tSequence++;
  std::lock_guard<std::mutex> lock(mutex_);
  records_.push_back(std::move(r));
}

void Output::texture(const std::string& relative, const Canvas& canvas, const AssetInfo& info) {
  textureBytes(relative, canvas.toRgba8(), canvas.width(), canvas.height(), info);
}

void Output::textureBytes(const std::string& relative, const std::vector<uint8_t>& rgba, int width, int height,
                          const AssetInfo& info) {
  // The record follows whether or not a file was written, so the catalogue is complete even with
  // writing turned off.
  writeFile(relative, encodePng(rgba, width, height));
  AssetRecord r;
  r.info = info;
  r.texture = kAssetPrefix + relative;
  r.width = width;
  r.height = height;
  record(std::move(r));
}

void Output::sheet(const std::string& relative, const std::vector<Canvas>& frames, int columns,
                   const std::string& animationRelative, const std::vector<std::string>& labels, const AssetInfo& info) {
  // Without frames or columns, neither a file nor a record is made.
  if (frames.empty() || columns <= 0) return;
  const int fw = frames[0].width();
  const int fh = frames[0].height();
  const int count = static_cast<int>(frames.size());
  // Rounds up: 10 frames in 4 columns need 3 rows. With fewer frames than columns, the image is
  // only as wide as its frames.
  const int rows = (count + columns - 1) / columns;
  const int width = fw * std::min(columns, count);
  const int height = fh * rows;
  // Zero-filled, so cells left over in the last row stay transparent.
  std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4, 0);
  // Each frame is converted on its own so that the colour bleed of empty pixels never carries
  // one frame's colours into its neighbour.
  for (int i = 0; i < count; ++i) {
    const std::vector<uint8_t> frame = frames[static_cast<size_t>(i)].toRgba8();
    const int ox = (i % columns) * fw;
    const int oy = (i / columns) * fh;
    for (int y = 0; y < fh; ++y) {
      // The row length comes from the first frame, so all frames must share its size.
      std::copy_n(frame.begin() + static_cast<std::ptrdiff_t>(y) * fw * 4, fw * 4,
                  rgba.begin() + (static_cast<std::ptrdiff_t>(oy + y) * width + ox) * 4);
    }
  }
  sheetBytes(relative, rgba, width, height, grid(fw, fh, count, columns), columns, animationRelative, labels, info);
}

void Output::sheetBytes(const std::string& relative, const std::vector<uint8_t>& rgba, int width, int height,
                        const std::vector<FrameRect>& frames, int columns, const std::string& animationRelative,
                        const std::vector<std::string>& labels, const AssetInfo& info) {
  writeFile(relative, encodePng(rgba, width, height));
  const std::string text = animationText(labels, frames);
  writeFile(animationRelative, std::vector<uint8_t>(text.begin(), text.end()));
  AssetRecord r;
  r.info = info;
  r.texture = kAssetPrefix + relative;
  r.width = width;
  r.height = height;
  r.frames = frames;
  r.columns = columns;
  r.animation = kAssetPrefix + animationRelative;
  r.labels = labels;
  record(std::move(r));
}

std::vector<AssetRecord> Output::records() const {
  std::lock_guard<std::mutex> lock(mutex_);
  // Sorting a copy leaves the stored list alone, and the caller can read the result without the
  // lock.
  std::vector<AssetRecord> sorted = records_;
  std::sort(sorted.begin(), sorted.end(), [](const AssetRecord& a, const AssetRecord& b) { return a.order < b.order; });
  return sorted;
}

}  // namespace art
