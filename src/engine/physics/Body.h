#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A 3D rigid body. While it is simulated it drives its object; while it is kinematic it takes no
/// part in the world and costs nothing. Its fields are read when it starts being simulated.
/// Without a Collider it falls through everything.
class Body final : public Component {
 public:
  float mass = 1;
  float linearDamping = 0.02f;  // the share of its speed lost in a second
  float angularDamping = 0.3f;
  /// Moves in x and y and turns about z only, so that a cut-out keeps facing the camera.
  bool planar = true;

  void setKinematic(bool kinematic);

  /// These do nothing to a kinematic body.
  void addImpulse(Vec3 impulse);
  void addImpulseAt(Vec3 impulse, Vec3 worldPoint);
  Vec3 velocity() const;

 private:
  void whenEnabled() override;
  void whenDisabled() override;

  bool kinematic_ = false;
};

}  // namespace engine
