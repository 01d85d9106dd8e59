#pragma once
// The cursor in world units: the platform knows the cursor's pixels, the graphics system the
// view they are seen through.
#include "engine/Vec3.h"

/// The cursor in world units, as (x, y, 1): the client area's edges map to the camera view's
/// edges, whatever the client size.
Vec3 GetMouseWorldPosition();
