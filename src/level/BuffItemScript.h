#pragma once

#include "level/FloorActor.h"

namespace game {

/// A buff, a weapon, a key or a gate.
class BuffItemScript final : public FloorActor {
 public:
  StaticKeyEnum::BuffItemId buffItemId{};
  StaticKeyEnum::WeaponsId weaponsId{};
  bool isActiveItem = false;  ///< The gate has been opened.

  bool isClosedGate() const {
    return buffItemId == StaticKeyEnum::BuffItemId::GateObject && !isActiveItem;
  }
  /// A gate's two leaves are the children of its model, each with a swing that waits disabled.
  void openGate();
};

}  // namespace game
