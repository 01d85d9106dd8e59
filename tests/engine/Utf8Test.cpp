/*
 * Checks DecodeUtf8 on single sequences by the length and code point it yields, and IsUtf8 on the
 * same texts and on mixed ones, where one bad byte spoils the whole.
 */
#include "engine/Utf8.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(Utf8Test, DecodesWellFormedSequencesAndRefusesTheRest) {
  struct Case {
    const char* what;
    std::string text;
    std::size_t length;  // 0: not one well-formed sequence
    std::uint32_t code;
  };
  const Case cases[] = {
      {"ASCII", "A", 1, 0x41},
      {"two bytes", "\xc3\xa9", 2, 0xe9},
      {"three bytes", "\xe2\x82\xac", 3, 0x20ac},
      {"four bytes", "\xf0\x9f\x90\x91", 4, 0x1f411},
      {"highest code point", "\xf4\x8f\xbf\xbf", 4, 0x10ffff},
      {"a lone continuation byte", "\x80", 0, 0},
      {"a Latin-1 byte", "\xe9", 0, 0},
      {"an overlong slash", "\xc0\xaf", 0, 0},
      {"an overlong three-byte form", "\xe0\x80\xaf", 0, 0},
      {"a surrogate", "\xed\xa0\x80", 0, 0},
      {"past U+10FFFF", "\xf4\x90\x80\x80", 0, 0},
      {"cut short", "\xe2\x82", 0, 0},
      {"a broken continuation", "\xe2\x28\xac", 0, 0},
  };
  for (const Case& c : cases) {
    std::uint32_t code = 0;
    EXPECT_EQ(DecodeUtf8(c.text, 0, code), c.length) << c.what;
    if (c.length > 0) {
      EXPECT_EQ(code, c.code) << c.what;
    }
    // Each row holds a single sequence or a broken one, so the text is UTF-8 just when the decoded
    // length covers it: "three bytes" gives 3 of 3 and passes, "cut short" gives 0 of 2 and must
    // fail.
    EXPECT_EQ(IsUtf8(c.text), c.length == c.text.size() && c.length > 0) << c.what;
  }
}

TEST(Utf8Test, AWholeTextIsUtf8OnlyWhenEverySequenceIs) {
  EXPECT_TRUE(IsUtf8(""));
  EXPECT_TRUE(IsUtf8("Caf\xc3\xa9 \xf0\x9f\x90\x91"));
  EXPECT_FALSE(IsUtf8("Caf\xc3\xa9 \xe9"));
  std::uint32_t code = 0;
  EXPECT_EQ(DecodeUtf8("ab", 2, code), 0u);  // past the end
}

}  // namespace
