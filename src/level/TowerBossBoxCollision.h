#pragma once

#include "data/Prelude.h"

namespace game {

/// On the trigger of a tower that a launched boss flies through. Its object's children are groups
/// of pieces, each piece with a Body2D, and they scatter once.
class TowerBossBoxCollision final : public Component {
 private:
  void whenTriggered(const Contact& contact) override;
};

}  // namespace game
