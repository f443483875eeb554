/*
 * Gives adapters a named call for each ad type and step, and leaves the work to relay. Each of
 * these calls only fixes the type and the step, so behaviour is changed in relay's table and not
 * here. The placement strings are state shared by both directions: the request side stores where
 * an ad was asked for, and later reports of that type are stamped with it. The derived facade
 * supplies bringBannerBack, which relay calls when a full-screen ad closes or fails to show.
 */
#pragma once

#include "ads/facade/AdEvents.h"

#include <string>

namespace ZepToolKit {

/// The side of the facade that the adapters report to. It stamps each report with its placement,
/// counts ads for the level being played, and raises the matching event.
class AdRelay : public AdEvents {
 protected:
  using Report = const AdEventData&;
  using Type = SupportedAdTypes;
  using Step = AdsTrackingEvent;

 public:
  /// Every named relay below is a row of this one's table.
  void relay(Type type, Step step, AdEventData report);

  /// Raises `OnPaid` and passes the revenue on to analytics and attribution.
  void HandlePaidEvent(SupportedAdvertisers advertiser, Type adType, const AdPaidData& paidData);
  // Has no report and no row in the table: it adds to the level's nativeShow count and raises
  // OnNativeShowing.
  void HandNativeShowing();

  void HandleBannerCallLoad(Report r) { relay(Type::Banner, Step::call_load, r); }
  void HandleBannerRequest(Report r) { relay(Type::Banner, Step::request, r); }
  // Also adds one to the level's bannerShow, so that count follows loads and not showings.
  void HandleBannerLoaded(Report r) { relay(Type::Banner, Step::loaded, r); }
  void HandleBannerLoadFailed(Report r) { relay(Type::Banner, Step::load_failed, r); }
  void HandleBannerCallShow(Report r) { relay(Type::Banner, Step::call_show, r); }
  // The step is `open`, which raises OnBannerShow. OnBannerOpen belongs to `opened`, sent by
  // HandleBannerOpen, so the two must not be swapped.
  void HandleBannerShow(Report r) { relay(Type::Banner, Step::open, r); }
  void HandleBannerClicked(Report r) { relay(Type::Banner, Step::clicked, r); }
  void HandleBannerOpen(Report r) { relay(Type::Banner, Step::opened, r); }
  // Has no row, like the Paid relays of interstitial, rewarded and app-open ads, so relay returns
  // at once. Revenue has to go through HandlePaidEvent.
  void HandleBannerPaid(Report r) { relay(Type::Banner, Step::paid, r); }

  void HandleInterstitialCallLoad(Report r) { relay(Type::Interstitial, Step::call_load, r); }
  void HandleInterstitialRequest(Report r) { relay(Type::Interstitial, Step::request, r); }
  void HandleInterstitialLoaded(Report r) { relay(Type::Interstitial, Step::loaded, r); }
  void HandleInterstitialLoadFailed(Report r) { relay(Type::Interstitial, Step::load_failed, r); }
  void HandleInterstitialCallShow(Report r) { relay(Type::Interstitial, Step::call_show, r); }
  // Adds to interShow and takes the loading popup down, now that the ad covers the screen.
  void HandleInterstitialOpen(Report r) { relay(Type::Interstitial, Step::open, r); }
  // Raises no event of its own. Listeners learn of the failure through OnAdHide, and the banner
  // return and the popup are handled as well.
  void HandleInterstitialShowFailed(Report r) { relay(Type::Interstitial, Step::show_failed, r); }
  void HandleInterstitialClicked(Report r) { relay(Type::Interstitial, Step::clicked, r); }
  void HandleInterstitialClosed(Report r) { relay(Type::Interstitial, Step::closed, r); }
  void HandleInterstitialPaid(Report r) { relay(Type::Interstitial, Step::paid, r); }

  void HandleRewardedCallLoad(Report r) { relay(Type::Rewarded, Step::call_load, r); }
  void HandleRewardedRequest(Report r) { relay(Type::Rewarded, Step::request, r); }
  void HandleRewardedLoaded(Report r) { relay(Type::Rewarded, Step::loaded, r); }
  void HandleRewardedLoadFailed(Report r) { relay(Type::Rewarded, Step::load_failed, r); }
  void HandleRewardedCallShow(Report r) { relay(Type::Rewarded, Step::call_show, r); }
  void HandleRewardedOpen(Report r) { relay(Type::Rewarded, Step::open, r); }
  void HandleRewardShowFailed(Report r) { relay(Type::Rewarded, Step::show_failed, r); }
  void HandleRewardedClicked(Report r) { relay(Type::Rewarded, Step::clicked, r); }
  // Adds to videoReward on closing, whether or not HandleRewardedRecieve was called before.
  void HandleRewardedClosed(Report r) { relay(Type::Rewarded, Step::closed, r); }
  void HandleRewardedPaid(Report r) { relay(Type::Rewarded, Step::paid, r); }
  void HandleRewardedRecieve(Report r) { relay(Type::Rewarded, Step::receive, r); }

  // Hides the loading popup too, as does HandleAppOpenRequest. For interstitial and rewarded ads
  // only `open` and `show_failed` do that.
  void HandleAppOpenCallLoad(Report r) { relay(Type::AppOpen, Step::call_load, r); }
  void HandleAppOpenRequest(Report r) { relay(Type::AppOpen, Step::request, r); }
  void HandleAppOpenLoaded(Report r) { relay(Type::AppOpen, Step::loaded, r); }
  void HandleAppOpenLoadFailed(Report r) { relay(Type::AppOpen, Step::load_failed, r); }
  void HandleAppOpenCallShow(Report r) { relay(Type::AppOpen, Step::call_show, r); }
  void HandleAppOpenOpen(Report r) { relay(Type::AppOpen, Step::open, r); }
  void HandleAppOpenShowFailed(Report r) { relay(Type::AppOpen, Step::show_failed, r); }
  void HandleAppOpenClicked(Report r) { relay(Type::AppOpen, Step::clicked, r); }
  // App-open ads are counted in aoaShow here, on closing, while interstitials are counted on
  // opening.
  void HandleAppOpenClosed(Report r) { relay(Type::AppOpen, Step::closed, r); }
  void HandleAppOpenPaid(Report r) { relay(Type::AppOpen, Step::paid, r); }

  void HandleNativeCallLoad(Report r) { relay(Type::Native, Step::call_load, r); }
  void HandleNativeRequest(Report r) { relay(Type::Native, Step::request, r); }
  void HandleNativeLoaded(Report r) { relay(Type::Native, Step::loaded, r); }
  void HandleNativeAdLoadFailed(Report r) { relay(Type::Native, Step::load_failed, r); }
  void HandleNativeAdCallShow(Report r) { relay(Type::Native, Step::call_show, r); }
  void HandleNativeOpen(Report r) { relay(Type::Native, Step::open, r); }
  void HandleNativeClicked(Report r) { relay(Type::Native, Step::clicked, r); }

  void HandleMrecCreate(Report r) { relay(Type::MREC, Step::create, r); }
  void HandleMrecLoad(Report r) { relay(Type::MREC, Step::load, r); }
  // Adds to mrecShow on each load, as the banner does with its own count.
  void HandleMrecLoaded(Report r) { relay(Type::MREC, Step::loaded, r); }
  void HandleMrecLoadFailed(Report r) { relay(Type::MREC, Step::load_failed, r); }
  void HandleMrecClicked(Report r) { relay(Type::MREC, Step::clicked, r); }
  void HandleMrecPaid(Report r) { relay(Type::MREC, Step::paid, r); }
  void HandleMrecOpened(Report r) { relay(Type::MREC, Step::opened, r); }
  void HandleMrecClosed(Report r) { relay(Type::MREC, Step::closed, r); }

  // The placement of the last request of each type.
  std::string positionShowInterstitial;
  // The value stays after the ad has closed, so load reports for the next ad carry the placement
  // of the previous request until a new one is accepted.
  std::string positionShowRewarded;
  std::string positionShowAppOpen;
  std::string positionShowNativeAd;

 protected:
  // Protected and not virtual: the facade cannot be deleted through an AdRelay pointer, only as
  // its derived type.
  ~AdRelay() = default;

  /// Null for the banner and the MREC, whose reports keep the adapter's placement.
  std::string* placementOf(Type type);

 private:
  /// A full-screen ad is over.
  virtual void bringBannerBack() = 0;
};

}  // namespace ZepToolKit
