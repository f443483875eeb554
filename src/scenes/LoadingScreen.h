#pragma once

#include "engine/scene/Node.h"

namespace scenes {

/// The loading scene, and the root that outlives it with all that both scenes need.
void buildLoadingScreen(engine::Node scene);

}  // namespace scenes
