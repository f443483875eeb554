#pragma once

#include "engine/scene/Prefab.h"

namespace scenes {

/// The hero's floor as the loose masonry that bursts from him when he grows.
engine::Prefab breakableFloorTemplate();

/// What a beaten giant flies into: a watchtower that it scatters, and the crag that stops it.
engine::Prefab crashSiteTemplate();

}  // namespace scenes
