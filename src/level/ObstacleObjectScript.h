#pragma once

#include "level/FloorActor.h"

namespace game {

/// A trap, which takes its number away from the hero's.
class ObstacleObjectScript final : public FloorActor {
 public:
  StaticKeyEnum::ObstacleObjectId obstacleObjectId{};
};

}  // namespace game
