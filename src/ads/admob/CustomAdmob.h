#pragma once

#include "ads/NetworkAdapter.h"
#include "ads/admob/AdmobConsentWindow.h"
#include "platform/ads/AdmobSdk.h"
#include "engine/core/Scope.h"

#include <bitset>
#include <memory>
#include <vector>

namespace ZepToolKit {

namespace admob = platform::admob;

/// The adapter for AdMob: full-screen ads, the banner and native ads, one source file for each.
class CustomAdmob final : public NetworkAdapter {
 public:
  explicit CustomAdmob(Advertisements& facade);

  // Start-up and consent. The consent platform keeps the answer, and only its form can change it.

  void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                     std::span<const PlatformSettings> platformSettings) override;
  void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;
  bool HasBuiltInConsentWindow() const override { return true; }
  void ShowBuiltInConsentWindow(Action consentPopupClosed) override;
  static bool GDPRConsentWasSet() { return AdmobConsentWindow::isSettled(); }
  static bool CCPAConsentWasSet() { return GDPRConsentWasSet(); }
  static bool GetGDPRConsent() { return GDPRConsentWasSet(); }
  static bool GetCCPAConsent() { return GDPRConsentWasSet(); }
  void SetGDPRConsent(bool accept) const;
  void SetCCPAConsent(bool accept) const;

  // The banner

  void ShowBanner(BoolCallback DisplayResult) override;
  void HideBanner() override;
  void ForceReloadBanner() override;
  void DestroyBanner() override;
  float BannerHeight() const override { return bannerHeight_; }

  // Native ads

  void LoadNativeAd() override;
  bool IsNativeAdAvailable() override;
  void NativeAdRegisterSceneObject(ObjectRef obj) override;
  void NativeAdRegisterSceneObject(NativeAdComponentType type, ObjectRef obj) override;
  std::optional<NativeAdData> GetNativeAdData() override;

 private:
  struct FullScreenSlot {
    std::unique_ptr<admob::FullScreenAd> ad;
    bool isLoading = false;
    // Events that wait for the next update.
    bool hasOpened = false;
    bool hasClosed = false;
  };

  static admob::Sdk& sdk();
  void update() override;

  // Start-up and requests
  void configureSdk();
  void takeConsent(UserConsent consent, UserConsent ccpaConsent);
  void InitComplete(const std::vector<admob::AdapterStatus>& status);
  void startLoading(bool isManualTrigger) override;
  admob::Request CreateRequest(SupportedAdTypes supportedAdTypes);
  void keepLoadError(const Unit& unit, const admob::Error& error);
  static AdPaidData paidDataOf(const Unit& unit, const admob::AdValue& value);

  /// Destroys the ad in the next update, which is never inside one of the ad's own events.
  template <class Ad>
  void retire(std::unique_ptr<Ad>& ad) {
    if (ad) retired_.emplace_back(std::move(ad));
  }

  // Full-screen ads
  bool isAvailable(AdFormat format) const override;
  bool canShowNow(AdFormat format) const override;
  void present(AdFormat format, const std::string& placement) override;
  void load(AdFormat format) override;
  void adLoaded(AdFormat format, std::unique_ptr<admob::FullScreenAd> ad);
  void adFailedToLoad(AdFormat format, const admob::Error& error);
  admob::FullScreenAd::Events eventsOf(AdFormat format);
  void handleWaitingFullScreenEvents();
  void OnAdOpening(AdFormat format);
  void OnAdClosed(AdFormat format);
  void OnAdFailedToShow(AdFormat format, const admob::Error& error);
  void OnAdClicked(AdFormat format);
  void adPaid(AdFormat format, const admob::AdValue& value);
  void HandleRewardedVideoWatched();
  void RewardedVideoWatched();

  // The banner
  void LoadBanner();
  admob::BannerView::Events bannerEvents();
  void dropBanner();
  void handleWaitingBannerEvents();
  void BannerLoadSucces();
  void OnBannerShow();
  void BannerLoadFailed(const admob::Error& error);
  void BannerClickedEvent();
  void BannerPaidEvent(const admob::AdValue& value);

  // Native ads
  admob::NativeEvents nativeEvents();
  void HandleNativeAdLoaded(std::unique_ptr<admob::NativeAd> ad);
  void HandleNativeAdFailedToLoad(const admob::Error& error);
  void HandleNativeAdOpening();
  void watchConnectionForNative();

  AdmobConsentWindow consentWindow_;
  bool refusesPersonalisedAds_ = false;
  bool restrictsDataProcessing_ = false;
  bool directedForChildren_ = false;
  std::vector<std::shared_ptr<void>> retired_;
  /// Why a banner or a full-screen ad of each type last failed to load: a record that nothing
  /// reads.
  std::array<std::optional<AdLoadFailedData>, enumCount<SupportedAdTypes>> loadErrors_;

  platform::PerAdFormat<FullScreenSlot> slots_{};
  std::int64_t appOpenExpireTime_ = 0;  // Unix time
  bool isRewardEarnCallback_ = false;

  std::unique_ptr<admob::BannerView> banner_;
  Scope bannerScope_;  // of the current view's events
  bool bannerLoaded_ = false;
  bool forceReload_ = false;
  bool isCallLoadCollapsibleBanner_ = false;
  bool isBannerLoadedCallback_ = false;
  bool isBannerShowCallback_ = false;
  float bannerHeight_ = 100;  // pixels

  std::unique_ptr<admob::NativeAd> nativeAd_;
  std::optional<NativeAdData> currentNativeAd_;  // the last one handed out
  bool nativeAdReady_ = false;                   // loaded, and not handed out yet
  bool isNativeAdLoading_ = false;
  std::bitset<enumCount<NativeAdComponentType>> registeredElements_;
};

}  // namespace ZepToolKit
