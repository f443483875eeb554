#pragma once

#include "engine/scene/Component.h"

namespace engine {

/// A piece of debris: a box in a flat world of its own, with a gravity of 9.81, that drives its
/// object's x, y and turn. It hangs still until it is first pushed, and touches nothing.
class Body2D final : public Component {
 public:
  Vec2 size{0.5f};  // local units
  float mass = 1;
  float gravityScale = 1;
  float angularDamping = 0.5f;

  void addImpulseAt(Vec2 impulse, Vec2 worldPoint);
  Vec2 velocity() const;

 private:
  void whenDisabled() override;
};

}  // namespace engine
