#pragma once

#include "engine/scene/Node.h"

namespace scenes {

/// Adds the game's analytics adapters to the persistent root.
void addAnalyticsAdapters(engine::Node root);

}  // namespace scenes
