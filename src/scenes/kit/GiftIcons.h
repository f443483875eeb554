#pragma once

#include "engine/scene/Node.h"

namespace scenes::kit {

/// Every prize's picture, one on top of the other and all hidden, for
/// GameplayController::setGiftItem to choose from.
engine::Node giftIcons(engine::Node parent, engine::Vec2 position, float width);

}  // namespace scenes::kit
