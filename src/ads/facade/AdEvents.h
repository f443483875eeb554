#pragma once

#include "ads/AdEnums.h"
#include "ads/AdEventData.h"
#include "engine/core/Event.h"

#include <string>

namespace ZepToolKit {

/// What the facade tells the game. Nothing raises the `Paid` report events (revenue arrives through
/// `OnPaid`), `OnBannerFailed`, `OnBannerHide`, or a `ShowFailed` event other than app-open's.
struct AdEvents {
  using ReportEvent = engine::Event<const AdEventData&>;
  using Member = ReportEvent AdEvents::*;

  /// Passes every report but the MREC's on to analytics, for as long as `owner` lasts.
  void relayToAnalytics(engine::Lifetime owner);

  ReportEvent OnBannerCallLoad, OnBannerRequest, OnBannerLoaded, OnBannerLoadFailed,
      OnBannerCallShow, OnBannerFailed, OnBannerClicked, OnBannerOpen, OnBannerPaid, OnBannerShow,
      OnBannerHide;
  ReportEvent OnInterCallLoad, OnInterRequest, OnInterLoaded, OnInterLoadFailed, OnInterCallShow,
      OnInterOpen, OnInterShowFailed, OnInterClicked, OnInterClosed, OnInterPaid;
  ReportEvent OnRewardedCallLoad, OnRewardedRequest, OnRewardedLoaded, OnRewardedLoadFailed,
      OnRewardedCallShow, OnRewardedOpen, OnRewardedShowFailed, OnRewardedClicked, OnRewardedClosed,
      OnRewardedRecieve, OnRewardedPaid;
  ReportEvent OnAppOpenCallLoad, OnAppOpenRequest, OnAppOpenLoaded, OnAppOpenLoadFailed,
      OnAppOpenCallShow, OnAppOpenOpen, OnAppOpenShowFailed, OnAppOpenClicked, OnAppOpenClosed,
      OnAppOpenPaid;
  ReportEvent OnNativeCallLoad, OnNativenRequest, OnNativeLoaded, OnNativeLoadFailed,
      OnNativeCallShow, OnNativeOpen, OnNativeShowFailed, OnNativeClicked;
  ReportEvent OnMrecCreate, OnMrecLoad, OnMrecLoaded, OnMrecLoadFailed, OnMrecClicked, OnMrecPaid,
      OnMrecOpened, OnMrecClosed;

  engine::Event<> OnNativeShowing;
  /// The network's name, the ad type's name and what was earned.
  engine::Event<const std::string&, const std::string&, const AdPaidData&> OnPaid;
  /// A full-screen ad was handed to a network.
  engine::Event<SupportedAdTypes> OnAdShow;
  /// A full-screen ad closed or failed to show.
  engine::Event<SupportedAdTypes> OnAdHide;
  engine::Event<> ActionLoadAdManual;
};

}  // namespace ZepToolKit
