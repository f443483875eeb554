/*
 * Turns the ids of weapons, head items, costumes and skins into the colours, materials and picture
 * paths by which they are shown.
 */
#include "scenes/cast/Cast.h"

#include <fmt/format.h>

#include <array>

namespace scenes {

using namespace engine;
using namespace game::StaticKeyEnum;

Color skinColor(SkinId id) {
  // The id's place in the enum picks the colour, so the order here must follow `SkinId`. A surplus
  // entry does not compile, but one forgotten at the end would be 0.
  constexpr std::array<std::uint32_t, enumCount<SkinId>> colors{
      0x3fa2ff,  // Blue
      0xc452d8,  // Grape
      0xaab2c8,  // Gray
      0x35b85a,  // Green
      0xffa05c,  // Melon
      0xffe747,  // Limon
      0xa5f58c,  // LightGreen
      0xff9ad5,  // Pink
      0x9478ff,  // Purple
  };
  return Color::hex(colors.at(enumIndex(id)));
}

std::vector<Material> skinMaterials() {
  std::vector<Material> materials;
  for (const SkinId id : enumValues<SkinId>()) {
    materials.push_back({std::string(enumName(id)), skinColor(id)});
  }
  return materials;
}

// The path is built from the enumerator's name, so renaming an enumerator means renaming its
// picture too.
std::string itemIcon(WeaponsId id) { return fmt::format("figures/weapons/icon{}", enumName(id)); }

std::string itemIcon(HeadSkinId id) { return fmt::format("figures/heads/icon{}", enumName(id)); }

std::string itemIcon(CostumeSkinId id) {
  return fmt::format("figures/costumes/icon{}", enumName(id));
}

std::string itemIcon(SkinId) { return "figures/body/icon"; }

}  // namespace scenes
