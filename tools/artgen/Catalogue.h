// The generated part of tools/artgen/CATALOGUE.md: one table row per texture.
#pragma once

#include <string>
#include <vector>

#include "core/Output.h"

namespace art {

constexpr const char* kCatalogueBegin = "<!-- BEGIN GENERATED: artgen --catalogue -->";
constexpr const char* kCatalogueEnd = "<!-- END GENERATED -->";

// Markdown tables, one per group, in the order the records come.
std::string catalogueTables(const std::vector<AssetRecord>& records);

// `document` with the text between the two markers replaced by `tables`; returns false (and
// leaves `document` alone) when the markers are missing.
bool spliceCatalogue(std::string& document, const std::string& tables);

}  // namespace art
