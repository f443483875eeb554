/*
 * Holds what both sides of a fight share: playing a state with a return to idle, finding hit
 * points, and falling limp.
 */
#include "level/Fighter.h"

#include "level/LoadMapController.h"
#include "level/RagdollHelper.h"
#include "engine/physics/Body.h"

namespace game {

void Fighter::act(std::string state, float crossFadeTime, float crossFadeToIdle) {
  setAnim({.nameAnimation = std::move(state),
           .crossFadeTime = crossFadeTime,
           .nextAnimation = idleState(),
           .loopNextAnimation = true,
           .crossFadeTimeNextAnim = crossFadeToIdle});
}

Vec3 Fighter::hitPoint(std::string_view height) const {
  constexpr std::array<std::string_view, 3> kHeights{"Top", "Middle", "Bottom"};
  const auto found = std::ranges::find(kHeights, height);
  if (found == kHeights.end()) return damagePos->position();
  // The order of the names must match the order of the children: "Bottom" is index 2, the third
  // child.
  return damagePos->child(static_cast<int>(found - kHeights.begin()))->position();
}

void Fighter::collapse(Vec3 force) {
  object().translate({0, 0, kFallDepth});
  LoadMapController::resetCharacterJoint(modelGameObject);
  hideNumber();
  // The impulse comes last, once the body is limp.
  ragdollHelper->setRagdolledTrue();
  rootRigidbody->addImpulse(force);
}

}  // namespace game
