// A gift on each of the first seven days that the player comes back.

#include "ads/AdsController.h"
#include "data/RealTime.h"
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "flow/Prizes.h"
#include "flow/RaisedBlocker.h"
#include "meta/ShopController.h"
#include "ui/tween/TweenVector.h"

namespace game {
namespace {

using StaticVar::keyDataSave;

std::string today() { return RealTime::instance->getShortDate(false); }

// The claimable mark is more than decoration: claimToday finds the day to pay by looking for the
// active one.
void showDay(const DailyRewardParts::Day& day, bool isClaimed, bool isClaimable) {
  day.claimedMark->setActive(isClaimed);
  day.claimableMark->setActive(isClaimable);
  for (const ObjectRef reward : day.rewards) {
    reward->get<TweenScaleToNoneReset>()->setEnabled(isClaimable);
  }
}

FlyDef flightFrom(ObjectRef cell, const Gift& gift) {
  FlyDef fly{.startTransform = cell, .source = "daily_reward"};
  if (gift.kind == Gift::Kind::Coin) {
    fly.timeRange = {1, 1.6f};
    // The last day's cell is wide, and its coins are on the right.
    if (cell->siblingIndex() == kDailyRewardDays - 1) fly.offsetStart.x = 1.3f;
  }
  return fly;
}

}  // namespace

void GameplayController::loadDailyReward() {
  const SaveGame& save = *SaveGame::instance;
  const int claimedDays = save.getValueNode<int>(keyDataSave::DailyRewardDayCount);
  // The dates are only compared for equality, so missed days neither skip a gift nor reset the
  // count.
  const bool isNewDay = save.getValueNode<std::string>(keyDataSave::DailyRewardDate) != today();
  const bool hasDayLeft = claimedDays >= 0 && claimedDays < kDailyRewardDays;
  // With 3 days claimed and a new date, days 0 to 2 show as claimed and day 3 as claimable. After
  // the seventh claim no day is left, and all three buttons are hidden.
  const bool canClaim = hasDayLeft && isNewDay;

  for (int day = 0; day < kDailyRewardDays; ++day) {
    showDay(dailyParts.days.at(day), day < claimedDays, canClaim && day == claimedDays);
  }
  dailyParts.claimButton->setActive(canClaim);
  dailyParts.claimX2Button->setActive(canClaim);
  dailyParts.claimedTodayButton->setActive(hasDayLeft && !isNewDay);
  for (const ObjectRef dot : redDotHintDailyReward) dot->setActive(canClaim);
  if (canClaim) isCanClaimDailyReward = true;
}

void GameplayController::claimDailyReward() { claimToday(false); }

void GameplayController::claimX2DailyReward() {
  AdsController::instance->ShowRewardedAdWithCheck("claim_x2_daily",
                                                   boundTo(this, [this] { claimToday(true); }));
}

void GameplayController::claimToday(bool isX2) {
  const auto day = std::ranges::find_if(
      dailyParts.days, [](const auto& candidate) { return candidate.claimableMark->isActive(); });
  // The marks stay as they were until loadDailyReward runs near the end of the sequence, so
  // without the isRunning check a second press, or the doubled claim, would pay the same day
  // again.
  if (day == dailyParts.days.end() || dailyClaim_.isRunning()) return;
  dailyClaim_ = start(claimDaily(day->cell, isX2));
}

Sequence GameplayController::claimDaily(ObjectRef t_Day, bool isX2) {
  // A local of the coroutine, so it lives through the waits below and goes when the sequence ends
  // or is destroyed.
  const RaisedBlocker blocker(ShopController::instance->notRaycastShop);
  co_await physicsStep();
  // Count and date are recorded before the gifts are granted: if the sequence is cut short during
  // the wait, the day counts as claimed and cannot be paid twice.
  SaveGame::instance->setValueNode(keyDataSave::DailyRewardDayCount, 1, false);
  SaveGame::instance->setValueNode(keyDataSave::DailyRewardDate, today(), true);
  co_await seconds(0.2f);

  // The cell's place among its siblings is the day, from 0, so the cells must stand in day order
  // under their parent. The log event below carries the same number.
  const int day = t_Day->siblingIndex();
  for (const Gift& gift : dailyGifts(day)) {
    grantPrize(isX2 ? doubled(gift) : gift, dailyParts.counters, flightFrom(t_Day, gift));
  }
  AdsController::instance->logEvent(
      fmt::format("{}{}", enumName(LogEventKey::earn_daily_day_), day));
  co_await seconds(0.1f);
  // Moves the marks on while dailyClaim_ is still running, so there is no moment at which the old
  // day could be claimed again.
  loadDailyReward();
  co_await physicsStep();
}

}  // namespace game
