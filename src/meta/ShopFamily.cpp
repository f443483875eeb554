/*
 * Sets up the four cosmetic families that the shop code takes as a parameter, so that one set of
 * buying and unlocking functions serves them all. Each family ties its ids and costs to the save
 * nodes and the analytics names that go with them. Price::fromCost is separate from the tables: it
 * turns a raw cost number into the way an item is had and the amount due.
 */
#include "meta/ShopFamily.h"

#include "data/StaticKeyEnum.h"

namespace game {

using StaticVar::keyDataSave;

// The ids and costs are spans, so nothing is copied and the arrays behind them must outlive the
// family. With firstShown left out, the grid starts at item 0.
const ShopFamily ShopFamily::skin{.word = "skin",
                                  .ids = enumNames<StaticKeyEnum::SkinId>,
                                  .costs = StaticKeyEnum::CostSkin,
                                  .ownedNode = keyDataSave::SkinUnlock,
                                  .chosenNode = keyDataSave::SkinChoose,
                                  .coinSource = "skin",
                                  .usedEvent = LogEventKey::skin_used,
                                  .unlockEvent = LogEventKey::skin_unlock};

// The capital in coinSource is not carried over from word: coinSource goes along with a coin
// payment, while word builds names such as "reward_head" and "head_id".
const ShopFamily ShopFamily::head{.word = "head",
                                  .ids = enumNames<StaticKeyEnum::HeadSkinId>,
                                  .costs = StaticKeyEnum::CostHead,
                                  .ownedNode = keyDataSave::HeadUnlock,
                                  .chosenNode = keyDataSave::HeadChoose,
                                  .coinSource = "Head",
                                  .usedEvent = LogEventKey::head_used,
                                  .unlockEvent = LogEventKey::head_unlock};

const ShopFamily ShopFamily::costume{.word = "costume",
                                     .ids = enumNames<StaticKeyEnum::CostumeSkinId>,
                                     .costs = StaticKeyEnum::CostCostume,
                                     .ownedNode = keyDataSave::CostumeUnlock,
                                     .chosenNode = keyDataSave::CostumeChoose,
                                     .coinSource = "Costume",
                                     .usedEvent = LogEventKey::costume_used,
                                     .unlockEvent = LogEventKey::costume_unlock};

const ShopFamily ShopFamily::weapon{.word = "weapon",
                                    .ids = enumNames<StaticKeyEnum::WeaponsId>,
                                    .costs = StaticKeyEnum::CostWeapons,
                                    .firstShown = 1,  // Having no weapon is not on offer.
                                    .ownedNode = keyDataSave::WeaponUnlock,
                                    .chosenNode = keyDataSave::WeaponChoose,
                                    .coinSource = "weapon",
                                    .usedEvent = LogEventKey::weapon_used,
                                    .unlockEvent = LogEventKey::weapon_unlock};

Price Price::fromCost(int cost) {
  switch (cost) {
    case StaticKeyEnum::kCostPrize:
      return {PriceKind::Prize};
    case StaticKeyEnum::kCostLuckySpin:
      return {PriceKind::LuckySpin};
    case StaticKeyEnum::kCostDailyReward:
      return {PriceKind::DailyReward};
    case StaticKeyEnum::kCostVideo:
      return {PriceKind::Video};
    default:
      // The sign picks the currency once no named constant has matched: -30 becomes 30 gems, 30
      // becomes 30 coins. The named cases leave the amount at 0.
      return cost < 0 ? Price{PriceKind::Gems, -cost} : Price{PriceKind::Coins, cost};
  }
}

}  // namespace game
