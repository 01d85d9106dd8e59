/*
 * Checks the two halves of catalogue making on literal strings, without touching the disk:
 * splicing generated text between the markers of a document, and turning asset records into
 * Markdown tables.
 */
#include <gtest/gtest.h>

#include "Catalogue.h"

namespace art {
namespace {

TEST(Catalogue, SpliceReplacesOnlyTheGeneratedSection) {
  std::string doc = std::string("# Title\nprose\n") + kCatalogueBegin + "\nold table\n" + kCatalogueEnd + "\nmore prose\n";
  // The document is edited in place; both markers survive, so the same document can be spliced
  // again.
  ASSERT_TRUE(spliceCatalogue(doc, "new table\n"));
  EXPECT_EQ(doc, std::string("# Title\nprose\n") + kCatalogueBegin + "\nnew table\n" + kCatalogueEnd + "\nmore prose\n");
}

TEST(Catalogue, SpliceRefusesADocumentWithoutMarkers) {
  std::string doc = "# Title\n";
  EXPECT_FALSE(spliceCatalogue(doc, "table"));
  // A refusal must leave the text untouched, not half edited.
  EXPECT_EQ(doc, "# Title\n");
}

TEST(Catalogue, RowsShowSizeScaleFramesAndAnimation) {
  AssetRecord r;
  r.info.group = "Characters";
  r.info.scaleX = 1.25f;
  r.info.scaleY = 2.0f;
  r.info.density = 2;
  r.info.use = "a use";
  r.texture = "Source Files/Assets/Textures/Characters/Rooster.png";
  // Eleven columns of 160 pixels make 1760, and eleven frames in eleven columns give the "one row"
  // wording.
  r.width = 1760;
  r.height = 144;
  r.frames = Output::grid(160, 144, 11, 11);
  r.columns = 11;
  r.animation = "Source Files/Assets/Animations/Rooster.txt";
  const std::string md = catalogueTables({r});
  EXPECT_NE(md.find("### Characters"), std::string::npos);
  EXPECT_NE(md.find("| `Source Files/Assets/Textures/Characters/Rooster.png` | 1760×144 | 2 | (1.25, 2) | 11 × 160×144, one row | "
                    "`Source Files/Assets/Animations/Rooster.txt` | a use |"),
            std::string::npos)
      << md;
}

}  // namespace
}  // namespace art
