#pragma once

#include "ads/AdEnums.h"
#include "ads/AdEventData.h"
#include "data/Prelude.h"
#include "data/ServiceKeys.h"

#include <array>
#include <string>
#include <string_view>

namespace game {

/// The game's partner of the ads facade. It starts the toolkit, passes the facade's reports on to
/// analytics, and is the second stage of the shows that `AdsController` asks for.
class AdvertisementsController final : public Component {
 public:
  static inline Ref<AdvertisementsController> instance;

  void initAdvertisementsController();
  static void HandlePaidImpress(const std::string& platform, const std::string& adType,
                                const AdPaidData& paidData);

  // Showing. Each request is answered exactly once, one physics step plus 0.05 s after its outcome.
  // One that comes while another of its kind is in flight shows nothing.

  bool checkInterAvailable() const;
  bool checkRewardReady() const;
  void ShowInterstitialAd(const std::string& position, Action onClosed, bool isSetTimeShow);
  void ShowRewardedAd(const std::string& position, Action onClosed, Action onFailed);
  void callBackEventAds(Action callback);
  void ShowBanner();
  void HideBanner();

  // App-open ads

  bool IsAppOpenAdAvailable() const;
  void ShowAppOpenAd(bool isLoadingScene);
  void activeSceneGameplay(std::string_view position);

  // By ad type, given as a `SupportedAdTypes` name. Any other text does nothing, and gives false
  // or 0. Times are real seconds since the matching stamp.

  /// No ad of the type has been marked as shown, in this run or any before.
  bool getAdFirstChecking(std::string_view adType) const;
  void setAdFirstChecking(std::string_view adType);
  void setAdDurationChecking(std::string_view adType) { stamp(durationStamps_, adType); }
  float getAdDurationChecking(std::string_view adType) const {
    return since(durationStamps_, adType);
  }
  void setAdDistanceChecking(std::string_view adType) { stamp(distanceStamps_, adType); }
  float getAdDistanceChecking(std::string_view adType) const {
    return since(distanceStamps_, adType);
  }

 private:
  using Stamps = std::array<double, enumCount<SupportedAdTypes>>;

  void whenCreated() override;
  void whenStarted() override;
  void InitAdEvents();
  void countAdView(LogEventKey typeCounter);
  Sequence callBackEventAdsIEnumerator(Action callback, float time);
  bool isAppOpenAdDue(bool isLoadingScene) const;
  static void stamp(Stamps& stamps, std::string_view adType);
  static float since(const Stamps& stamps, std::string_view adType);

  // A request in flight keeps its callbacks in its own handler (they were `onClosedInter`,
  // `onCompleteReward` and `onFailedReward`), so a later request cannot take them over.
  bool isInterstitialInFlight_ = false;
  bool isRewardedInFlight_ = false;
  bool isSetTimeShow_ = false;  // of the last interstitial asked for
  bool isShowingAppOpenAd_ = false;
  int lastTimeShowAppOpenAds_ = 0;  // whole real seconds since launch
  Stamps durationStamps_{};         // `adDurationShowBanner` and its twins, by type
  Stamps distanceStamps_{};         // `adLastTimeShowBanner` and its twins
};

}  // namespace game
