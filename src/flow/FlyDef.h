#pragma once

#include "data/Prelude.h"

#include <string>

namespace game {

/// A payment that flies to its counter as a handful of icons, the seeds. Each Vec2 is a range from
/// which every seed draws its own value; lengths are in world units.
struct FlyDef {
  int amount = 0;
  int countSeed = 1;
  ObjectRef startTransform;
  Vec3 offsetStart{0};
  ObjectRef targetFly;
  Vec2 offsetCurve{-2, 2};  ///< How far the flight bows sideways.
  Vec2 offsetX{-0.5f, 0.5f};
  Vec2 offsetY{-0.5f, 0.5f};
  Vec2 timeRange{1, 1.4f};         ///< Seconds in the air.
  Vec2 timeDelayFly{0.25f, 0.4f};  ///< Seconds before setting off.
  std::string source;              ///< What earned it, for analytics.
};

}  // namespace game
