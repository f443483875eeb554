/*
 * Shortens a box by one step at each trigger, and bursts it if its number is 0 by then. The number
 * is only read and redrawn here, so it must be changed before the trigger. The collider stays off
 * during the delay, and a burst box never switches it back on.
 */
#include "level/hazards/RedBoxScript.h"

#include "flow/GameplayController.h"
#include "level/NumberValue.h"
#include "engine/physics/Collider.h"

#include <algorithm>

namespace game {
namespace {

void setScaleAlong(ObjectRef target, float Vec3::*axis, float value) {
  Vec3 scale = target->localScale();
  scale.*axis = value;
  target->setLocalScale(scale);
}

}  // namespace

void RedBoxScript::resetBoxCollider() { start(loseStep()); }

void RedBoxScript::renderSize() {
  setScaleAlong(widthTransformScale, &Vec3::x, sizeWidth);
  setScaleAlong(lengthTransformScale, &Vec3::z, sizeLength);
  numberValue->renderValueNumber();
}

Sequence RedBoxScript::loseStep() {
  boxCollider->setEnabled(false);
  numberValue->renderValueNumber();
  stepCurrent = std::max(stepCurrent - 1, 0);
  if (numberValue->valueNumber == 0) {
    showSteps(stepCurrent);
    burst();
    co_return;
  }
  showSteps(std::max(stepCurrent, 1));  // a box that still has a number stays in sight
  co_await seconds(timeDelayPerStep);
  boxCollider->setEnabled(true);
}

void RedBoxScript::showSteps(int steps) const {
  // With 3 of 5 steps left, a length of 1 shows as 0.6. The lower bound of 1 avoids a division by
  // 0.
  const float share = static_cast<float>(steps) / static_cast<float>(std::max(stepDamage, 1));
  setScaleAlong(lengthTransformScale, &Vec3::z, sizeLength * share);
}

void RedBoxScript::burst() {
  const Ref<GameplayController> gameplay = GameplayController::instance;
  gameplay->setEffect(gameplay->effectTransform, "RedBoxDestroyEffect",
                      object().position() + Vec3(0, 0.05f, 0.05f));
  object().setActive(false);
}

}  // namespace game
