/*
 * Pulls the rig towards the followed object each frame until the target is cleared.
 */
#include "level/CameraFollow.h"

namespace game {

void CameraFollow::whenCreated() {
  if (!instance) instance = this;
}

void CameraFollow::update() {
  if (isFollow) followTarget();
}

void CameraFollow::follow(ObjectRef target) {
  targetFollowTransform = target;
  isFollow = static_cast<bool>(target);
}

void CameraFollow::followTarget() {
  // This share of the remaining distance goes each frame: 10 units become 4, then 1.6.
  constexpr float kPull = 0.6f;
  if (!targetFollowTransform) return;
  const Vec3 goal(targetFollowTransform->position().x, 0, 0);
  object().setPosition(glm::mix(object().position(), goal, kPull));
}

}  // namespace game
