#pragma once

#include "level/PhysicsLayers.h"
#include "engine/scene/Object.h"

namespace scenes {

/// Raises a wall behind the giant who strikes its object, so that he comes down in view instead of
/// rebounding out of it.
class Backstop final : public engine::Component {
 public:
  explicit Backstop(engine::ObjectRef wall) : wall_(wall) {}

 private:
  void whenCollided(const engine::Contact& contact) override {
    if (game::PhysicsLayer::smashesScenery(contact.other->layer)) wall_->setActive(true);
  }

  engine::ObjectRef wall_;
};

}  // namespace scenes
