/*
 * Checks that IsUsableNumber refuses infinities and NaN, and that IsUsableSize refuses negative
 * values as well.
 */
#include "editor/EditorWidgets.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

TEST(EditedNumbers, SizesMustBeFiniteAndNotNegative) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Case {
    float value;
    bool size;
    bool number;
  };
  // Zero still counts as a size. NaN needs its own case because every ordering comparison with it
  // is false, so a test for "less than zero" alone would let it through.
  for (const Case& c : {Case{0.0f, true, true}, Case{2.5f, true, true}, Case{-0.5f, false, true},
                        Case{inf, false, false}, Case{-inf, false, false},
                        Case{nan, false, false}}) {
    EXPECT_EQ(IsUsableSize(c.value), c.size) << c.value;
    EXPECT_EQ(IsUsableNumber(c.value), c.number) << c.value;
  }
}

}  // namespace
