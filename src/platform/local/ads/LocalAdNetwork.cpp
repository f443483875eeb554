/*
 * Decides whether an ad can be loaded or shown, hands out house ads in rotation, and takes a
 * full-screen show from request to close. `present` empties the caller's slot at once and leaves
 * the rest to a later call, which either reports one failure or opens an AdPage. The page's
 * callbacks go through LaterCalls in turn.
 */
#include "platform/local/ads/LocalAdNetwork.h"

#include "platform/Device.h"
#include "platform/local/LaterCalls.h"
#include "platform/local/ads/AdPage.h"
#include "engine/core/Services.h"

namespace platform {

std::optional<LocalAdNetwork::Failure> LocalAdNetwork::loadFailure() const {
  if (!engine::service<Device>().isNetworkReachable()) {
    return Failure{2, "NoNetwork", "The device is offline"};
  }
  if (mode == AdMode::nofill) return Failure{3, "NoFill", "No ad is on offer"};
  return std::nullopt;
}

// The ad carries the current stock number; once `expireAds` has raised it, `isReady` refuses the
// ad.
LocalAdNetwork::StockedAd LocalAdNetwork::nextAd() {
  return {kHouseAds[served_++ % kHouseAds.size()], stockNumber_};
}

const HouseAd& LocalAdNetwork::nextBannerAd() {
  // With three ads the indexes run 2, 1, 0 and then 2 again.
  return kHouseAds[kHouseAds.size() - 1 - bannersServed_++ % kHouseAds.size()];
}

bool LocalAdNetwork::isReady(const std::optional<StockedAd>& stocked) const {
  return stocked && stocked->stockNumber == stockNumber_ && !loadFailure();
}

void LocalAdNetwork::present(AdFormat format, std::optional<StockedAd>& stocked,
                             ShowEvents events) {
  // Judged before the slot is emptied below, while an open page and `mode` are checked only when
  // the later call runs.
  const bool wasReady = isReady(stocked);
  LaterCalls::post([this, format, wasReady, shown = std::exchange(stocked, std::nullopt), events] {
    if (!wasReady) return events.failed({4, "AdNotReady", "The ad is not ready"});
    if (AdPage::current()) return events.failed({5, "AdAlreadyShowing", "Another ad is showing"});
    if (mode == AdMode::showfail) return events.failed({6, "DisplayFailed", "The ad did not open"});
    openPage(format, shown->ad, events);
    events.opened();
  });
}

void LocalAdNetwork::openPage(AdFormat format, const HouseAd& ad, const ShowEvents& events) {
  // Shared by both callbacks: when rewards are held back, earning only marks one as owed, and
  // closing posts it after the delay. A page closed too early owes nothing.
  const auto isOwed = std::make_shared<bool>(false);
  const auto earned = [isOwed, events, isHeldBack = rewardAfterClose.has_value()] {
    *isOwed = isHeldBack;
    if (!isHeldBack) LaterCalls::post(events.rewarded);
  };
  const auto closed = [isOwed, events, delay = rewardAfterClose.value_or(0)] {
    LaterCalls::post(events.closed);
    if (*isOwed) LaterCalls::post(events.rewarded, delay);
  };
  AdPage::open({.format = format,
                .ad = ad,
                .onClicked = [events] { LaterCalls::post(events.clicked); },
                .onRewardEarned = earned,
                .onClosed = closed});
}

std::int64_t LocalAdNetwork::revenueOf(std::optional<AdFormat> format) {
  constexpr PerAdFormat<std::int64_t> kMicros{{4000, 12000, 2500}};
  return format ? kMicros[*format] : 500;
}

}  // namespace platform
