/*
 * Re-centres a strip on the camera in the late update, shifted by at most half its period.
 */
#include "scenes/board/Parallax.h"

#include <cmath>

namespace scenes {

using namespace engine;

void Parallax::lateUpdate() {
  const float cameraX = def_.camera->position().x;
  const double passed = cameraX * def_.pace + Time::now() * def_.drift;
  Vec3 position = object().position();
  // With a period of 4, a passed distance of 9 leaves 1, so the strip sits 1 left of the camera.
  const float x = cameraX - static_cast<float>(std::remainder(passed, def_.period));
  if (x == position.x) return;
  position.x = x;
  object().setPosition(position);
}

}  // namespace scenes
