#pragma once

#include "ads/AdEnums.h"
#include "ads/NativeAdData.h"
#include "ads/settings/AdvertiserSettings.h"
#include "data/Prelude.h"

#include <functional>
#include <optional>
#include <span>
#include <string>

namespace ZepToolKit {

using BoolCallback = std::function<void(bool)>;
using TextCallback = std::function<void(const std::string&)>;

/// An ad network as the facade sees it.
///
/// The callback of a full-screen show is called exactly once, whatever becomes of the ad, and never
/// before the show returns. The queries about full-screen ads are cheap and change nothing.
class ICustomAds : public Component {
 public:
  /// The adapter as the log calls it.
  virtual std::string description() const = 0;

  virtual void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                             std::span<const PlatformSettings> platformSettings) = 0;

  virtual void LoadNativeAd() = 0;
  virtual bool IsNativeAdAvailable() = 0;
  /// As whichever element of the ad is still free.
  virtual void NativeAdRegisterSceneObject(ObjectRef obj) = 0;
  virtual void NativeAdRegisterSceneObject(NativeAdComponentType type, ObjectRef obj) = 0;
  virtual std::optional<NativeAdData> GetNativeAdData() = 0;

  virtual bool IsAppOpenAvailable() const = 0;
  virtual void ShowAppOpenAd() = 0;
  virtual void ShowAppOpenAd(Action AppOpenAdClosed) = 0;

  virtual bool IsRewardVideoAvailable() const = 0;
  /// The callback hears whether the reward was earned.
  virtual void ShowRewardVideo(BoolCallback CompleteMethod) = 0;
  virtual void ShowRewardVideo(BoolCallback CompleteMethod, const std::string& adsPlacement) = 0;

  virtual bool IsInterstitialAvailable() const = 0;
  virtual void ShowInterstitial(Action InterstitialClosed) = 0;
  virtual void ShowInterstitial(Action InterstitialClosed, const std::string& adsPlacement) = 0;
  /// The callback hears the network's name.
  virtual void ShowInterstitial(TextCallback InterstitialClosed) = 0;

  virtual bool IsBannerAvailable() const = 0;
  /// The callback hears whether the banner reached the screen.
  virtual void ShowBanner(BoolCallback DisplayResult) = 0;
  virtual void HideBanner() = 0;
  virtual void ForceReloadBanner() = 0;
  virtual void DestroyBanner() = 0;
  /// It has been asked for a banner since the last reset.
  virtual bool BannerAlreadyUsed() const = 0;
  virtual void ResetBannerUsage() = 0;

  virtual bool IsMrecAvailable() const = 0;
  virtual void ShowMRec() = 0;
  virtual void HideMRec() = 0;
  virtual void DestroyMrec() = 0;

  /// May come before InitializeAds.
  virtual void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) = 0;
  virtual bool HasBuiltInConsentWindow() const = 0;
  virtual void ShowBuiltInConsentWindow(Action consentPopupClosed) = 0;

  /// Screen pixels; 0 or less when it has no height to give.
  virtual float BannerHeight() const = 0;
};

}  // namespace ZepToolKit
