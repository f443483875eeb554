/*
 * Turns what an adapter reports into events, level counts and screen changes, driven by one table.
 * relay finds the row for an ad type and step, stamps the stored placement on the report, raises
 * the row's level counter and then carries out its effects from left to right. Revenue and the
 * native showing signal do not use the table: HandlePaidEvent and HandNativeShowing update the
 * same level record directly. Level counts are skipped when no level is being played, but the
 * events still go out.
 */
#include "ads/facade/AdRelay.h"

#include "ads/overlay/ZepCommonPopupLoading.h"
#include "toolkit/ZepAdjust.h"
#include "toolkit/ZepAnalytics.h"
#include "toolkit/ZepCommon.h"
#include "toolkit/ZepCommonCanvas.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepLevelTracking.h"

namespace ZepToolKit {
namespace {

// Nothing must stay first: its value is zero, so it fills the unused places of a row's effects. A
// row with {Raise, HidePopup} ends in two Nothings, which relay passes over.
enum class Effect { Nothing, Raise, HidePopup, BannerBack, AdHide };

using enum Effect;
using enum AdsTrackingEventEnum::AdsTrackingEvent;
using enum game::SupportedAdTypesEnum::SupportedAdTypes;
using E = AdEvents;

struct RelayRow {
  SupportedAdTypes type;
  AdsTrackingEvent step;
  // May stay null only in a row without Raise, since relay calls through it unchecked. The
  // show_failed rows of interstitial and rewarded ads are such rows.
  AdEvents::Member event = nullptr;
  std::array<Effect, 4> effects{Raise};  // in order
  int LevelEvent::*counter = nullptr;    // goes up by one before the effects
};

/// A step without a row, such as `paid` for all but the MREC, goes no further.
constexpr RelayRow kRelays[] = {
    {Banner, call_load, &E::OnBannerCallLoad},
    {Banner, request, &E::OnBannerRequest},
    {Banner, loaded, &E::OnBannerLoaded, {Raise}, &LevelEvent::bannerShow},
    {Banner, load_failed, &E::OnBannerLoadFailed},
    {Banner, call_show, &E::OnBannerCallShow},
    {Banner, open, &E::OnBannerShow},
    {Banner, clicked, &E::OnBannerClicked},
    {Banner, opened, &E::OnBannerOpen},

    {Interstitial, call_load, &E::OnInterCallLoad},
    {Interstitial, request, &E::OnInterRequest},
    {Interstitial, loaded, &E::OnInterLoaded},
    {Interstitial, load_failed, &E::OnInterLoadFailed},
    {Interstitial, call_show, &E::OnInterCallShow},
    {Interstitial, open, &E::OnInterOpen, {Raise, HidePopup}, &LevelEvent::interShow},
    {Interstitial, show_failed, nullptr, {BannerBack, AdHide, HidePopup}},
    {Interstitial, clicked, &E::OnInterClicked},
    {Interstitial, closed, &E::OnInterClosed, {BannerBack, Raise, AdHide}},

    {Rewarded, call_load, &E::OnRewardedCallLoad},
    {Rewarded, request, &E::OnRewardedRequest},
    {Rewarded, loaded, &E::OnRewardedLoaded},
    {Rewarded, load_failed, &E::OnRewardedLoadFailed},
    {Rewarded, call_show, &E::OnRewardedCallShow},
    {Rewarded, open, &E::OnRewardedOpen, {Raise, HidePopup}},
    {Rewarded, show_failed, nullptr, {BannerBack, HidePopup, AdHide}},
    {Rewarded, clicked, &E::OnRewardedClicked},
    {Rewarded, receive, &E::OnRewardedRecieve},
    {Rewarded, closed, &E::OnRewardedClosed, {BannerBack, Raise, AdHide}, &LevelEvent::videoReward},

    {AppOpen, call_load, &E::OnAppOpenCallLoad, {Raise, HidePopup}},
    {AppOpen, request, &E::OnAppOpenRequest, {Raise, HidePopup}},
    {AppOpen, loaded, &E::OnAppOpenLoaded},
    {AppOpen, load_failed, &E::OnAppOpenLoadFailed},
    {AppOpen, call_show, &E::OnAppOpenCallShow},
    {AppOpen, open, &E::OnAppOpenOpen, {Raise, HidePopup}},
    {AppOpen, show_failed, &E::OnAppOpenShowFailed, {BannerBack, HidePopup, AdHide, Raise}},
    {AppOpen, clicked, &E::OnAppOpenClicked},
    {AppOpen, closed, &E::OnAppOpenClosed, {BannerBack, Raise, AdHide}, &LevelEvent::aoaShow},

    {Native, call_load, &E::OnNativeCallLoad},
    {Native, request, &E::OnNativenRequest},
    {Native, loaded, &E::OnNativeLoaded},
    {Native, load_failed, &E::OnNativeLoadFailed},
    {Native, call_show, &E::OnNativeCallShow},
    {Native, open, &E::OnNativeOpen},
    {Native, clicked, &E::OnNativeClicked},

    {MREC, create, &E::OnMrecCreate},
    {MREC, load, &E::OnMrecLoad},
    {MREC, loaded, &E::OnMrecLoaded, {Raise}, &LevelEvent::mrecShow},
    {MREC, load_failed, &E::OnMrecLoadFailed},
    {MREC, clicked, &E::OnMrecClicked},
    {MREC, paid, &E::OnMrecPaid},
    {MREC, opened, &E::OnMrecOpened},
    {MREC, closed, &E::OnMrecClosed},
};

/// The record of the level being played; null when there is none.
LevelEvent* levelRecord() {
  // The pointer leads into the tracking object, which the local Ref stops holding on return. Use
  // it at once and do not store it.
  const Ref<ZepLevelTracking> tracking = ZepFirebase::LevelTracking();
  return tracking && tracking->eventLevelPlay ? &*tracking->eventLevelPlay : nullptr;
}

void countForLevel(int LevelEvent::*counter) {
  if (LevelEvent* record = levelRecord()) ++(record->*counter);
}

// The overlay may not exist, and then there is nothing to hide.
void hideLoadingPopup() {
  if (const Ref<ZepCommonCanvas> overlay = ZepCommon::UI()) overlay->PopupLoading->HideLoading();
}

}  // namespace

// Takes the report by value because the placement is written into it, and the adapter's own data
// must stay as it was.
void AdRelay::relay(Type type, Step step, AdEventData report) {
  const auto row = std::ranges::find_if(
      kRelays, [&](const RelayRow& each) { return each.type == type && each.step == step; });
  if (row == std::end(kRelays)) return;

  // The stored placement replaces whatever the adapter filled in, even when the stored one is
  // empty.
  if (const std::string* placement = placementOf(type)) report.AdPlacement = *placement;
  if (row->counter) countForLevel(row->counter);
  // The order in the row matters. When an interstitial closes, bringBannerBack runs first, then
  // OnInterClosed, then OnAdHide, so a game handler that changes the banner acts after it was
  // brought back. A failed app-open ad uses all four places and raises OnAppOpenShowFailed last.
  for (const Effect effect : row->effects) {
    if (effect == Raise) (this->*row->event)(report);
    if (effect == HidePopup) hideLoadingPopup();
    if (effect == BannerBack) bringBannerBack();
    if (effect == AdHide) OnAdHide(type);
  }
}

// Returns a pointer so that one lookup serves both sides: relay reads the placement through it,
// and acceptRequest writes it.
std::string* AdRelay::placementOf(Type type) {
  if (type == Interstitial) return &positionShowInterstitial;
  if (type == Rewarded) return &positionShowRewarded;
  if (type == AppOpen) return &positionShowAppOpen;
  return type == Native ? &positionShowNativeAd : nullptr;
}

// Counts by hand because OnNativeShowing has no report for relay to pass on.
void AdRelay::HandNativeShowing() {
  countForLevel(&LevelEvent::nativeShow);
  OnNativeShowing();
}

void AdRelay::HandlePaidEvent(SupportedAdvertisers advertiser, Type adType,
                              const AdPaidData& paidData) {
  const AdRevenue revenue{.network = std::string(enumName(advertiser)),
                          .mediation = paidData.Mediation,
                          .adType = std::string(enumName(adType)),
                          .adUnit = paidData.AdUnit,
                          .value = paidData.Value,
                          .currencyCode = paidData.CurrencyCode};
  // Goes out before the level total grows. With 0.02 earned so far and 0.01 paid now, a handler
  // still reads 0.02 in revenueInLevel; the record holds 0.03 afterwards.
  OnPaid(revenue.network, revenue.adType, paidData);
  // The record is looked up after the handlers ran, so the money goes to the level that is current
  // by then.
  if (LevelEvent* record = levelRecord()) record->revenueInLevel += paidData.Value;
  if (const auto analytics = ZepFirebase::Analytics()) analytics->LogAdImpression(revenue);
  if (const auto adjust = ZepFirebase::Adjust()) adjust->LogRevenue(revenue);
}

}  // namespace ZepToolKit
