#pragma once

#include "ads/AdEnums.h"

#include <string>

namespace ZepToolKit {

class ZepRemoteConfig;

struct AdAmazon {
  bool use_inter_static = true;
  std::string sdk_key = "00000000-0000-4000-8000-000000000001";
  std::string banner_tablet_id = "00000000-0000-4000-8000-000000000002";
  std::string banner_mobile_id = "00000000-0000-4000-8000-000000000003";
  std::string inter_static_id = "00000000-0000-4000-8000-000000000004";
  std::string inter_video_id = "00000000-0000-4000-8000-000000000005";
  std::string rewarded_id = "00000000-0000-4000-8000-000000000006";
};

/// The values that the facade and its adapters run on. They start as the settings asset gives
/// them, and remote configuration may replace some.
struct AdTuning {
  /// Takes the store's values. A number that is not above 0 and an unknown name are skipped.
  void overrideFrom(const ZepRemoteConfig& remote);

  // Frequency caps, in seconds of game time.
  float intervalAppOpenFromStart = 5;
  float intervalBetweenAppOpen = 5;
  float intervalBetweenAppOpenInterstitial = 5;
  float intervalBetweenAppOpenRewarded = 5;
  float intervalInterstitialFromStart = 5;
  float intervalBetweenInterstitial = 5;
  float intervalBetweenInterstitialRewarded = 5;
  float intervalBetweenInterstitialAppOpen = 5;

  // Loading.
  int maxRetryLoadAd = 10;
  float waitAdditionRetryLoadAd = 0;  ///< Seconds added to every retry's delay.
  LoadAdsType loadAdsType = LoadAdsType::Automatic;
  bool appOpenLoadManual = false;
  bool rewardLoadManual = false;
  bool interLoadManual = false;
  bool mrecLoadManual = false;
  bool nativeLoadManual = false;

  // Full-screen ads.
  bool enableLoadingShow = true;
  float timeLoadingShow = 1;  ///< Real seconds for which the loading popup precedes an ad.
  bool disableAutoShowAppOpenWhenAppPause = false;
  bool hideBannerWhenShowAppOpen = false;
  bool hideBannerWhenShowInterstitial = false;
  bool hideBannerWhenShowRewarded = false;

  // Banner and MREC.
  BannerType adsBannerType = BannerType::Adaptive;
  BannerPosition adsBannerPosition = BannerPosition::Bottom;
  bool useAdmobCollapsibleBanner = false;
  float intervalCollapsibleBannerFromStart = 0;
  float intervalBetweenCollapsibleBanner = 5;
  MrecPosition adsMrecPosition = MrecPosition::BottomCenter;

  // The networks.
  bool enableTestAllDevices = false;
  bool enableAppLovinMediationsDebug = false;
  AdAmazon adAmazon;
};

}  // namespace ZepToolKit
