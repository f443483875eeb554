/*
 * Adds to the ellipse motion a groove that fits the track and a collider that can be blinked.
 */
#include "level/hazards/SawBladeMoveScript.h"

#include "engine/physics/Collider.h"

namespace game {

void SawBladeMoveScript::renderStartPos() {
  EllipseMover::renderStartPos();
  // A half-width of 0.4 gives (0.8 + 0.2) / 0.2 = 5.
  blackHoleMove->setLocalScale({(2 * elipSize.x + grooveLength) / grooveLength, 1, 1});
}

void SawBladeMoveScript::resetBoxCollider() { start(blinkCollider()); }

Sequence SawBladeMoveScript::blinkCollider() {
  boxCollider->setEnabled(false);
  co_await seconds(0.02f);
  boxCollider->setEnabled(true);
}

}  // namespace game
