/*
 * Lays remote values over the tuning already in place. Numbers replace only when positive and
 * names only when recognized, while the last four flags are copied as they stand. The plain float
 * settings go through a table of member pointers, so another one needs just a row there.
 */
#include "ads/settings/AdTuning.h"

#include "toolkit/ZepRemoteConfig.h"

namespace ZepToolKit {
namespace {

struct RemoteSeconds {
  float AdTuning::*field;
  float ZepRemoteConfig::*remote;
};

using Remote = ZepRemoteConfig;

constexpr RemoteSeconds kRemoteSeconds[] = {
    {&AdTuning::intervalAppOpenFromStart, &Remote::IntervalAppOpenFromStart},
    {&AdTuning::intervalBetweenAppOpen, &Remote::IntervalBetweenAppOpen},
    {&AdTuning::intervalBetweenAppOpenInterstitial, &Remote::IntervalBetweenAppOpenInterstitial},
    {&AdTuning::intervalBetweenAppOpenRewarded, &Remote::IntervalBetweenAppOpenRewarded},
    {&AdTuning::intervalInterstitialFromStart, &Remote::IntervalInterstitialFromStart},
    {&AdTuning::intervalBetweenInterstitial, &Remote::IntervalBetweenInterstitial},
    {&AdTuning::intervalBetweenInterstitialRewarded, &Remote::IntervalBetweenInterstitialRewarded},
    {&AdTuning::intervalBetweenInterstitialAppOpen, &Remote::IntervalBetweenInterstitialAppOpen},
    {&AdTuning::waitAdditionRetryLoadAd, &Remote::WaitAdditionRetryLoadAd},
    {&AdTuning::timeLoadingShow, &Remote::TimeShowLoadingAds},
    {&AdTuning::intervalCollapsibleBannerFromStart, &Remote::IntervalCollapsibleBannerFromStart},
    {&AdTuning::intervalBetweenCollapsibleBanner, &Remote::IntervalBetweenCollapsibleBanner},
};

}  // namespace

void AdTuning::overrideFrom(const ZepRemoteConfig& remote) {
  for (const RemoteSeconds& row : kRemoteSeconds) {
    // With 5 in the field, a remote 30 replaces it, while 0 or -1 leaves 5; a remote value
    // therefore cannot set one of these to 0.
    if (remote.*row.remote > 0) this->*row.field = remote.*row.remote;
  }
  if (remote.MaxRetryLoadAd > 0) maxRetryLoadAd = remote.MaxRetryLoadAd;
  // A flag has no value that means "not set", so it is taken only along with a positive time. A
  // time of 2 with the flag false turns the popup off.
  if (remote.TimeShowLoadingAds > 0) enableLoadingShow = remote.EnableShowLoadingAds;

  // An unknown name is folded into None, and None is then ignored, so both keep the current type.
  const auto bannerType = enumFromName<BannerType>(remote.BannerType).value_or(BannerType::None);
  if (bannerType != BannerType::None) adsBannerType = bannerType;
  adsBannerPosition =
      enumFromName<BannerPosition>(remote.BannerPosition).value_or(adsBannerPosition);
  adsMrecPosition = enumFromName<MrecPosition>(remote.MrecPosition).value_or(adsMrecPosition);

  hideBannerWhenShowAppOpen = remote.HideBannerWhenShowAppOpen;
  hideBannerWhenShowInterstitial = remote.HideBannerWhenShowInterstitial;
  hideBannerWhenShowRewarded = remote.HideBannerWhenShowRewarded;
  useAdmobCollapsibleBanner = remote.UseCollapsibleBanner;
}

}  // namespace ZepToolKit
