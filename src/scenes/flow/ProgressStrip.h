#pragma once

#include "scenes/kit/Kit.h"

namespace scenes {

/// The level's caption over six steps, 220 × 80, kept up to date by the gameplay controller.
Node addProgressStrip(Node parent, Vec2 position, Vec2 anchor = Anchor::center);

}  // namespace scenes
