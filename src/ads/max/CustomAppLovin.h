#pragma once

#include "ads/NetworkAdapter.h"
#include "platform/ads/MaxSdk.h"

namespace ZepToolKit {

/// The adapter for AppLovin MAX: full-screen ads and the banner, one source file for each. The
/// network has no native ads, no collapsible banner and no consent dialog.
class CustomAppLovin final : public NetworkAdapter {
 public:
  explicit CustomAppLovin(Advertisements& facade);

  // Start-up and consent

  void InitializeAds(UserConsent consent, UserConsent ccpaConsent,
                     std::span<const PlatformSettings> platformSettings) override;
  void UpdateConsent(UserConsent consent, UserConsent ccpaConsent) override;
  bool HasBuiltInConsentWindow() const override { return false; }
  /// Shows nothing, and calls back at once.
  void ShowBuiltInConsentWindow(Action consentPopupClosed) override;
  // These share the facade's stored answers.
  static bool GDPRConsentWasSet();
  static bool CCPAConsentWasSet();
  static UserConsent GetGDPRConsent();
  static UserConsent GetCCPAConsent();
  static void SetGDPRConsent(bool accept);
  static void SetCCPAConsent(bool accept);

  // The banner

  void ShowBanner(BoolCallback DisplayResult) override;
  void HideBanner() override;
  void ForceReloadBanner() override {}
  /// For the rest of the run.
  void DestroyBanner() override { sdk().destroyBanner(); }
  float BannerHeight() const override { return 0; }

  // Native ads

  void LoadNativeAd() override {}
  bool IsNativeAdAvailable() override { return false; }
  void NativeAdRegisterSceneObject(ObjectRef) override {}
  void NativeAdRegisterSceneObject(NativeAdComponentType, ObjectRef) override {}
  std::optional<NativeAdData> GetNativeAdData() override { return std::nullopt; }

 private:
  using Sdk = platform::MaxSdk;

  static Sdk& sdk();
  void update() override { watchConnection(); }

  // Start-up
  void ApplovinInitialized();
  void startLoading(bool isManualTrigger) override;
  static AdPaidData paidDataOf(const Sdk::AdInfo& ad);

  // Full-screen ads
  bool isAvailable(AdFormat format) const override;
  void present(AdFormat format, const std::string& placement) override;
  void load(AdFormat format) override;
  Sdk::Events eventsOf(AdFormat format);
  void adLoaded(AdFormat format, const Sdk::AdInfo& ad);
  void adFailedToLoad(AdFormat format, const Sdk::Error& error);
  void adDisplayed(AdFormat format);
  void adFailedToDisplay(AdFormat format, const Sdk::Error& error, const Sdk::AdInfo& ad);
  void adClicked(AdFormat format);
  void adHidden(AdFormat format);
  void adPaid(AdFormat format, const Sdk::AdInfo& ad);
  void rewardReceived(AdFormat format);
  /// Writes the adapter's name and the line, if the format has one for this event.
  void traceEvent(const char* line) const;

  // The banner
  void LoadBannerAds();
  void LoadBanner();
  void CreateMaxBannerAd();
  AdEventData placed(AdEventData report) const;
  void bannerLoaded(const Sdk::AdInfo& ad);
  void bannerFailedToLoad(const Sdk::Error& error);
  void bannerClicked();
  void bannerPaid(const Sdk::AdInfo& ad);

  UserConsent consent_ = UserConsent::Unset;
  UserConsent ccpaConsent_ = UserConsent::Unset;
  bool directedForChildren_ = false;
  bool rewardedVideoCompleted_ = false;
  bool isCalledCreateBanner_ = false;
};

}  // namespace ZepToolKit
