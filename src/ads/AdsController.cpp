/*
 * Passes the game's ad requests on to `AdvertisementsController`, reached through `secondStage()`,
 * while MREC calls go straight to the `Advertisements` facade. Interstitial and rewarded requests
 * wait one physics step in a sequence before they are handed on. The second stage reports finished
 * shows back through `showInterSuccessful` and `showRewardOrAppOpenAdsSuccessful`, which stamp the
 * times that `CheckTimeShowInter` reads and advance the counters by which a waiting request sees
 * that it was overtaken. Typed remote values go through `lookUp`, and analytics events leave from
 * a delayed sequence of their own.
 */
#include "ads/AdsController.h"

#include "ads/Advertisements.h"
#include "ads/AdvertisementsController.h"
#include "ads/NativeAdPanel.h"
#include "ads/util/BoolText.h"
#include "data/ParameterEvent.h"
#include "data/SaveGame.h"
#include "data/StaticVar.h"
#include "toolkit/FirebaseAnalytist.h"
#include "toolkit/ZepFirebase.h"
#include "toolkit/ZepRemoteConfig.h"
#include "ui/UIController.h"

#include <nlohmann/json.hpp>

namespace game {
namespace {

using ZepToolKit::Advertisements;
using ZepToolKit::NativeAdPanel;
using ZepToolKit::ZepFirebase;
using ZepToolKit::ZepRemoteConfig;

// The second stage must have been created before a call that reaches it.
AdvertisementsController& secondStage() { return *AdvertisementsController::instance; }

// Drops the fraction, so a stamp can lie up to a second early: an ad that ends at 100.9 is stamped
// 100, and an interval of 30 has passed at 130.0.
int wholeRealSeconds() { return static_cast<int>(Time::realNow()); }

int savedSessionCount() {
  return SaveGame::instance->getValueNode<int>(StaticVar::keyDataSave::SessionOpen);
}

/// Nothing when the store is not there yet, or the value is not of the type asked for.
template <class T>
std::optional<T> lookUp(T (ZepRemoteConfig::*getter)(std::string_view) const, KeyRemoteConfig key) {
  // Fetched anew for each lookup, so a key that fell back to its default before the store arrived
  // is read properly afterwards.
  const Ref<ZepRemoteConfig> store = ZepFirebase::RemoteConfig();
  if (!store) return std::nullopt;
  try {
    return (*store.*getter)(enumName(key));
  } catch (const ZepToolKit::RemoteConfigError&) {
    return std::nullopt;
  }
}

}  // namespace

void AdsController::whenCreated() {
  // The first controller keeps the place; another one created while it lives does not take over.
  if (!instance) instance = this;
}

void AdsController::whenDisabled() {
  stopSequences();
  cancelDelayedCalls();
}

// Interstitials

void AdsController::ShowIntersitialAdWithCheck(const std::string& position, Action onClosed) {
  if (CheckShowInter(position)) return ShowIntersitialAd(position, std::move(onClosed));
  Log::info("ShowIntersitialAdWithCheck: CheckShowInter false");
  if (onClosed) onClosed();
}

bool AdsController::CheckShowInter(std::string_view /*position*/) const {
  // This gate comes on top of the facade's own caps, which `checkInterAvailable` asks about as
  // well.
  return CheckTimeShowInter() && secondStage().checkInterAvailable();
}

bool AdsController::CheckTimeShowInter() const {
  const Ref<ZepRemoteConfig> remote = ZepFirebase::RemoteConfig();
  // Without the store the intervals are unknown, so the gate stays shut. `ShowIntersitialAd` does
  // not ask it.
  if (!remote) return false;
  const double now = Time::realNow();
  // Rewarded and app-open ads share one stamp, which cannot tell which of them came last, so the
  // longer interval holds for both: 20 and 30 give 30.
  const float afterOtherAds = std::max(remote->IntervalBetweenInterstitialAppOpen,
                                       remote->IntervalBetweenInterstitialRewarded);
  // Both waits must be over, and an exact match is enough. With an interstitial stamped 100 and an
  // interval of 30, and another ad stamped 115 and an interval of 20, the gate opens at 135.
  return now - lastTimeShowInter_ >= remote->IntervalBetweenInterstitial &&
         now - lastTimeShowRewardOrAppOpenAds_ >= afterOtherAds;
}

void AdsController::ShowIntersitialAd(const std::string& position, Action onClosed) {
  start(delayShowInter(position, std::move(onClosed)));
}

void AdsController::ShowIntersitialAd() { ShowIntersitialAd("test", nullptr); }

// The parameters are taken by value because the sequence goes on after the caller has returned,
// when references to its arguments could dangle.
Sequence AdsController::delayShowInter(std::string position, Action onClosed) {
  // Read before the wait, so an interstitial that finishes during the physics step makes the
  // counts differ, and this request gets its callback without a second ad.
  const unsigned finishedBefore = interstitialsFinished_;
  co_await physicsStep();
  if (interstitialsFinished_ == finishedBefore) {
    secondStage().ShowInterstitialAd(position, onClosed, /*isSetTimeShow=*/true);
  } else {
    secondStage().callBackEventAds(onClosed);
  }
}

// Reached from the second stage when an interstitial closes. The count moves even when no stamp is
// wanted, so a request waiting in `delayShowInter` gives way in both cases.
void AdsController::showInterSuccessful(bool isSetTimeShow) {
  ++interstitialsFinished_;
  if (isSetTimeShow) lastTimeShowInter_ = wholeRealSeconds();
}

// Rewarded ads

void AdsController::ShowRewardedAdWithCheck(const std::string& position, Action onRewarded,
                                            Action onFailed) {
  if (CheckRewardedAd()) {
    ShowRewardedAd(position, std::move(onRewarded), std::move(onFailed));
  } else if (UIController::instance) {
    UIController::instance->setNotiAds();
  }
}

// Readiness alone decides here: the interstitial intervals do not hold back a rewarded ad.
bool AdsController::CheckRewardedAd() const { return secondStage().checkRewardReady(); }

void AdsController::ShowRewardedAd(const std::string& position, Action onRewarded,
                                   Action onFailed) {
  start(delayShowReward(position, std::move(onRewarded), std::move(onFailed)));
}

void AdsController::ShowRewardedAd() {
  ShowRewardedAd(
      "test", [] { Log::info("The test video paid out"); }, nullptr);
}

Sequence AdsController::delayShowReward(std::string position, Action onRewarded, Action onFailed) {
  const unsigned finishedBefore = rewardsFinished_;
  co_await physicsStep();
  if (rewardsFinished_ == finishedBefore) {
    // The second stage stamps the time gate only for a show that has a success callback, and
    // every video that pays out should stamp it, so there always is one.
    secondStage().ShowRewardedAd(
        position, onRewarded ? onRewarded : [] {}, onFailed);
  } else {
    // An overtaken request earned no reward of its own, so it is answered as failed.
    secondStage().callBackEventAds(onFailed);
  }
}

void AdsController::showRewardOrAppOpenAdsSuccessful(bool isReward) {
  // Only a rewarded show may overtake a request waiting in `delayShowReward`; the stamp below is
  // set for both kinds.
  if (isReward) ++rewardsFinished_;
  lastTimeShowRewardOrAppOpenAds_ = wholeRealSeconds();
}

// App-open ads

bool AdsController::checkAppOpenAds() const { return secondStage().IsAppOpenAdAvailable(); }

void AdsController::showAppOpenAds() {
  const int firstSession = getRemoteConfig(KeyRemoteConfig::session_start_show_appopen, 0);
  // `1LL` widens the sum, so the largest saved count cannot overflow. With a threshold of 3 the ad
  // is allowed from a saved count of 2. When the lookup fails, the threshold of 0 admits any count
  // from 0 up.
  if (savedSessionCount() + 1LL >= firstSession) secondStage().ShowAppOpenAd(true);
}

// Banner, MREC and native panels

void AdsController::ShowBannerAd() { secondStage().ShowBanner(); }

void AdsController::ShowBannerAdDelay(float timeDelay) {
  after(timeDelay, [this] { ShowBannerAd(); });
}

void AdsController::HideBannerAD() { secondStage().HideBanner(); }

void AdsController::showMREC() {
  // Tested before the banner is hidden, so the banner stays up when there is no MREC to take its
  // place.
  if (!Advertisements::Instance()->IsMrecReady()) return;
  HideBannerAD();
  Advertisements::Instance()->ShowMRec(MrecPosition::BottomCenter);
  isShowMREC_ = true;
  Log::info("MREC  showMREC");
}

void AdsController::hideMREC() {
  // Reads and clears the flag in one step. A repeated call, or one without an MREC showing, ends
  // here and does not bring up a banner nobody asked for.
  if (!std::exchange(isShowMREC_, false)) return;
  Advertisements::Instance()->HideMrec();
  ShowBannerAd();
  Log::info("MREC  hideMREC");
}

bool AdsController::addNativeAdPanel(Ref<NativeAdPanel> nativeAdPanel) {
  // `nativeAdPanels()` drops destroyed panels first, so the search and the insertion work on live
  // ones.
  if (std::ranges::count(nativeAdPanels(), nativeAdPanel) > 0) return false;
  nativeAdPanels_.push_back(nativeAdPanel);
  return true;
}

// Cleans the list on each read. The result refers to the member itself, so a later registration or
// clean-up changes it for a caller that still holds it.
const std::vector<Ref<NativeAdPanel>>& AdsController::nativeAdPanels() {
  std::erase_if(nativeAdPanels_, [](Ref<NativeAdPanel> panel) { return !panel; });
  return nativeAdPanels_;
}

bool AdsController::checkNativeAdPanelActiveHideBanner() {
  // Inactive panels do not count, and an empty list gives true.
  return std::ranges::all_of(nativeAdPanels(), [](Ref<NativeAdPanel> panel) {
    return !panel->object().isActive() || panel->checkIsShowingNativeAd();
  });
}

void AdsController::hideAllNative() {
  // Walks a copy, because an `OnHide` that leads to a registration or a clean-up would otherwise
  // invalidate the loop's iterators.
  for (const Ref<NativeAdPanel> panel : std::vector(nativeAdPanels())) {
    if (panel->object().isActive()) panel->OnHide();
  }
}

// Remote configuration

int AdsController::getRemoteConfig(KeyRemoteConfig key, int defaultValue) const {
  return lookUp(&ZepRemoteConfig::GetIntCustomConfig, key).value_or(defaultValue);
}

bool AdsController::getRemoteConfig(KeyRemoteConfig key, bool defaultValue) const {
  return lookUp(&ZepRemoteConfig::GetBoolCustomConfig, key).value_or(defaultValue);
}

std::string AdsController::getRemoteConfig(KeyRemoteConfig key,
                                           const std::string& defaultValue) const {
  return lookUp(&ZepRemoteConfig::GetStringCustomConfig, key).value_or(defaultValue);
}

std::string AdsController::getRemoteConfig(KeyRemoteConfig key, const char* defaultValue) const {
  // The explicit `std::string` selects the text overload; passing the pointer on would make this
  // method call itself.
  return getRemoteConfig(key, std::string(defaultValue));
}

nlohmann::json AdsController::getRemoteConfig(KeyRemoteConfig key,
                                              const nlohmann::json& defaultValue) const {
  const auto text = lookUp(&ZepRemoteConfig::GetStringCustomConfig, key);
  if (!text) return defaultValue;
  // A key that the store does not hold arrives as empty text and becomes JSON null, not the
  // default.
  if (text->empty()) return nullptr;
  // With exceptions off, malformed text gives a discarded value instead of a throw. Text cut
  // short, such as a lone opening brace, therefore yields the default, while the text `null`
  // parses and is returned as null.
  const auto node = nlohmann::json::parse(*text, nullptr, /*allow_exceptions=*/false);
  return node.is_discarded() ? defaultValue : node;
}

// Analytics

void AdsController::logEvent(std::string_view eventKey) { logEvent(eventKey, {}); }

void AdsController::logEvent(LogEventKey eventKey) { logEvent(enumName(eventKey)); }

void AdsController::logEvent(std::string_view eventKey,
                             std::vector<ParameterEvent> parameterTracking) {
  // The key is copied into a string because the text behind the view may be gone when the sequence
  // resumes.
  start(delayLog(std::string(eventKey), std::move(parameterTracking)));
}

void AdsController::logEvent(LogEventKey eventKey, std::vector<ParameterEvent> parameterTracking) {
  logEvent(enumName(eventKey), std::move(parameterTracking));
}

Sequence AdsController::delayLog(std::string eventKey,
                                 std::vector<ParameterEvent> parameterTracking) {
  co_await physicsStep();
  co_await seconds(0.15f);
  try {
    FirebaseAnalytist::instance->logEvent(eventKey, parameterTracking);
  } catch (const std::exception&) {
    // An event that cannot be sent is lost: analytics never disturbs the game.
  }
}

// `ad_first` is not in the report but looked up here, with `ad_placement` read as a
// `SupportedAdTypes` name; other text gives false. Build the parameters before
// `setAdFirstChecking` marks the type, or a first ad is reported as a later one.
std::vector<ParameterEvent> AdsController::getParamAdByData(const AdReport& report) const {
  const auto name = [](ParamAdEvent parameter) { return std::string(enumName(parameter)); };
  return {{name(ParamAdEvent::ad_platform), report.ad_platform},
          {name(ParamAdEvent::ad_placement), report.ad_placement},
          {name(ParamAdEvent::ad_source), report.ad_source},
          {name(ParamAdEvent::ad_unit_name), report.ad_unit_name},
          {name(ParamAdEvent::ad_error_message), report.ad_error_message},
          {name(ParamAdEvent::ad_duration), report.ad_duration},
          {name(ParamAdEvent::ad_first), secondStage().getAdFirstChecking(report.ad_placement)},
          {name(ParamAdEvent::internet_status), ZepToolKit::boolText(report.internet_status)},
          {name(ParamAdEvent::ad_distance), report.ad_distance}};
}

void AdsController::FirebaseInitialized() {
  after(0.05f, [this] { initUserProperty(); });
}

void AdsController::initUserProperty() {
  using enum UserPropertyEnum::UserProperty;
  const int sessions = savedSessionCount();
  Log::info("SetUserProperty initUserProperty: {}", sessions);

  FirebaseAnalytist& analytics = *FirebaseAnalytist::instance;
  // Starting values belong to the first session alone. In later sessions level and mode are left
  // untouched here, so this does not reset a player's progress.
  if (sessions == 1) {
    const std::string mode(enumName(TypeModePlay::campaign));
    analytics.SetUserProperty(
        {.properties = up_level, .valueStart = "level_", .offsetStart = 1, .isReplaceValue = true});
    analytics.SetUserProperty(
        {.properties = up_mode, .valueStart = mode, .offsetStart = 1, .isReplaceValue = true});
    analytics.SetUserProperty({.properties = day_count, .valueStart = "day_"});
    analytics.SetUserProperty({.properties = session_count, .value = 1, .valueStart = "session_"});
  }
  const int days = ZepFirebase::Instance()->userActiveData.UserActiveDay;
  // These two are sent in each session. In the first one they follow the starting values for the
  // same properties, and unlike those they carry a `timeDelay`.
  analytics.SetUserProperty(
      {.properties = day_count, .value = days, .timeDelay = 0.05f, .valueStart = "day_"});
  analytics.SetUserProperty({.properties = session_count,
                             .value = sessions,
                             .timeDelay = 0.05f,
                             .valueStart = "session_"});
}

}  // namespace game
