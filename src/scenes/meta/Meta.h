#pragma once

#include "engine/scene/Node.h"

namespace scenes {

/// The shop, the wheel and the missions: each a controller, a page beside the menu and a button on
/// it. They come after the menu, and before the panels that open over them.
void buildShop(engine::Node scene);
void buildLuckySpin(engine::Node scene);
void buildMissions(engine::Node scene);

}  // namespace scenes
