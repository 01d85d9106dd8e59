// The list of recipe groups and the run of all of them.
#pragma once

#include "core/Output.h"

namespace art {

// Draws every group into `out`, on up to `threads` threads. The output does not depend on the
// thread count or on the order in which the groups finish.
void generateAll(Output& out, unsigned threads);

}  // namespace art
