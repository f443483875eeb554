#pragma once

#include "solver/Model.h"

#include <string>
#include <vector>

namespace solver {

/// The rules that every shipped level keeps to and that a look at its data can check, besides
/// being winnable and never stranding the player.
std::vector<std::string> brokenRules(const game::LevelDataScriptable& level,
                                     const Placement& placement, const model::Board& board);

}  // namespace solver
