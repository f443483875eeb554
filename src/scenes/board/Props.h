#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Node.h"

#include <string_view>

namespace scenes {

/// Adds a child that shows a picture, and is named after it.
engine::Node addPicture(engine::Node parent, std::string_view picture, int order = 0,
                        engine::Color tint = {});

/// Adds an unseen box that bodies cannot pass, reaching through the board's whole depth.
engine::Node addSolid(engine::Node parent, engine::Vec2 lowCorner, engine::Vec2 highCorner);

}  // namespace scenes
