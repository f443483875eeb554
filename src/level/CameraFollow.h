#pragma once

#include "data/Prelude.h"

namespace game {

/// On the rig that carries the camera. It chases a launched boss along the ground.
class CameraFollow final : public Component {
 public:
  static inline Ref<CameraFollow> instance;

  bool isFollow = false;
  ObjectRef targetFollowTransform;

  /// None stops the chase.
  void follow(ObjectRef target);
  /// One frame's pull towards the target's x, and towards y = z = 0.
  void followTarget();

 private:
  void whenCreated() override;
  void update() override;
};

}  // namespace game
