#pragma once

#include "ads/AdEnums.h"
#include "data/Prelude.h"
#include "data/ServiceKeys.h"

#include <nlohmann/json_fwd.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace ZepToolKit {
class NativeAdPanel;
}

namespace game {

struct ParameterEvent;

/// The game's one door to advertising, to its own remote values and to its own analytics events.
///
/// It outlives the scenes, so a callback that captures a component should be wrapped in `boundTo`.
/// An empty callback is skipped.
class AdsController final : public Component {
 public:
  static inline Ref<AdsController> instance;

  // Interstitials

  /// `onClosed` runs exactly once: at once when no ad is due, else shortly after the ad is over.
  void ShowIntersitialAdWithCheck(const std::string& position, Action onClosed);
  /// The time gate passes and an ad is ready.
  bool CheckShowInter(std::string_view position) const;
  bool CheckTimeShowInter() const;
  /// Without the time gate.
  void ShowIntersitialAd(const std::string& position, Action onClosed);
  void ShowIntersitialAd();
  void showInterSuccessful(bool isSetTimeShow);

  // Rewarded ads

  /// With no ad ready it shows a notice and runs neither callback. Otherwise exactly one of the two
  /// runs, shortly after the ad is over.
  void ShowRewardedAdWithCheck(const std::string& position, Action onRewarded,
                               Action onFailed = nullptr);
  bool CheckRewardedAd() const;
  /// Without the readiness test: `onFailed` runs when there turns out to be no ad.
  void ShowRewardedAd(const std::string& position, Action onRewarded, Action onFailed);
  void ShowRewardedAd();
  void showRewardOrAppOpenAdsSuccessful(bool isReward);

  // App-open ads

  bool checkAppOpenAds() const;
  void showAppOpenAds();

  // Banner, MREC and native panels

  void ShowBannerAd();
  void ShowBannerAdDelay(float timeDelay);
  void HideBannerAD();
  void showMREC();
  void hideMREC();
  /// False when the panel was registered already. A destroyed panel drops out by itself.
  bool addNativeAdPanel(Ref<ZepToolKit::NativeAdPanel> nativeAdPanel);
  const std::vector<Ref<ZepToolKit::NativeAdPanel>>& nativeAdPanels();
  /// False while a native ad that hides the banner is showing.
  bool checkNativeAdPanelActiveHideBanner();
  void hideAllNative();

  // Remote configuration. The default stands in only when the lookup fails: a key that the store
  // does not hold gives 0, false, the empty text or null.

  int getRemoteConfig(KeyRemoteConfig key, int defaultValue) const;
  bool getRemoteConfig(KeyRemoteConfig key, bool defaultValue) const;
  std::string getRemoteConfig(KeyRemoteConfig key, const std::string& defaultValue) const;
  /// Keeps a literal from being taken for a bool.
  std::string getRemoteConfig(KeyRemoteConfig key, const char* defaultValue) const;
  nlohmann::json getRemoteConfig(KeyRemoteConfig key, const nlohmann::json& defaultValue) const;

  // Analytics. An event leaves one physics step plus 0.15 s later.

  void logEvent(std::string_view eventKey);
  void logEvent(LogEventKey eventKey);
  void logEvent(std::string_view eventKey, std::vector<ParameterEvent> parameterTracking);
  void logEvent(LogEventKey eventKey, std::vector<ParameterEvent> parameterTracking);

  struct AdReport {
    std::string ad_platform;
    std::string ad_placement;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_error_message;
    int ad_duration = 0;
    bool internet_status = false;
    int ad_distance = 0;
  };
  std::vector<ParameterEvent> getParamAdByData(const AdReport& report) const;

  void FirebaseInitialized();
  void initUserProperty();

 private:
  void whenCreated() override;
  void whenDisabled() override;

  Sequence delayShowInter(std::string position, Action onClosed);
  Sequence delayShowReward(std::string position, Action onRewarded, Action onFailed);
  Sequence delayLog(std::string eventKey, std::vector<ParameterEvent> parameterTracking);

  // Whole real seconds since launch. They start far enough back for any interval to have passed.
  int lastTimeShowInter_ = -1000;
  int lastTimeShowRewardOrAppOpenAds_ = -1000;
  // Finished shows. A request that is overtaken by one is answered without an ad of its own.
  unsigned interstitialsFinished_ = 0;
  unsigned rewardsFinished_ = 0;
  bool isShowMREC_ = false;
  std::vector<Ref<ZepToolKit::NativeAdPanel>> nativeAdPanels_;
};

}  // namespace game
