#pragma once

#include "level/hazards/EllipseMover.h"

namespace engine {
class Collider;
}

namespace game {

/// The ellipse mover of a saw blade, which runs in a groove.
class SawBladeMoveScript final : public EllipseMover {
 public:
  /// The groove's length at scale 1. It is also that much longer than the track.
  static constexpr float grooveLength = 0.2f;

  ObjectRef blackHoleMove;  // the groove
  Ref<Collider> boxCollider;

  /// Also stretches the groove over the track.
  void renderStartPos() override;
  /// Switches the collider off for a moment, so that whatever it touches is struck anew.
  void resetBoxCollider();

 private:
  Sequence blinkCollider();
};

}  // namespace game
