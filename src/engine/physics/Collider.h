#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A shape in its object's local space, scaled with it. It is the shape of the Body on the same
/// object; without one it is scenery that follows its object. One to an object.
class Collider final : public Component {
 public:
  enum class Shape { Box, Sphere, Capsule };

  Collider() = default;
  explicit Collider(Vec3 boxSize, Vec3 boxCenter = {}) : size(boxSize), center(boxCenter) {}

  Shape shape = Shape::Box;
  /// Full extents. A sphere's diameter is x; a capsule's diameter is x and its whole height y.
  Vec3 size{1};
  Vec3 center;
  /// Reports the moving bodies that enter it instead of stopping them.
  bool isTrigger = false;
  float friction = 0.7f;
  float bounciness = 0;

 private:
  void whenEnabled() override;
  void whenDisabled() override;
};

}  // namespace engine
