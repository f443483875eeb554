#pragma once

#include "engine/core/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <optional>
#include <string>
#include <vector>

/// What the driver can see of the running game. Looking changes nothing.
namespace app::observe {

struct NamedButton {
  std::string name;  // with #0, #1 and so on where several share one
  engine::Vec2 screenPosition;
};

std::vector<NamedButton> buttons();
std::vector<std::string> panels();
std::vector<std::string> texts();
nlohmann::ordered_json prefs();
/// Null while no board is built.
nlohmann::ordered_json level();

bool levelTakesInputOrIsOver();

/// Where to put a finger to reach a floor; none if it does not exist or is hidden.
std::optional<engine::Vec2> floorOnScreen(int tower, int floor);
std::optional<engine::Vec2> heroFloorOnScreen();

}  // namespace app::observe
