#pragma once

#include "engine/scene/Node.h"

namespace game {
class NumberValue;
}

namespace scenes {

/// For the hero, enemies, gains and traps.
enum class BadgeShape { Shield, Hexagon, Pill, Square };

/// Gives `owner` a number: a `NumberValue` on it, and its label as its next child, with the middle
/// of the number `height` above its feet. The label's child 0 is the plate, which may be scaled.
game::NumberValue& addBadge(engine::Node owner, BadgeShape shape, float height = 1.45f);

}  // namespace scenes
