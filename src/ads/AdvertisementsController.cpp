/*
 * Stands between `AdsController` and the `Advertisements` facade: it starts the facade, listens to
 * its events and hands show requests on. Interstitial and rewarded requests pass one at a time,
 * each kind guarded by a flag that the facade's completion callback clears before the game's own
 * callback is scheduled through `callBackEventAds`. Facade events count views, log milestones and
 * tell `AdsController` about closed interstitials. App-open ads have a separate flag, cleared by
 * the closed and show-failed events. First-time marks and time stamps are kept by ad type, with
 * `rowOf` turning a name into the row.
 */
#include "ads/AdvertisementsController.h"

#include "ads/AdsController.h"
#include "ads/Advertisements.h"
#include "data/ParameterEvent.h"
#include "data/SaveGame.h"
#include "flow/GameplayController.h"
#include "flow/LoadingScene.h"
#include "meta/MissionController.h"
#include "toolkit/TrackingNames.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepRemoteConfig.h"
#include "platform/ads/MaxSdk.h"
#include "engine/core/Services.h"

namespace game {
namespace {

using ZepToolKit::Advertisements;
using ZepToolKit::ZepFirebase;

/// Gives remote configuration time to arrive: the facade reads it only once.
constexpr float kFacadeStartDelay = 1.5f;
constexpr float kCallbackDelay = 0.05f;

/// By `SupportedAdTypes`.
constexpr std::array<const char*, enumCount<SupportedAdTypes>> kFirstTimeKeys{
    nullptr,           "isAdFirstBanner", "isAdFirstInter", "isAdFirstReward", "isAdFirstAppOpen",
    "isAdFirstNative", "isAdFirstMrec"};

// Unknown names and `None` have no row, so the null entry in `kFirstTimeKeys` is never used as a
// key.
std::optional<std::size_t> rowOf(std::string_view adType) {
  const auto type = enumFromName<SupportedAdTypes>(adType);
  if (!type || type == SupportedAdTypes::None) return std::nullopt;
  return enumIndex(*type);
}

// True for 5, 10 and so on up to 50, but not for 7 or 55. The lower bound also shuts out 0, which
// the remainder test alone would accept.
bool isMilestone(int views) { return views >= 5 && views <= 50 && views % 5 == 0; }

void logMilestone(std::string_view eventName, int views) {
  using ZepToolKit::ParamEventTracking;
  const ZepToolKit::UserActiveData& user = ZepFirebase::Instance()->userActiveData;
  AdsController::instance->logEvent(
      eventName, {{"number", views},
                  {std::string(enumName(ParamEventTracking::day)), user.UserActiveDay},
                  {std::string(enumName(ParamEventTracking::session)), user.UserActiveSession}});
}

}  // namespace

// Start-up and analytics

void AdvertisementsController::whenCreated() {
  if (!instance) instance = this;
}

void AdvertisementsController::whenStarted() {
  service<platform::MaxSdk>().setVerboseLogging(false);
  ZepFirebase::Instance()->Initialize();
  after(kFacadeStartDelay, [this] { initAdvertisementsController(); });
}

void AdvertisementsController::initAdvertisementsController() {
  // The handlers go in before the facade starts, so an event raised during its start-up is not
  // missed.
  InitAdEvents();
  Advertisements::Instance()->Initialize();
  Log::info("initAdvertisementsController");
}

void AdvertisementsController::InitAdEvents() {
  Advertisements& ads = *Advertisements::Instance();
  ads.relayToAnalytics(this);
  ads.OnPaid.add(this, HandlePaidImpress);
  // `isSetTimeShow_` holds the choice stored by the latest request that `ShowInterstitialAd` let
  // through.
  ads.OnInterClosed.add(this, [this](const AdEventData&) {
    countAdView(LogEventKey::campaign_ad_inter_view);
    // Only an interstitial that was on screen holds the next one back, not one that failed.
    if (AdsController::instance) AdsController::instance->showInterSuccessful(isSetTimeShow_);
  });
  // Counts only videos that paid out. Their time stamp is set elsewhere, in the completion
  // callback of `ShowRewardedAd`.
  ads.OnRewardedRecieve.add(this, [this](const AdEventData&) {
    countAdView(LogEventKey::campaign_ad_video_view);
    MissionController::count(MissionController::DailyKey::WatchAds);
  });
  ads.OnAppOpenClosed.add(this, [this](const AdEventData&) {
    isShowingAppOpenAd_ = false;
    lastTimeShowAppOpenAds_ = static_cast<int>(Time::realNow());
  });
  // A failed show frees the flag but leaves the time stamp alone, so an ad that nobody saw does
  // not delay the next one.
  ads.OnAppOpenShowFailed.add(this, [this](const AdEventData&) { isShowingAppOpenAd_ = false; });
}

void AdvertisementsController::HandlePaidImpress(const std::string& platform,
                                                 const std::string& adType,
                                                 const AdPaidData& paidData) {
  Log::info("==> Paid Event {} {} {}", platform, adType, paidData.MicroValue);
}

void AdvertisementsController::countAdView(LogEventKey typeCounter) {
  constexpr auto kTotalCounter = LogEventKey::campaign_ad_total_view_;
  const int total = SaveGame::instance->setValueNode(kTotalCounter, 1, /*isOverride=*/false);
  const int count = SaveGame::instance->setValueNode(typeCounter, 1, /*isOverride=*/false);
  // The total puts its number into the event name, so view 10 is logged under the key's name
  // followed by 10. The count by type keeps one name and gives the number only as a parameter.
  if (isMilestone(total)) logMilestone(fmt::format("{}{}", enumName(kTotalCounter), total), total);
  if (isMilestone(count)) logMilestone(enumName(typeCounter), count);
}

// Showing

bool AdvertisementsController::checkInterAvailable() const {
  const Advertisements& ads = *Advertisements::Instance();
  return ads.IsInterstitialAvailable() && ads.CanShowInterstitial();
}

bool AdvertisementsController::checkRewardReady() const {
  return Advertisements::Instance()->IsRewardVideoAvailable();
}

void AdvertisementsController::ShowInterstitialAd(const std::string& position, Action onClosed,
                                                  bool isSetTimeShow) {
  // A request made while another is in flight is refused like one without an ad: its callback
  // still runs, after the usual short delay.
  if (isInterstitialInFlight_ || !checkInterAvailable()) {
    Log::info("Interstitial ad is not ready yet.");
    return callBackEventAds(std::move(onClosed));
  }
  // Set before the facade is called, because it runs the callback at once when it shows nothing.
  // Set afterwards, the flag would stay true and block later interstitials.
  isInterstitialInFlight_ = true;
  isSetTimeShow_ = isSetTimeShow;
  // The facade survives scene changes and may hold this callback longer than the component lives,
  // hence `boundTo`.
  const Action closed = boundTo(this, [this, onClosed] {
    isInterstitialInFlight_ = false;
    callBackEventAds(onClosed);
  });
  Advertisements::Instance()->ShowInterstitial(position, closed);
}

void AdvertisementsController::ShowRewardedAd(const std::string& position, Action onClosed,
                                              Action onFailed) {
  // Readiness must be tested before the flag is set: with no video ready the facade does not call
  // back, and nothing would clear the flag.
  if (isRewardedInFlight_ || !checkRewardReady()) {
    Log::info("Rewarded ad is not ready yet.");
    return callBackEventAds(std::move(onFailed));
  }
  isRewardedInFlight_ = true;
  const auto completed = boundTo(this, [this, onClosed, onFailed](bool isEarned) {
    isRewardedInFlight_ = false;
    // Stamped before the callback is scheduled, so an interstitial requested from that callback is
    // already measured against this video.
    if (isEarned && onClosed) AdsController::instance->showRewardOrAppOpenAdsSuccessful(true);
    // A video that ends without a reward takes the failure path, so one completion leads to one of
    // the two callbacks.
    callBackEventAds(isEarned ? onClosed : onFailed);
  });
  Advertisements::Instance()->ShowRewardedVideo(position, completed);
}

void AdvertisementsController::callBackEventAds(Action callback) {
  if (callback) start(callBackEventAdsIEnumerator(std::move(callback), kCallbackDelay));
}

/// On game time, so the callback waits for the ad to leave the screen.
Sequence AdvertisementsController::callBackEventAdsIEnumerator(Action callback, float time) {
  // From `callBackEventAds` the whole wait is one physics step plus 0.05 s.
  co_await physicsStep();
  co_await seconds(time);
  callback();
}

void AdvertisementsController::ShowBanner() { Advertisements::Instance()->ShowBannerCollap(); }

void AdvertisementsController::HideBanner() { Advertisements::Instance()->HideBanner(); }

// App-open ads

bool AdvertisementsController::IsAppOpenAdAvailable() const {
  return Advertisements::Instance()->IsAppOpenAvailable() && !isShowingAppOpenAd_;
}

void AdvertisementsController::ShowAppOpenAd(bool isLoadingScene) {
  if (!IsAppOpenAdAvailable() || !isAppOpenAdDue(isLoadingScene)) return;
  Log::info("On App Open Advertisements.Instance.ShowAppOpenAd();");
  // Set before the call, so that a failure reported during it clears the flag for good.
  isShowingAppOpenAd_ = true;
  Advertisements::Instance()->ShowAppOpenAd(isLoadingScene ? "open" : "resume");
}

bool AdvertisementsController::isAppOpenAdDue(bool isLoadingScene) const {
  // On the loading screen elapsed time plays no part. The ad is due only while that scene exists
  // and gameplay is not active, so a late one does not cover a running game.
  if (isLoadingScene) {
    const Ref<GameplayController> gameplay = GameplayController::instance;
    return LoadingScene::instance && !(gameplay && gameplay->object().isActive());
  }
  const int waited = static_cast<int>(Time::realNow()) - lastTimeShowAppOpenAds_;
  // The difference is in whole seconds, so an interval of 30.5 is first met at 31.
  return static_cast<float>(waited) >= ZepFirebase::RemoteConfig()->IntervalBetweenAppOpen;
}

void AdvertisementsController::activeSceneGameplay(std::string_view position) {
  // Matches the position that `ShowAppOpenAd(true)` passes on; "resume" leaves the scene as it is.
  if (position == "open" && LoadingScene::instance) LoadingScene::instance->activeSceneGameplay();
}

// By ad type

bool AdvertisementsController::getAdFirstChecking(std::string_view adType) const {
  // True until the type's key is saved, and false for a name without a row.
  const auto row = rowOf(adType);
  return row && !SaveGame::instance->checkKey(kFirstTimeKeys[*row]);
}

void AdvertisementsController::setAdFirstChecking(std::string_view adType) {
  // The check also proves that the name has a row, which makes the dereference valid. Only the
  // key's presence is tested later, so the stored 0 carries no meaning.
  if (getAdFirstChecking(adType)) SaveGame::instance->setKey(0, kFirstTimeKeys[*rowOf(adType)]);
}

void AdvertisementsController::stamp(Stamps& stamps, std::string_view adType) {
  if (const auto row = rowOf(adType)) stamps[*row] = Time::realNow();
}

float AdvertisementsController::since(const Stamps& stamps, std::string_view adType) {
  const auto row = rowOf(adType);
  // Subtracts in double and narrows only the difference, so precision holds up in a long run. A
  // name without a row gives 0, as if it had been stamped just now.
  return row ? static_cast<float>(Time::realNow() - stamps[*row]) : 0;
}

}  // namespace game
