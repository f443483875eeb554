/*
 * Stacks a hidden picture for each prize at one spot: coins, gems, then one group per item family.
 * A picture inside a family shows only when its group is shown too, because both start hidden.
 */
#include "scenes/kit/GiftIcons.h"

#include "scenes/cast/Cast.h"
#include "scenes/kit/Kit.h"

namespace scenes::kit {
namespace {

using namespace game::StaticKeyEnum;

// Pictures follow the order of enumValues and are named after their ids, with the prefix in front;
// skins alone are also tinted with their own colour.
template <class Id>
void addFamily(Node set, float width, const std::string& prefix = {}) {
  const Node icons = box(box(set, "Family").hidden(), "Icons");
  for (const Id id : enumValues<Id>()) {
    const Node item = icon(icons, itemIcon(id), {}, width).hidden();
    item->name = prefix + std::string(enumName(id));
    if constexpr (std::is_same_v<Id, SkinId>) item.find<Image>().color = skinColor(id);
  }
}

}  // namespace

Node giftIcons(Node parent, Vec2 position, float width) {
  const Node set = box(parent, "GiftIcons", at(position.x, position.y, width, width));
  icon(set, "ui/icon/coins", {}, width).hidden();
  icon(set, "ui/icon/gems", {0, width * 0.1f}, width).hidden();
  addFamily<HeadSkinId>(set, width);
  addFamily<SkinId>(set, width);
  addFamily<CostumeSkinId>(set, width);
  addFamily<WeaponsId>(set, width, "Weapon_");
  return set;
}

}  // namespace scenes::kit
