#pragma once

#include "engine/scene/Node.h"

namespace scenes {

/// The sky and the country behind a tower set, in the set's theme.
void buildBackdrop(engine::Node backdrop, engine::ObjectRef camera);

/// The solid ground under a tower set. It is drawn in front of the floors that rise out of it.
void buildGround(engine::Node ground, engine::ObjectRef camera);

}  // namespace scenes
