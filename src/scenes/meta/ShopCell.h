#pragma once

#include "engine/scene/Node.h"

#include <string>

namespace game {
class ShopController;
}

namespace scenes {

/// What the cells of one family's grid call.
struct ShopOperations {
  using Operation = void (game::ShopController::*)(engine::ObjectRef);

  std::string family;  ///< As it is spelled in the operations' names.
  Operation choose;
  Operation buyByCoin;
  Operation buyByReward;
  Operation buyByDiamond;
};

inline constexpr engine::Vec2 kShopCellSize{80, 104};

/// One item of a grid, with every mark that the shop may show on it.
void addShopCell(engine::Node row, float x, const std::string& icon, game::ShopController& shop,
                 const ShopOperations& operations);

}  // namespace scenes
