#pragma once
// The one fixed view of the game, owned by the graphics system: with its start values the view
// is diag(0.1, 0.1, 1), so the visible world is x and y in -10 ... 10.
#include "graphics/Mat3.h"

class Camera {
 public:
  /// Builds the view from the start values.
  Camera();

  /// view = S(zoom) * R(-angle) * T(-position).
  void BuildView();

  Mat3 view;
  float positionX = 0.0f;
  float positionY = 0.0f;
  float zoom = 0.1f;
  float angle = 0.0f;
};
