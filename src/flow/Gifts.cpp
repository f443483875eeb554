// Showing what was hit and what was won.

#include "flow/GameplayController.h"
#include "level/PlayerUICharacter.h"
#include "level/PoolingScript.h"
#include "meta/ShopController.h"
#include "engine/draw/Text.h"

namespace game {
namespace {

using Kind = Gift::Kind;

/// The children of a gift icon set. Each family of items keeps its icons under its own first child.
constexpr std::array kIconOrder{Kind::Coin, Kind::Diamond, Kind::Head,
                                Kind::Skin, Kind::Costume, Kind::Weapon};

// A group with a PoolingScript leaves the choice to its pool. Any other group gives its first
// inactive child, or null when all its children are in use.
ObjectRef freeInstance(ObjectRef group) {
  if (const auto pool = group->get<PoolingScript>()) return pool->getPoolGameObject();
  for (const ObjectRef instance : group->children()) {
    if (!instance->isActive()) return instance;
  }
  return nullptr;
}

}  // namespace

// Returns null and shows nothing when the pool is null, the name is not found or no instance is
// free, so callers have to check the result before using it. The effect is moved before it is
// switched on, so it does not appear at its previous place.
ObjectRef GameplayController::setEffect(ObjectRef pool, std::string_view nameEffect, Vec3 pos) {
  const ObjectRef group = pool ? pool->findChild(nameEffect) : nullptr;
  const ObjectRef effect = group ? freeInstance(group) : nullptr;
  if (effect) {
    effect->setPosition(pos);
    effect->setActive(true);
  }
  return effect;
}

void GameplayController::setGiftItem(Kind typeGift, const std::string& value, Ref<Text> textValue,
                                     ObjectRef t_ListGift) {
  const bool isCurrency = Gift{typeGift}.isCurrency();
  // An item clears the label, so a slot that showed an amount before does not keep it.
  if (textValue) textValue->setText(isCurrency ? value : "");
  for (const ObjectRef family : t_ListGift->children()) family->setActive(false);

  const auto found = std::ranges::find(kIconOrder, typeGift);
  if (found == kIconOrder.end()) return;
  // The position in kIconOrder is also the child index: Costume is entry 4, so child 4 is shown.
  // Reordering either side alone would show the wrong family.
  const ObjectRef family = t_ListGift->child(found - kIconOrder.begin());
  family->setActive(true);
  if (!isCurrency) {
    // Weapon icons carry a prefix that the gift's id lacks: id "Axe" is looked up as "Weapon_Axe",
    // while a head keeps its plain id.
    StaticVar::setActiveChildTransform(family->child(0),
                                       typeGift == Kind::Weapon ? "Weapon_" + value : value);
  }
}

void GameplayController::showRewardGiftPopup(const Gift& gift) {
  setGiftItem(gift.kind, gift.value(), rewardPopupSlot.amountLabel, rewardPopupSlot.icons);
  rewardPopupPanel->setActive(true);
}

// Each locked item becomes a gift with the default amount of 1. The key boxes pass false, so skin
// colours do not turn up in chests.
std::vector<Gift> GameplayController::getSkinNotUnlock(bool isIncludeSkinColor) {
  std::vector<Gift> locked;
  const auto add = [&](Kind kind, const std::vector<std::string>& ids) {
    for (const std::string& id : ids) locked.push_back({kind, id});
  };
  add(Kind::Weapon, ShopController::getWeaponNotUnlock());
  add(Kind::Head, ShopController::getHeadNotUnlock());
  add(Kind::Costume, ShopController::getCostumeNotUnlock());
  if (isIncludeSkinColor) add(Kind::Skin, ShopController::getSkinNotUnlock());
  return locked;
}

void GameplayController::resetCharacterUI() {
  for (const auto preview : listPlayerUI) {
    // Empty entries and hidden previews are passed over.
    if (preview && preview->object().isActiveInHierarchy()) preview->resetSkinCharacter();
  }
}

}  // namespace game
