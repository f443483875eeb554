/*
 * Holds the fixed week of daily gifts and hands any gift over to the player. grantPrize() splits
 * them in two: items are unlocked in the shop at once, while coins and gems go to
 * GameplayController as a flight towards a counter. Callers double a gift beforehand if they want
 * to, and choose only where the flight starts and how it looks.
 */
#include "flow/Prizes.h"

#include "flow/GameplayController.h"
#include "meta/ShopController.h"

namespace game {
namespace {

using Kind = Gift::Kind;

constexpr int kMostCoinSeeds = 15;
constexpr int kMostGemSeeds = 10;

Gift coins(int amount) { return {.kind = Kind::Coin, .amount = amount}; }
Gift gems(int amount) { return {.kind = Kind::Diamond, .amount = amount}; }

// Only one of the kinds can match. The character is refreshed last, after the shop knows of the
// new item.
void unlockItem(const Gift& item) {
  ShopController& shop = *ShopController::instance;
  if (item.kind == Kind::Head) shop.unlockHead(item.id);
  if (item.kind == Kind::Costume) shop.unlockCostume(item.id);
  if (item.kind == Kind::Weapon) shop.unlockWeapon(item.id);
  GameplayController::instance->resetCharacterUI();
}

}  // namespace

std::vector<Gift> dailyGifts(int day) {
  if (day < 0 || day >= kDailyRewardDays) return {};
  const Gift armor{Kind::Costume, std::string(enumName(StaticKeyEnum::CostumeSkinId::Armor_1))};
  const std::array<std::vector<Gift>, kDailyRewardDays> week{{
      {coins(10)},
      {gems(1)},
      {coins(20)},
      {gems(2)},
      {coins(50)},
      {gems(3)},
      {coins(100), gems(4), armor},
  }};
  return week[day];
}

Gift doubled(Gift gift) {
  if (gift.isCurrency()) gift.amount *= 2;
  return gift;
}

void grantPrize(const Gift& gift, const FlyTargets& counters, FlyDef fly) {
  if (!gift.isCurrency()) return unlockItem(gift);

  const bool isCoins = gift.kind == Kind::Coin;
  fly.amount = gift.amount;
  // One seed for each coin or gem up to the cap: 7 gems fly as 7 seeds, 150 coins as 15. The full
  // amount travels separately in fly.amount.
  fly.countSeed = std::min(gift.amount, isCoins ? kMostCoinSeeds : kMostGemSeeds);
  fly.targetFly = isCoins ? counters.coin : counters.gem;
  GameplayController& game = *GameplayController::instance;
  isCoins ? game.coinFlyEffect(std::move(fly)) : game.diamondFlyEffect(std::move(fly));
}

}  // namespace game
