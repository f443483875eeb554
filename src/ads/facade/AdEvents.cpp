/*
 * Feeds the ad reports to analytics. Tables of member pointers group the report events by ad type,
 * and kTracked pairs each table with the kind that analytics receives for it. relayToAnalytics
 * walks the groups and attaches a listener to each event in them, so that a raised event ends in
 * ADSEvent with its group's kind and the report.
 */
#include "ads/facade/AdEvents.h"

#include "toolkit/ZepAnalytics.h"

namespace ZepToolKit {
namespace {

using E = AdEvents;

constexpr E::Member kBanner[] = {&E::OnBannerCallLoad,   &E::OnBannerRequest,  &E::OnBannerLoaded,
                                 &E::OnBannerLoadFailed, &E::OnBannerCallShow, &E::OnBannerFailed,
                                 &E::OnBannerClicked,    &E::OnBannerOpen,     &E::OnBannerPaid,
                                 &E::OnBannerShow,       &E::OnBannerHide};

constexpr E::Member kInterstitial[] = {
    &E::OnInterCallLoad, &E::OnInterRequest, &E::OnInterLoaded,     &E::OnInterLoadFailed,
    &E::OnInterCallShow, &E::OnInterOpen,    &E::OnInterShowFailed, &E::OnInterClicked,
    &E::OnInterClosed,   &E::OnInterPaid};

constexpr E::Member kRewarded[] = {
    &E::OnRewardedCallLoad,   &E::OnRewardedRequest,  &E::OnRewardedLoaded,
    &E::OnRewardedLoadFailed, &E::OnRewardedCallShow, &E::OnRewardedOpen,
    &E::OnRewardedShowFailed, &E::OnRewardedClicked,  &E::OnRewardedClosed,
    &E::OnRewardedRecieve,    &E::OnRewardedPaid};

constexpr E::Member kAppOpen[] = {
    &E::OnAppOpenCallLoad, &E::OnAppOpenRequest, &E::OnAppOpenLoaded,     &E::OnAppOpenLoadFailed,
    &E::OnAppOpenCallShow, &E::OnAppOpenOpen,    &E::OnAppOpenShowFailed, &E::OnAppOpenClicked,
    &E::OnAppOpenClosed,   &E::OnAppOpenPaid};

// OnNativeShowing cannot be listed here, because it carries no report and so is not a Member.
constexpr E::Member kNative[] = {&E::OnNativeCallLoad,   &E::OnNativenRequest, &E::OnNativeLoaded,
                                 &E::OnNativeLoadFailed, &E::OnNativeCallShow, &E::OnNativeOpen,
                                 &E::OnNativeShowFailed, &E::OnNativeClicked};

struct TrackedGroup {
  AdsTrackingEvent kind;
  std::span<const E::Member> events;
};

// An event missing from these groups never reaches analytics through this relay.
constexpr TrackedGroup kTracked[] = {
    {AdsTrackingEvent::ad_banner, kBanner},   {AdsTrackingEvent::ad_inter, kInterstitial},
    {AdsTrackingEvent::ad_reward, kRewarded}, {AdsTrackingEvent::ad_open, kAppOpen},
    {AdsTrackingEvent::ad_native, kNative},
};

}  // namespace

void AdEvents::relayToAnalytics(engine::Lifetime owner) {
  for (const TrackedGroup& group : kTracked) {
    // The kind does not tell which event fired: OnInterCallShow and OnInterClicked both arrive as
    // ad_inter, each with its own report. Analytics is looked up for each report, so one raised
    // while there is no instance is dropped.
    const auto send = [kind = group.kind](const AdEventData& report) {
      if (const auto analytics = ZepAnalytics::Instance()) analytics->ADSEvent(kind, report);
    };
    for (const Member event : group.events) (this->*event).add(owner, send);
  }
}

}  // namespace ZepToolKit
