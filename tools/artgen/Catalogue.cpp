/*
 * Turns asset records into Markdown tables and puts them into a document between two markers. The
 * records are walked once, and a new heading and table start whenever the group changes, so
 * records of one group must stand next to each other. Splicing keeps both markers, so it can be
 * repeated on its own result.
 */
#include "Catalogue.h"

#include <sstream>

namespace art {
namespace {

// A stream drops trailing zeros, so 0.5 stays "0.5" where std::to_string would give "0.500000".
std::string number(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}

std::string framesCell(const AssetRecord& r) {
  if (r.frames.empty()) return "1 (no animation file)";
  const FrameRect& f = r.frames.front();
  const int count = static_cast<int>(r.frames.size());
  std::ostringstream s;
  s << count << " × " << f.w << "×" << f.h;
  if (count == 1) {
    s << " at (" << f.x << ", " << f.y << ")";
  } else {
    // Rounds up to count a partly filled last row: 10 frames in 4 columns give 13 / 4 = 3 rows.
    // The column count must not be zero.
    const int rows = (count + r.columns - 1) / r.columns;
    s << (rows == 1 ? ", one row" : ", " + std::to_string(rows) + " rows of " + std::to_string(r.columns));
  }
  return s.str();
}

}  // namespace

std::string catalogueTables(const std::vector<AssetRecord>& records) {
  std::ostringstream md;
  std::string group;
  for (const AssetRecord& r : records) {
    if (r.info.group != group) {
      group = r.info.group;
      md << "\n### " << group << "\n\n";
      md << "| texture | pixels | px per screen px | object scale (x, y) | frames | animation file | use |\n";
      md << "|---|---|---|---|---|---|---|\n";
    }
    const std::string scale =
        r.info.scaleX > 0.0f ? "(" + number(r.info.scaleX) + ", " + number(r.info.scaleY) + ")" : "—";
    md << "| `" << r.texture << "` | " << r.width << "×" << r.height << " | " << r.info.density << " | " << scale
       << " | " << framesCell(r) << " | " << (r.animation.empty() ? "—" : "`" + r.animation + "`") << " | "
       << r.info.use << " |\n";
  }
  md << "\n";
  return md.str();
}

bool spliceCatalogue(std::string& document, const std::string& tables) {
  const size_t begin = document.find(kCatalogueBegin);
  if (begin == std::string::npos) return false;
  const size_t contentStart = begin + std::string(kCatalogueBegin).size();
  // Searching from behind the first marker ignores an end marker that stands earlier in the
  // document.
  const size_t end = document.find(kCatalogueEnd, contentStart);
  if (end == std::string::npos) return false;
  document = document.substr(0, contentStart) + "\n" + tables + document.substr(end);
  return true;
}

}  // namespace art
