#pragma once

#include "engine/scene/Node.h"

namespace scenes {

/// The UIController with its sound table and layout switch, and a canvas above the game's own with
/// the settings, the rate prompt, notices, blockers and covers. It comes before any panel: canvases
/// and counters sign up with it as they are built.
void buildShell(engine::Node scene);

/// A full-screen picture of the game with a progress gauge as its second child. It starts hidden.
engine::Node addLoadingCover(engine::Node canvas, std::string name);

}  // namespace scenes
