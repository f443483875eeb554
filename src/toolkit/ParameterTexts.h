#pragma once

#include "data/ParameterEvent.h"
#include "toolkit/EventParameter.h"

#include <vector>

namespace game {

enum class Booleans { Send, Skip };

/// Each parameter as the first kind it has of integer, float, text and boolean; one with none of
/// them is left out. Throws `std::invalid_argument` when two that are kept share a name.
ZepToolKit::TextParameters parameterTexts(const std::vector<ParameterEvent>& parameters,
                                          Booleans booleans);

}  // namespace game
