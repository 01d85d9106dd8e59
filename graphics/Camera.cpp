/*
 * Composes the view matrix at construction; later field changes need another BuildView.
 */
#include "graphics/Camera.h"

Camera::Camera() { BuildView(); }

void Camera::BuildView() {
  view = Mat3::Scale(zoom, zoom) * Mat3::Rotation(-angle) * Mat3::Translation(-positionX, -positionY);
}
