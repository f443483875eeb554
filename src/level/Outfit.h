#pragma once

#include "data/Prelude.h"
#include "data/StaticKeyEnum.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Color;
}

namespace game {

/// What the hero wears and holds, in a level and in his previews alike. A slot's children are its
/// items, each named after its id. A saved choice that names no item counts as the default.
class Outfit {
 public:
  StaticKeyEnum::WeaponsId weaponsId{};
  std::vector<ObjectRef> weaponsPos;
  ObjectRef headPos;
  std::vector<ObjectRef> costumePos;  ///< The first gives way to a head item.

  // The items that are showing.
  std::vector<ObjectRef> weaponsActive;
  std::vector<ObjectRef> headActive;
  std::vector<ObjectRef> costumeActive;

  /// Shows `weaponsId`.
  void setWeapons();
  /// Each shows the saved choice.
  void setHead();
  void setCostume();

 protected:
  ~Outfit() = default;

  static std::string savedSkin();
  /// Puts on the saved weapon, costume and head item.
  void wearSavedItems();
  std::string weaponIdleState() const;
  /// Recolours every piece of skin under `wearer`. Gives the colour, if there is such a skin.
  static std::optional<Color> paintSkin(Object& wearer, std::string_view skinId);
};

}  // namespace game
