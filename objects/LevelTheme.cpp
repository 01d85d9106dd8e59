#include "objects/LevelTheme.h"

bool gUnderwaterLevel = false;
bool gWinterLevel = false;
