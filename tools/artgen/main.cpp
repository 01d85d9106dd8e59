// artgen: draws every texture of Critter Arena and writes the animation file of every sheet.
//
//   artgen <asset folder> [--catalogue <CATALOGUE.md>] [--dry-run]
//
// <asset folder> is "Source Files/Assets". --catalogue rewrites the generated tables of the
// catalogue; --dry-run draws everything but writes no asset file. The pictures are independent,
// so the groups are drawn on a few threads; the output does not depend on their order.
#include <algorithm>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <thread>

#include "Catalogue.h"
#include "Generator.h"

namespace {

int usage() {
  std::cout << "usage: artgen <asset folder> [--catalogue <file>] [--dry-run]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string root;
  std::string catalogue;
  bool dryRun = false;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--catalogue" && i + 1 < argc) {
      catalogue = argv[++i];
    } else if (arg == "--dry-run") {
      dryRun = true;
    } else if (!arg.empty() && arg[0] != '-' && root.empty()) {
      root = arg;
    } else {
      return usage();
    }
  }
  if (root.empty()) return usage();

  art::Output out(root, !dryRun);
  art::generateAll(out, std::max(1u, std::min(4u, std::thread::hardware_concurrency())));

  if (!catalogue.empty()) {
    std::ifstream in(catalogue);
    std::stringstream text;
    text << in.rdbuf();
    std::string document = text.str();
    if (!in || !art::spliceCatalogue(document, art::catalogueTables(out.records()))) {
      std::cout << "artgen: " << catalogue << " has no generated section to update\n";
      return 1;
    }
    std::ofstream(catalogue, std::ios::trunc) << document;
  }

  std::cout << "artgen: " << out.records().size() << " textures, " << out.filesWritten() << " files written, "
            << out.filesUnchanged() << " unchanged\n";
  return out.failures() == 0 ? 0 : 1;
}
