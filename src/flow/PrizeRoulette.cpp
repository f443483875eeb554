// A video spins a strip of gifts, which comes to rest on a prize that was drawn beforehand.

#include "ads/AdsController.h"
#include "data/NumberListController.h"
#include "flow/GameplayController.h"
#include "flow/Prizes.h"
#include "flow/RaisedBlocker.h"
#include "ui/UIController.h"
#include "engine/tween/Tween.h"

namespace game {
namespace {

using Kind = Gift::Kind;

/// The order of every list of weights here.
enum Outcome { kCoins, kGems, kItem };

// One weight for each Outcome, in its order, so the two must change together.
constexpr std::array kFillerWeights{30, 40, 50};
// Has no entry for kItem, so that drawFiller() doesn't pick from an empty list.
constexpr std::array kFillerWeightsWithoutItems{30, 50};

int drawOutcome(std::span<const int> weights) {
  return NumberListController::instance->getRandomNumber(weights);
}

// The list must not be empty; both callers check that first.
int drawIndex(const std::vector<Gift>& gifts) {
  return NumberListController::getRandomNumber(static_cast<int>(gifts.size()));
}

// The upper bound of the draw is left out, hence the + 1: for 5 to 9 gems it asks for 5 up to 10.
Gift drawAmount(Kind currency, PrizeRange range) {
  return {.kind = currency, .amount = Random::range(range.least, range.most + 1)};
}

// An item drawn when nothing is left to unlock falls through to gems, so there is always a prize.
Gift drawPrize(std::span<const int> weights, const std::vector<Gift>& locked) {
  const int outcome = drawOutcome(weights);
  if (outcome == kCoins) return drawAmount(Kind::Coin, kRouletteCoins);
  if (outcome == kItem && !locked.empty()) return locked[drawIndex(locked)];
  return drawAmount(Kind::Diamond, kRouletteGems);
}

/// An item is taken out of `locked`, so that it goes past only once.
Gift drawFiller(std::vector<Gift>& locked) {
  const int outcome =
      locked.empty() ? drawOutcome(kFillerWeightsWithoutItems) : drawOutcome(kFillerWeights);
  // Fillers of coins or gems carry no amount, since the cells of the strip show icons without a
  // label.
  if (outcome != kItem) return {outcome == kCoins ? Kind::Coin : Kind::Diamond};
  const auto drawn = locked.begin() + drawIndex(locked);
  // Copied before the erase, which invalidates the iterator.
  Gift item = *drawn;
  locked.erase(drawn);
  return item;
}

}  // namespace

// Draws the prize first and keeps it in giftGachaReward, which fillRoulette() and claimGacha()
// read later. The strip then gets the prize in cell 37 and fillers in the other 49.
std::vector<Gift> GameplayController::getListGiftGacha() {
  std::vector<Gift> locked = getSkinNotUnlock(false);
  giftGachaReward = drawPrize(rateGiftGacha, locked);
  std::vector<Gift> strip;
  strip.reserve(RouletteParts::kCells);
  for (int cell = 0; cell < RouletteParts::kCells; ++cell) {
    strip.push_back(cell == RouletteParts::kPrizeCell ? giftGachaReward : drawFiller(locked));
  }
  return strip;
}

// The check runs when the video pays out, not when the button is tapped. rouletteTurn_ holds both
// the spin and the claim, so neither starts while the other is running.
void GameplayController::rewardWatchGacha() {
  AdsController::instance->ShowRewardedAdWithCheck("reward_watch", boundTo(this, [this] {
                                                     if (!rouletteTurn_.isRunning())
                                                       rouletteTurn_ = start(rewardGacha());
                                                   }));
}

// The strip is drawn and filled in before the roulette is shown, because showing it starts the
// spin. From then on this sequence only keeps time with it.
Sequence GameplayController::rewardGacha() {
  const RaisedBlocker blocker(UIController::instance->notRaycastItem);
  co_await physicsStep();
  const std::vector<Gift> strip = getListGiftGacha();
  co_await physicsStep();
  fillRoulette(strip);
  co_await physicsStep();

  rouletteParts.roulette->setActive(true);
  co_await seconds(RouletteParts::kSpinSeconds);
  co_await seconds(0.1f);
  rouletteParts.wonMark->setActive(true);
  // Each wait here matches its tween: the cell swells for 0.15 seconds and only then shrinks back,
  // so the two tweens don't pull at the same scale.
  Tween::scaleTo(rouletteParts.prizeCell, Vec3(1.12f), {.time = 0.15f, .ease = Ease::OutBack});
  co_await seconds(0.15f);
  Tween::scaleTo(rouletteParts.prizeCell, Vec3(1), {.time = 0.1f, .ease = Ease::OutSine});
  co_await seconds(0.5f);
  rouletteParts.rewardPanel->setActive(true);
  co_await physicsStep();
}

// Expects a full strip of kCells gifts, and giftGachaReward already drawn for the reward panel.
void GameplayController::fillRoulette(const std::vector<Gift>& strip) {
  for (int cell = 0; cell < RouletteParts::kCells; ++cell) {
    setGiftItem(strip[cell].kind, strip[cell].id, nullptr, rouletteParts.cellIcons[cell]);
  }
  // Still showing from the last spin, if there was one.
  rouletteParts.wonMark->setActive(false);
  const GiftSlot& slot = rouletteParts.rewardSlot;
  setGiftItem(giftGachaReward.kind, giftGachaReward.value(), slot.amountLabel, slot.icons);
  // Doubling leaves an item as it is, so the offer appears only for coins or gems.
  rouletteParts.doubleButton->setActive(giftGachaReward.isCurrency());
}

void GameplayController::claimGacha() { claimShownPrize(false); }

void GameplayController::claimRewardX2Gacha() {
  AdsController::instance->ShowRewardedAdWithCheck(
      "eeward_x2_gacha", boundTo(this, [this] { claimShownPrize(true); }));
}

// Both claim buttons end here. A second tap, or a video that pays out late, finds the turn running
// or the panel closed and grants nothing more.
void GameplayController::claimShownPrize(bool isX2) {
  if (!rouletteParts.rewardPanel->isActive() || rouletteTurn_.isRunning()) return;
  rouletteTurn_ = start(claimGacha(isX2));
}

Sequence GameplayController::claimGacha(bool isX2) {
  const RaisedBlocker blocker(UIController::instance->notRaycastItem);
  co_await physicsStep();
  grantPrize(isX2 ? doubled(giftGachaReward) : giftGachaReward, rouletteParts.counters,
             {.startTransform = rouletteParts.rewardSlot.icons, .source = "gacha"});
  // Coins and gems need time to fly to their counter; an item has nothing to wait for. Doubling
  // doesn't change the kind, so the undoubled gift can be asked.
  co_await seconds(giftGachaReward.isCurrency() ? 1.5f : 0.2f);

  // The shrinking lasts 0.25 seconds, as long as the two waits below together, so the panel is
  // hidden just as its content vanishes.
  Tween::scaleTo(rouletteParts.rewardContent, Vec3(0), {.time = 0.25f});
  co_await seconds(0.2f);
  rouletteParts.roulette->setActive(false);
  co_await seconds(0.05f);
  rouletteParts.rewardPanel->setActive(false);
}

}  // namespace game
