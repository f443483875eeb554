#pragma once

#include "scenes/kit/Kit.h"

#include <array>
#include <string>

namespace scenes::kit {

/// The picture of that tone in a sheet that has one for each.
inline std::string inTone(std::string sheet, Tone tone) {
  constexpr std::array kNames{"green", "gold", "blue", "purple", "red", "grey"};
  return sheet.append(kNames.at(static_cast<std::size_t>(tone)));
}

}  // namespace scenes::kit
