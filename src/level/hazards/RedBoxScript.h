#pragma once

#include "data/Prelude.h"

namespace engine {
class Collider;
}

namespace game {

class NumberValue;

/// A box that loses a step of its length at each trigger, and bursts once its number is 0.
class RedBoxScript final : public Component {
 public:
  Ref<NumberValue> numberValue;
  int stepDamage = 5;  // the steps of the full length
  float sizeWidth = 0.35f;
  ObjectRef widthTransformScale;
  float sizeLength = 1;
  ObjectRef lengthTransformScale;
  float timeDelayPerStep = 0;  // seconds that the collider stays off after a trigger
  Ref<Collider> boxCollider;
  int stepCurrent = 0;  // the steps left

  /// One trigger.
  void resetBoxCollider();
  /// Shows the box at its full size, with its number.
  void renderSize();

 private:
  Sequence loseStep();
  void showSteps(int steps) const;
  void burst();
};

}  // namespace game
