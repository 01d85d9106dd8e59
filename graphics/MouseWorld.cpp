/*
 * Reads the camera's view by message and uses it to turn the cursor's client pixels into world
 * units.
 */
#include "graphics/MouseWorld.h"

#include "engine/Engine.h"
#include "graphics/Camera.h"
#include "platform/InputState.h"
#include "platform/WindowsSystem.h"

Vec3 GetMouseWorldPosition() {
  // The game's camera stands in while no graphics system answers.
  static const Camera kDefaultCamera;
  GetCamera request;
  Engine::Deliver("Graphics", &request);
  const Mat3& view = request.camera ? request.camera->view : kDefaultCamera.view;
  const Vec3 client = GetMouseClientPosition();
  // The view's x and y scales come first, then its translation, the elements m[6] and m[7].
  return ClientToWorld(client.x, client.y, CurrentWindowState().clientWidth,
                       CurrentWindowState().clientHeight,
                       view.At(0, 0), view.At(1, 1), view.At(0, 2), view.At(1, 2));
}
