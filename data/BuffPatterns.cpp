#include "data/BuffPatterns.h"

std::int32_t gBuffPatterns = 0;
