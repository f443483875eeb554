/*
 * Sells and hands over shop items. Each buying function first checks that the item is priced its
 * way and not yet owned, then takes payment or shows an ad, and ends in deliver. From there unlock
 * changes the save and refreshes the lucky wheel and the shop, after which the unlock is reported
 * to analytics.
 */
#include "ads/AdsController.h"
#include "data/ParameterEvent.h"
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "meta/LuckySpinController.h"
#include "meta/ShopController.h"
#include "toolkit/ZepAnalytics.h"
#include "ui/UIController.h"

#include <nlohmann/json.hpp>

#include <algorithm>

namespace game {

using StaticVar::keyDataSave;

bool ShopController::isOwned(const ShopFamily& family, const std::string& id) {
  return std::ranges::count(owned(family), id) > 0;
}

// Keeps the order of the family's ids. A saved id that the family does not list has no effect on
// the result.
ShopController::Ids ShopController::notOwned(const ShopFamily& family) {
  const Ids ownedIds = owned(family);
  Ids ids;
  for (const std::string_view id : family.ids) {
    if (std::ranges::count(ownedIds, id) == 0) ids.emplace_back(id);
  }
  return ids;
}

bool ShopController::isOnSale(const Item& item, PriceKind way) {
  return item.price.kind == way && !isOwned(item.family, item.id);
}

void ShopController::buyByCoin(const Item& item) {
  if (!isOnSale(item, PriceKind::Coins)) return;
  const int price = item.price.amount;
  if (!SaveGame::instance->checkCoin(price)) {
    UIController::instance->setNoticationText(fmt::format("You enough {} coins.", price));
  } else if (SaveGame::instance->changeCoin(-price, std::string(item.family.coinSource))) {
    deliver(item, "by_coin");
  }
}

void ShopController::buyByDiamond(const Item& item) {
  const int price = item.price.amount;
  const int gems = SaveGame::instance->getValueNode<int>(keyDataSave::Diamond);
  if (!isOnSale(item, PriceKind::Gems) || gems < price) return;

  // Payment comes before delivery: with 100 gems and a price of 30, 70 are stored.
  SaveGame::instance->setValueNode(keyDataSave::Diamond, gems - price, true);
  UIController::instance->setDiamond();
  deliver(item, "by_gem");
  if (const auto analytics = ZepToolKit::ZepAnalytics::Instance()) {
    analytics->SpendVirtualCurrency(price, "gem", fmt::format("buy_{}", item.family.word));
  }
}

void ShopController::buyByReward(const Item& item) {
  if (!isOnSale(item, PriceKind::Video)) return;
  // The callback holds its own copy of the item, since the caller's reference may be gone by the
  // time the reward arrives.
  AdsController::instance->ShowRewardedAdWithCheck(
      fmt::format("reward_{}", item.family.word),
      boundTo(this, [this, item] { deliver(item, "by_reward"); }), nullptr);
}

void ShopController::deliver(const Item& item, const char* way) {
  UIController::instance->onSound(StaticVar::keySound::BuyClaim);
  unlock(item.family, item.id);
  GameplayController::instance->resetCharacterUI();
  reportUnlock(item.family, item.id, way);
}

void ShopController::unlock(const ShopFamily& family, const std::string& id) {
  // An id already owned leaves the save and the current choice alone, though deliver still goes on
  // to report it.
  if (isOwned(family, id)) return;

  SaveGame::Json save = SaveGame::instance->getDataSave();
  SaveGame::Json& ownedIds = save[SaveKey(family.ownedNode).name];
  // A missing node reads as null, so it is made an empty array before the first id is added.
  if (!ownedIds.is_array()) ownedIds = SaveGame::Json::array();
  ownedIds.push_back(id);
  // A newly unlocked item also becomes the chosen one of its family.
  save[SaveKey(family.chosenNode).name] = id;
  SaveGame::instance->setDataSave(save.dump());

  // The wheel may have been offering this very item.
  LuckySpinController::instance->setupGift();
  LuckySpinController::instance->loadLuckyPanel();
  loadShop();
  start(setAnimChangeSkinIEnumerator());
}

void ShopController::reportUnlock(const ShopFamily& family, const std::string& id,
                                  const char* way) {
  AdsController::instance->logEvent(
      family.unlockEvent, {{"unlock_type", way}, {fmt::format("{}_id", family.word), id}});
}

}  // namespace game
