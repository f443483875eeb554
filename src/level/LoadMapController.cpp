/*
 * Registers the first controller as the shared instance and stops a running level, cancelling its
 * sequences before gravity, input, camera and captions are reset, so that they can't disturb them
 * again.
 */
#include "level/LoadMapController.h"

#include "level/CameraFollow.h"
#include "level/JoystickNumberController.h"
#include "engine/tween/Tween.h"

namespace game {

void LoadMapController::whenCreated() {
  if (!instance) instance = this;
}

void LoadMapController::cancelLevel() {
  levelScope.cancel();
  boardScope.cancel();
  restoreGravity();
  JoystickNumberController::instance->disableJoystick();
  CameraFollow::instance->follow(nullptr);
  Tween::stop(CameraFollow::instance->object());
  completeTextGameObject->setActive(false);
  failedTextGameObject->setActive(false);
}

}  // namespace game
