#pragma once

#include "engine/physics/Body.h"
#include "engine/scene/Component.h"

namespace engine {

/// Pins the Body of its object to another, as a limb to its trunk. The joint is made from the pose
/// of the moment both are simulated. Bodies that are joined, however indirectly, pass through each
/// other.
class CharacterJoint final : public Component {
 public:
  Ref<Body> connectedBody;
  /// The pivot, in this object's local space.
  Vec3 anchor;
  /// The pivot in the connected body's local space; worked out from the pose unless that is off.
  Vec3 connectedAnchor;
  bool autoConnectedAnchor = true;
  /// How far this object may turn about z against the connected one, in degrees from parallel and
  /// as its own local rotation counts them. A pose outside them widens them.
  float lowLimit = -60;
  float highLimit = 60;
};

}  // namespace engine
