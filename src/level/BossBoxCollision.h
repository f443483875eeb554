#pragma once

#include "data/Prelude.h"

namespace game {

/// On the solid collider that ends a launched boss's flight.
class BossBoxCollision final : public Component {
 private:
  void whenCollided(const Contact& contact) override;
};

}  // namespace game
