#pragma once

#include "ads/ICustomAds.h"
#include "ads/facade/AdRelay.h"
#include "ads/facade/Advertiser.h"
#include "ads/settings/AdSettings.h"
#include "data/Prelude.h"

#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
struct Prefab;
}

namespace ZepToolKit {

struct AdOrder;

/// The ads facade. It owns one adapter for each enabled network, picks a network for each request
/// and keeps the frequency caps. Its tuning values, events and relays are in its bases, and each
/// topic below has its source file in ads/facade/.
class Advertisements final : public Component, public AdTuning, public AdRelay {
 public:
  using Advertisers = std::span<const Advertiser>;

  /// Made on first use, on an object that survives scene changes.
  static Ref<Advertisements> Instance();
  /// Fit for an analytics parameter: never empty, and at most 90 characters.
  static std::string ConvertErrorMessage(std::string_view errorMessage);

  /// Writes a line to the log and the screen writer, if `debug` is on.
  template <class... Values>
  void trace(fmt::format_string<Values...> format, Values&&... values) const {
    if (debug) writeDebugLine(fmt::vformat(format, fmt::make_format_args(values...)));
  }

  std::optional<AdSettings> adSettings;
  bool debug = false;
  bool debugMode = false;  ///< No ad is shown and every reward is free.
  /// Allows an app-open ad when the application comes back from the background.
  bool isCanShowAppopenInGameplay = false;

  // Start-up and consent

  /// Imports the settings, asks for consent where it is due and starts the networks. Runs once.
  void Initialize();
  void SetUserConsent(bool accept);
  void SetCCPAConsent(bool accept);
  void UpdateUserConsent();
  /// Only stores the answer; no network is told.
  static void SetConsent(std::string_view fileName, bool accept);
  static UserConsent GetConsent(std::string_view fileName);
  static bool ConsentWasSet(std::string_view fileName);
  static UserConsent GetUserConsent();
  static UserConsent GetCCPAConsent();
  static bool UserConsentWasSet();
  static bool CCPAConsentWasSet();
  /// Asks the internet itself. Exactly one of the two runs.
  void CheckInternetAvailability(Action completeMethodSuccess, Action completeMethodFail);
  static int IncreaseSortingOrder(int oldLayer);

  // The order of the networks

  /// Preferred over the remote order, if it is set before start-up ends.
  void SetAdOrder(std::string adOrder);
  void UpdateSettings(const AdOrder& adOrder);
  /// Downloads and applies the order that the settings' `externalFileUrl` points at.
  void LoadFile();
  /// The first network in the list that can serve the type now, or none.
  static Ref<ICustomAds> UseOrder(Advertisers advertisers, SupportedAdTypes adType);
  Ref<ICustomAds> GetInterstitialAdvertiser() const { return pick(SupportedAdTypes::Interstitial); }
  Ref<ICustomAds> GetNativeAdvertiser() const { return pick(SupportedAdTypes::Native); }
  Ref<ICustomAds> GetMrecAdvertiser() const { return pick(SupportedAdTypes::MREC); }
  Advertisers GetAllAdvertisers() const { return allAdvertisers_; }
  Advertisers GetBannerAdvertisers() const { return serving(SupportedAdTypes::Banner); }
  Advertisers GetMrecAdvertisers() const { return serving(SupportedAdTypes::MREC); }
  Advertisers GetInterstitialAdvertisers() const { return serving(SupportedAdTypes::Interstitial); }
  Advertisers GetRewardedAdvertisers() const { return serving(SupportedAdTypes::Rewarded); }
  const PlatformSettings* GetPlatformSettings(SupportedAdvertisers supportedAdvertiser) const;
  static void DisplayAdvertisers(Advertisers advertisers);
  /// Starts loading the types that the settings hold back.
  void LoadAdsManual() { ActionLoadAdManual(); }

  // Interstitials. The callback runs at once when no ad is shown.

  bool IsInterstitialAvailable() const;
  bool CanShowInterstitial() const;
  void ShowInterstitial(const std::string& position, Action InterstitialClosed);
  /// The callback hears the network's name, or "Unknown".
  void ShowInterstitial(const std::string& position, TextCallback InterstitialClosed);
  void ShowInterstitial(SupportedAdvertisers advertiser, const std::string& position,
                        Action InterstitialClosed);
  void ShowInterstitialWithPlacement(const std::string& adsPlacement, Action InterstitialClosed);
  /// Without the caps.
  void ShowInterstitialWhenLoading(const std::string& position, Action InterstitialClosed);
  /// Gives an ad a few seconds to load, once in a run.
  void ShowInterstitialWhenLoading(Action actionCompleted);

  // Rewarded ads. With none ready, a toast says so and the callback is not called.

  bool IsRewardVideoAvailable() const;
  void ShowRewardedVideo(const std::string& position, BoolCallback CompleteMethod);
  void ShowRewardedVideo(SupportedAdvertisers advertiser, const std::string& position,
                         BoolCallback CompleteMethod);
  void ShowRewardedVideoWithPlacement(BoolCallback CompleteMethod, const std::string& adsPlacement);

  // App-open ads. The callback runs at once when no ad is shown.

  bool IsAppOpenAvailable() const;
  bool CanShowOpenAd() const;
  void ShowAppOpenAd(const std::string& position);
  void ShowAppOpenAdWithConditions(const std::string& position, Action AppOpenAdClosed);
  void ShowAppOpenAdWithNoConditions(const std::string& position, Action AppOpenAdClosed);
  void ShowAppOpenWhenLoading(const std::string& position, Action AppOpenAdClosed);
  /// Gives an ad a few seconds to load, once in a run.
  void ShowAppOpenWhenLoading(Action actionCompleted);
  bool IsShowAppOpenWhenLoadingDone() const { return appOpenWait_.isShowed; }

  // The banner

  void ShowBanner();
  void ShowBanner(BannerType bannerType, BannerPosition bannerPosition);
  void ShowBanner(SupportedAdvertisers advertiser);
  /// As ForceShowBanner, with a fresh collapsible banner if one is due.
  void ShowBannerCollap();
  void ForceReloadBanner();
  /// From the network that served the last one, if there is such a network.
  void ForceShowBanner();
  bool CanShowCollapsibleBanner() const;
  void SetTimeShowCollapsibleBanner();
  void HideBanner();
  void DestroyBanner();
  bool IsBannerAvailable() const;
  bool IsBannerOnScreen() const { return isBannerOnScreen_; }
  /// Screen pixels.
  float GetBannerHeight() const;

  // The medium rectangle

  bool IsMrecReady() const;
  void ShowMRec(MrecPosition position);
  void HideMrec();
  /// It still counts as showing, and so comes back after the ad.
  void HideMrecForAppOpen();
  void DestroyMrec();
  bool IsMrecShowing() const { return isShowingMrec_; }

  // Native ads

  std::optional<NativeAdData> GetNativeData(const std::string& position);
  std::optional<NativeAdData> GetCurrentNativeData();
  bool IsNativeAdReady() const;
  void LoadNativeAd();
  void NativeAdRegisterSceneObject(ObjectRef obj);
  void NativeAdRegisterSceneObject(NativeAdComponentType type, ObjectRef obj);

 private:
  struct ShowRequest {
    SupportedAdTypes type = SupportedAdTypes::None;
    std::string position;
    std::optional<SupportedAdvertisers> preferred;
    std::function<void(ICustomAds&)> show;
  };

  /// Seconds of game time that must have passed.
  struct Caps {
    float fromStart;
    float afterAppOpen;
    float afterInterstitial;
    float afterRewarded;
  };

  /// The loading screen's wait for an ad. Its budget is spent across calls.
  struct LoadingWait {
    float waited = 0;  // seconds
    bool isShowed = false;
  };

  static inline Ref<Advertisements> instance_;

  void update() override;
  void whenPaused(bool isPause) override;
  static void writeDebugLine(const std::string& line) { writeDebugLine(line, line); }
  /// Where the log and the screen writer have their own words for it.
  static void writeDebugLine(std::string_view logLine, std::string_view screenLine);

  // Start-up and consent
  void InitAdSettings(Action consentPopupClosed);
  void ImportAdSettings();
  template <class Adapter>
  void addAdvertiser(SupportedAdvertisers network);
  bool openConsentWindow(const Action& consentPopupClosed);
  void LoadPopup(const Prefab& canvas, const Prefab& popup, Action consentPopupClosed);
  void ContinueInitialization();
  /// Goes on at once, and ends a frame later.
  Sequence WaitForConsent(Action Continue);
  void storeConsent(MobileAdsConstants key, bool accept);
  void CheckInternetConnection(BoolCallback syncResult);
  static void LogDebugGameProces(const std::string& logname, const std::string& msg);

  // The order of the networks
  void ApplySettings();
  void LoadRemoteConfigAdOrder();
  Sequence loadOrderFile(std::string url);
  /// That network's entry alone; empty when it is not in the list.
  static Advertisers only(SupportedAdvertisers network, Advertisers among);
  Advertisers serving(SupportedAdTypes type) const { return advertisersByType_[enumIndex(type)]; }
  Ref<ICustomAds> pick(SupportedAdTypes type) const { return UseOrder(serving(type), type); }

  // Full-screen ads
  bool passes(const Caps& caps) const;
  void requestInterstitial(ShowRequest request, const Action& refused);
  void requestRewarded(ShowRequest request, const BoolCallback& CompleteMethod);
  /// False when nothing will be shown.
  bool tryToShow(ShowRequest request);
  Ref<ICustomAds> acceptRequest(const ShowRequest& request);
  Ref<ICustomAds> chooseNetwork(const ShowRequest& request) const;
  Sequence showAfterLoadingPopup(Ref<ICustomAds> network, ShowRequest request);
  void handOver(ICustomAds& network, const ShowRequest& request);
  Sequence waitForAd(SupportedAdTypes type, Action show, Action giveUp);
  Sequence showNoVideoNotice();

  // The banner
  void LoadBanner();
  void askForBanner(Ref<ICustomAds> network);
  void restartBannerSearch();
  void BannerDisplayedResult(bool succesfullyDisplayed);
  void takeBannersDown(void (ICustomAds::*takeDown)());
  void bringBannerBack() override;
  Sequence DelayShowBanner();

  bool initialized_ = false;
  std::string adOrderJson_;
  std::vector<Advertiser> allAdvertisers_;
  std::array<std::vector<Advertiser>, enumCount<SupportedAdTypes>> advertisersByType_;

  /// The game time at which each type was last handed to a network; 0 for never.
  std::array<double, enumCount<SupportedAdTypes>> timeShow_{};
  LoadingWait appOpenWait_;
  LoadingWait interstitialWait_;

  Ref<ICustomAds> currentBannerAdvertiser_;
  bool isBannerOnScreen_ = false;
  bool hideBanners_ = false;
  bool isLockReloadBanner_ = false;
  double timeShowCollapsibleBanner_ = 0;

  Ref<ICustomAds> currentMrecAdvertiser_;
  bool isShowingMrec_ = false;
  Ref<ICustomAds> currentNativeAdvertiser_;
};

}  // namespace ZepToolKit
