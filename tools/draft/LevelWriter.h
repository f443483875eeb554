#pragma once

#include "data/LevelData.h"

#include <string>

namespace draft {

/// A level in the layout of the shipped files: one line for each slot, and only the members that
/// differ from their zero value, so that the loader reads back the same level.
std::string writeLevel(const game::LevelDataScriptable& level);

}  // namespace draft
