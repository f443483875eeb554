#pragma once

#include "ads/AdEventData.h"
#include "ads/AdKey.h"
#include "ads/ICustomAds.h"
#include "platform/ads/AdFormat.h"

namespace ZepToolKit {

class Advertisements;
using platform::AdFormat;

/// What the networks' adapters have in common: their ad units, their reports, the rules that keep
/// ads loaded, and the promise that every full-screen show is answered exactly once.
class NetworkAdapter : public ICustomAds {
 public:
  std::string description() const final;

  bool IsAppOpenAvailable() const final { return isAvailable(AdFormat::AppOpen); }
  void ShowAppOpenAd() final { ShowAppOpenAd(nullptr); }
  void ShowAppOpenAd(Action AppOpenAdClosed) final;

  bool IsRewardVideoAvailable() const final { return isAvailable(AdFormat::Rewarded); }
  void ShowRewardVideo(BoolCallback CompleteMethod) final { ShowRewardVideo(CompleteMethod, ""); }
  void ShowRewardVideo(BoolCallback CompleteMethod, const std::string& adsPlacement) final;

  bool IsInterstitialAvailable() const final { return isAvailable(AdFormat::Interstitial); }
  void ShowInterstitial(Action InterstitialClosed) final {
    ShowInterstitial(InterstitialClosed, "");
  }
  void ShowInterstitial(Action InterstitialClosed, const std::string& adsPlacement) final;
  void ShowInterstitial(TextCallback InterstitialClosed) final;

  bool IsBannerAvailable() const final { return true; }
  bool BannerAlreadyUsed() const final { return bannerUsed_; }
  void ResetBannerUsage() final { bannerUsed_ = false; }

  // Neither network serves a medium rectangle.
  bool IsMrecAvailable() const final { return false; }
  void ShowMRec() final {}
  void HideMRec() final {}
  void DestroyMrec() final {}

 protected:
  using Step = AdsTrackingEvent;

  struct Traits {
    SupportedAdvertisers network;
    const char* typeName;
    const char* logName;
    /// A retry waits this many seconds, doubled for each failure so far up to the sixth.
    float reloadInterval;
    /// Whether an interstitial or rewarded show reports `call_show` even with no ad ready.
    bool reportsEveryShowCall;
    bool namesSourceInShowCall;
  };

  /// One ad unit and what keeps it loaded. Where the toolkit's adapters kept a field for each type
  /// (`interstitialId`, `currentRetryInterstitial` or `retryNumberInterstitial`,
  /// `isLockReloadInter`, `adSourceNameInterstitial`, `reloadTimeOfInterstitial` and their twins
  /// for the other types), there is one unit for each type here.
  struct Unit {
    SupportedAdTypes type;
    const char* label;  ///< As the retry's log line calls it.
    std::string id;
    std::string source;         ///< Who served the last ad.
    int retries = 0;            ///< Since the last successful load.
    bool isLockReload = false;  ///< A load was skipped while offline.
    SequenceHandle reload;
  };

  NetworkAdapter(Advertisements& facade, const Traits& traits);

  // What each network does in its own way

  virtual bool isAvailable(AdFormat format) const = 0;
  /// The last word before a show, where being available is not enough.
  virtual bool canShowNow(AdFormat format) const { return isAvailable(format); }
  virtual void present(AdFormat format, const std::string& placement) = 0;
  virtual void load(AdFormat format) = 0;
  /// Begins loading the types whose turn it is: see isTurnOf.
  virtual void startLoading(bool isManualTrigger) = 0;

  // Start-up

  Advertisements& facade() const;
  /// Copies the facade's debug switch and retry settings.
  void refreshSettings();
  /// Takes the ids of the Android row, then the remote ones over them. Without such a row it logs
  /// the fault and gives null, and the network stays silent: the other one still starts.
  const PlatformSettings* takeUnitIds(std::span<const PlatformSettings> rows,
                                      const std::optional<AdKey>& remote);
  /// The hashed id of this device if the settings make it a test device, else the empty text.
  std::string GetDeviceID() const;
  void startLoadingAndAwaitManualTrigger();
  bool isTurnOf(const Unit& unit, bool isManualTrigger) const;

  // Loading. Each named load is also what a retry of its format runs.

  void LoadInterstitial() { load(AdFormat::Interstitial); }
  void LoadRewardedVideo() { load(AdFormat::Rewarded); }
  void LoadAppOpenAd() { load(AdFormat::AppOpen); }
  /// False, with the load put off until the connection returns, when offline.
  static bool passesOnlineCheck(Unit& unit);
  void retryLater(Unit& unit, Action reload);
  void retryLater(AdFormat format) { retryLater(units_[format], namedLoad(format)); }
  /// One of the three named loads.
  Action namedLoad(AdFormat format);
  void reloadAfter(Unit& unit, float delay, Action reload);
  /// Each frame: catches up on loads skipped while offline.
  void watchConnection();

  // Showing

  bool isShowing(AdFormat format) const { return shows_[format].isShowing; }
  /// The ad has left the screen, or never reached it.
  void endShow(AdFormat format) { shows_[format].isShowing = false; }
  /// Answers the caller, unless that has been done.
  void complete(AdFormat format, bool isEarned = false);
  /// Answers a rewarded show with false, unless its reward turns up just after the close.
  void completeUnlessRewardFollows();
  platform::BannerEdge bannerEdge() const;
  void beginBannerRequest(BoolCallback DisplayResult);
  void answerBannerRequest(bool isDisplayed);

  // Reporting

  AdEventData reportOn(const Unit& unit, Step action) const;
  AdEventData loadFailureOf(const Unit& unit, std::string_view message) const;
  void report(AdFormat format, Step step, AdEventData details = {});
  void reportError(AdFormat format, Step step, std::string_view message);
  /// With its duration. The distance to the next show counts from now.
  void reportClosed(AdFormat format);

  template <class... Values>
  void trace(fmt::format_string<Values...> format, Values&&... values) const {
    if (debug_) Log::info(format, std::forward<Values>(values)...);
  }

  platform::PerAdFormat<Unit> units_{{{{SupportedAdTypes::Interstitial, "Interstitial"},
                                       {SupportedAdTypes::Rewarded, "Reward Video"},
                                       {SupportedAdTypes::AppOpen, "App Open"}}}};
  Unit bannerUnit_{SupportedAdTypes::Banner, "Banner"};
  Unit nativeUnit_{SupportedAdTypes::Native, "Native Ad"};
  bool debug_ = false;
  bool initialized_ = false;

 private:
  struct ShowCall {
    BoolCallback completion;
    std::string placement;
    bool isReported = true;
  };

  /// The show of one format: its caller (`OnInterstitialClosed`, `OnCompleteMethod`,
  /// `OnAppOpenAdClosed`) and its time (`timeShowInterstitial` and its twins).
  struct Show {
    bool isBusy() const { return isShowing || completion; }

    bool isShowing = false;
    std::optional<BoolCallback> completion;  ///< There is one until the caller has been answered.
    std::optional<double> timeShow;          ///< Real time of the last show or close.
    SequenceHandle rewardWait;
  };

  void whenFocused(bool focused) final;
  void ActionLoadAdsManual();
  void show(AdFormat format, ShowCall call);
  Sequence refuse(AdFormat format, BoolCallback completion);
  Sequence waitForLateReward();
  /// Whole milliseconds since the format's last show or close; 0 if there has been none.
  std::int64_t millisecondsSinceShow(AdFormat format) const;

  Ref<Advertisements> facade_;
  Traits traits_;
  int maxRetryCount_ = 10;
  float waitAdditionRetryLoadAd_ = 0;
  bool isCallActionLoadAds_ = false;
  platform::PerAdFormat<Show> shows_{};
  bool bannerUsed_ = false;
  BoolCallback displayResult_;
};

}  // namespace ZepToolKit
