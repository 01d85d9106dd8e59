#pragma once
// The current power-up pattern number: the last "BUFFPATTERNS" a level or character file gave,
// or the pattern the power-up generator switched to since. 0 means none: then the power-ups of
// types 8 and 9 in a level file are not created. Saving a level writes its current value.
#include <cstdint>

struct BuffPatterns {
  std::int32_t current = 0;
};

/// The running engine's record; with no engine, one record of the process stands in.
BuffPatterns& CurrentBuffPatterns();
