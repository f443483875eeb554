#pragma once

#include "level/hazards/EllipseMover.h"

namespace game {

/// The ellipse mover with nothing added.
class ElipMoveScript final : public EllipseMover {};

}  // namespace game
