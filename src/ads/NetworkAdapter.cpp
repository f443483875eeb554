/*
 * Runs the loading, retrying, showing and reporting that the networks share, and leaves the
 * network's own calls to virtual methods. A show passes from its public method into a common path
 * that either presents the ad or refuses it a frame later; the derived class then ends the show
 * and answers its caller through the protected helpers. Retries, a returning connection and
 * regained focus all lead back to the same load. Unit ids must be in place before loading starts,
 * since a unit without one never gets its turn.
 */
#include "ads/NetworkAdapter.h"

#include "ads/Advertisements.h"
#include "ads/util/DeviceUtility.h"
#include "toolkit/ZepCommon.h"

namespace ZepToolKit {
namespace {

/// Networks report a reward and the close in either order, but close together. Real seconds.
constexpr float kLateRewardWait = 0.2f;
// Caps the factor at 1 << 6 = 64, which also keeps the shift in range however high the retry limit
// is set.
constexpr int kMostDoublings = 6;

BoolCallback ignoringResult(Action closed) {
  return [closed](bool) {
    if (closed) closed();
  };
}

/// A caller that throws must not keep the next ad from loading.
void answer(const BoolCallback& callback, bool result) {
  if (callback) Errors::contain("an ad's callback", [&] { callback(result); });
}

bool hasManualFlag(const AdTuning& tuning, SupportedAdTypes type) {
  switch (type) {
    case SupportedAdTypes::Interstitial:
      return tuning.interLoadManual;
    case SupportedAdTypes::Rewarded:
      return tuning.rewardLoadManual;
    case SupportedAdTypes::AppOpen:
      return tuning.appOpenLoadManual;
    // Types without a case of their own, the banner among them, follow the native flag.
    default:
      return tuning.nativeLoadManual;
  }
}

}  // namespace

NetworkAdapter::NetworkAdapter(Advertisements& facade, const Traits& traits)
    : facade_(facade), traits_(traits) {}

Advertisements& NetworkAdapter::facade() const { return *facade_; }

std::string NetworkAdapter::description() const {
  return fmt::format("{} (ZepToolKit.{})", object().name, traits_.typeName);
}

// Start-up

void NetworkAdapter::refreshSettings() {
  debug_ = facade().debug;
  maxRetryCount_ = facade().maxRetryLoadAd;
  waitAdditionRetryLoadAd_ = facade().waitAdditionRetryLoadAd;
}

const PlatformSettings* NetworkAdapter::takeUnitIds(std::span<const PlatformSettings> rows,
                                                    const std::optional<AdKey>& remote) {
  const PlatformSettings* row = androidRow(rows);
  if (!row) {
    Log::error("The ad settings have no Android row for {}", enumName(traits_.network));
    return nullptr;
  }
  const AdKey overrides = remote.value_or(AdKey());
  // Each id is chosen by itself: a remote key with only banner_id filled replaces the banner's id
  // and leaves the other four to the row.
  const auto choose = [](const std::string& remoteId, const AdvertiserId& own) {
    return remoteId.empty() ? own.id : remoteId;
  };
  units_[AdFormat::Interstitial].id = choose(overrides.interstitial_id, row->idInterstitial);
  units_[AdFormat::Rewarded].id = choose(overrides.rewarded_id, row->idRewarded);
  units_[AdFormat::AppOpen].id = choose(overrides.app_open_id, row->idAppOpen);
  bannerUnit_.id = choose(overrides.banner_id, row->idBanner);
  nativeUnit_.id = choose(overrides.native_id, row->idNative);
  return row;
}

std::string NetworkAdapter::GetDeviceID() const {
  return facade().enableTestAllDevices ? DeviceUtility::GetTestDeviceId() : "";
}

void NetworkAdapter::startLoadingAndAwaitManualTrigger() {
  facade().ActionLoadAdManual.add(this, [this] { ActionLoadAdsManual(); });
  startLoading(/*isManualTrigger=*/false);
}

void NetworkAdapter::ActionLoadAdsManual() {
  // Only the first trigger counts; later ones do nothing.
  if (!std::exchange(isCallActionLoadAds_, true)) startLoading(/*isManualTrigger=*/true);
}

bool NetworkAdapter::isTurnOf(const Unit& unit, bool isManualTrigger) const {
  // Start-up and trigger split the units between them. In manual mode a flagged type waits for the
  // trigger and the others load at start-up; in other modes the trigger finds nothing to load.
  const bool waitsForTrigger =
      facade().loadAdsType == LoadAdsType::Manual && hasManualFlag(facade(), unit.type);
  return !unit.id.empty() && waitsForTrigger == isManualTrigger;
}

// Loading

bool NetworkAdapter::passesOnlineCheck(Unit& unit) {
  if (ZepCommon::IsInternetAvailability()) return true;
  // watchConnection looks for this mark on the full-screen units and makes up for the skipped
  // load.
  unit.isLockReload = true;
  return false;
}

void NetworkAdapter::retryLater(Unit& unit, Action reload) {
  // At the limit the unit stays quiet until its count is reset or something else, such as
  // whenFocused, loads it.
  if (unit.retries >= maxRetryCount_) return;
  ++unit.retries;
  trace("{} RETRY {} {}", traits_.logName, unit.label, unit.retries);
  // The count has already been raised, so the first retry waits two intervals. With an interval of
  // 2 s and an addition of 1 s, the waits are 5, 9, 17 s and so on, up to 129 s from the sixth
  // retry.
  const auto factor = static_cast<float>(1 << std::min(unit.retries, kMostDoublings));
  reloadAfter(unit, waitAdditionRetryLoadAd_ + traits_.reloadInterval * factor, std::move(reload));
}

Action NetworkAdapter::namedLoad(AdFormat format) {
  // The entries must keep the order in which units_ lists the formats, because the format is the
  // index.
  constexpr platform::PerAdFormat<void (NetworkAdapter::*)()> kLoads{
      {&NetworkAdapter::LoadInterstitial, &NetworkAdapter::LoadRewardedVideo,
       &NetworkAdapter::LoadAppOpenAd}};
  return [this, load = kLoads[format]] { (this->*load)(); };
}

void NetworkAdapter::reloadAfter(Unit& unit, float delay, Action reload) {
  // Stopping the pending reload first leaves a unit with at most one timer.
  unit.reload.stop();
  unit.reload = after(delay, std::move(reload));
}

void NetworkAdapter::watchConnection() {
  const bool isOnline = ZepCommon::IsInternetAvailability();
  for (const AdFormat format : platform::kAdFormats) {
    Unit& unit = units_[format];
    if (!isOnline) {
      // Time spent offline does not use up retries: each offline frame sets the count back to
      // zero.
      unit.retries = 0;
    } else if (std::exchange(unit.isLockReload, false) && !isAvailable(format)) {
      load(format);
    }
  }
}

/// Coming back to the game gives each format whose retries are used up one more try.
void NetworkAdapter::whenFocused(bool focused) {
  if (!focused) return;
  for (const AdFormat format : platform::kAdFormats) {
    // retryLater never raises the count past the limit, so equality means used up. The count is
    // not reset here, so if this load fails too, no retry is scheduled.
    if (units_[format].retries == maxRetryCount_ && !isAvailable(format)) load(format);
  }
}

// Showing

void NetworkAdapter::ShowAppOpenAd(Action AppOpenAdClosed) {
  show(AdFormat::AppOpen, {.completion = ignoringResult(AppOpenAdClosed)});
}

void NetworkAdapter::ShowRewardVideo(BoolCallback CompleteMethod, const std::string& adsPlacement) {
  show(AdFormat::Rewarded, {.completion = CompleteMethod, .placement = adsPlacement});
}

void NetworkAdapter::ShowInterstitial(Action InterstitialClosed, const std::string& adsPlacement) {
  show(AdFormat::Interstitial,
       {.completion = ignoringResult(InterstitialClosed), .placement = adsPlacement});
}

void NetworkAdapter::ShowInterstitial(TextCallback InterstitialClosed) {
  const auto closed = [InterstitialClosed, name = std::string(enumName(traits_.network))](bool) {
    if (InterstitialClosed) InterstitialClosed(name);
  };
  // This variant reports no call_show and leaves the time of the last show untouched.
  show(AdFormat::Interstitial, {.completion = closed, .isReported = false});
}

void NetworkAdapter::show(AdFormat format, ShowCall call) {
  Show& state = shows_[format];
  const bool isAlwaysReported = traits_.reportsEveryShowCall && format != AdFormat::AppOpen;
  // A call made during a running show goes unreported, because stamping timeShow again would
  // falsify that show's duration.
  if (call.isReported && !state.isBusy() && (isAlwaysReported || isAvailable(format))) {
    // The distance has to be read before the next line moves the stamp, or it would come out as
    // about 0.
    report(format, Step::call_show, {.AdDistance = millisecondsSinceShow(format)});
    state.timeShow = Time::realNow();
  }
  if (state.isBusy() || !canShowNow(format)) {
    start(refuse(format, std::move(call.completion)));
    return;
  }
  // The state is set before present, so a network that calls back at once already finds the show
  // and its caller.
  state.isShowing = true;
  state.completion = std::move(call.completion);
  present(format, call.placement);
}

/// Fails a frame later, as the network would, so that the facade has announced the show before it
/// hears that the show is over.
Sequence NetworkAdapter::refuse(AdFormat format, BoolCallback completion) {
  co_await nextFrame();
  reportError(format, Step::show_failed, "The ad is not ready to be shown");
  answer(completion, false);
  // A refusal caused by a show still on screen starts no load; one for want of an ad does, unless
  // an ad has become ready meanwhile.
  if (!isShowing(format) && !canShowNow(format)) load(format);
}

void NetworkAdapter::complete(AdFormat format, bool isEarned) {
  shows_[format].rewardWait.stop();
  // The callback is taken out before it runs, so a second call finds nothing to answer. The
  // optional tells an answered show from one whose caller passed an empty callback, which still
  // counts as busy.
  if (const auto completion = std::exchange(shows_[format].completion, std::nullopt)) {
    answer(*completion, isEarned);
  }
}

void NetworkAdapter::completeUnlessRewardFollows() {
  Show& state = shows_[AdFormat::Rewarded];
  // No completion means that the reward has been answered already. A wait that is running is not
  // restarted, so a repeated close cannot prolong it.
  if (state.completion && !state.rewardWait.isRunning()) {
    state.rewardWait = start(waitForLateReward());
  }
}

Sequence NetworkAdapter::waitForLateReward() {
  // A reward 0.1 s after the close still counts, since complete stops this wait; after 0.2 s the
  // answer is false.
  co_await realSeconds(kLateRewardWait);
  complete(AdFormat::Rewarded, false);
}

platform::BannerEdge NetworkAdapter::bannerEdge() const {
  return facade().adsBannerPosition == BannerPosition::Top ? platform::BannerEdge::Top
                                                           : platform::BannerEdge::Bottom;
}

void NetworkAdapter::beginBannerRequest(BoolCallback DisplayResult) {
  displayResult_ = std::move(DisplayResult);
  bannerUsed_ = true;
}

void NetworkAdapter::answerBannerRequest(bool isDisplayed) {
  // The callback is cleared as it is taken, so a banner that reports again answers nobody.
  answer(std::exchange(displayResult_, nullptr), isDisplayed);
}

// Reporting

AdEventData NetworkAdapter::reportOn(const Unit& unit, Step action) const {
  return {.AdPlatForm = std::string(enumName(traits_.network)),
          .AdSource = unit.source,
          .AdUnitName = unit.id,
          .AdAction = std::string(enumName(action))};
}

AdEventData NetworkAdapter::loadFailureOf(const Unit& unit, std::string_view message) const {
  AdEventData data = reportOn(unit, Step::load_failed);
  data.AdErrorMessage = Advertisements::ConvertErrorMessage(message);
  return data;
}

void NetworkAdapter::report(AdFormat format, Step step, AdEventData details) {
  AdEventData data = reportOn(units_[format], step);
  // Only these four details are taken from the caller; the platform, source, unit and action come
  // from reportOn.
  data.AdErrorMessage = std::move(details.AdErrorMessage);
  data.AdDuration = details.AdDuration;
  data.AdDistance = details.AdDistance;
  data.AdPaidValue = details.AdPaidValue;
  // The unit's source names who served the last ad, which would be misleading before a new one has
  // arrived.
  const bool isBeforeAnyAd = step == Step::call_load || step == Step::request;
  if (isBeforeAnyAd || (step == Step::call_show && !traits_.namesSourceInShowCall)) {
    data.AdSource.clear();
  }
  facade().relay(units_[format].type, step, std::move(data));
}

void NetworkAdapter::reportError(AdFormat format, Step step, std::string_view message) {
  report(format, step, {.AdErrorMessage = Advertisements::ConvertErrorMessage(message)});
}

void NetworkAdapter::reportClosed(AdFormat format) {
  report(format, Step::closed, {.AdDuration = millisecondsSinceShow(format)});
  // Stamped after the report, which needs the old time. An ad shown at 10 s and closed at 40 s
  // reports a duration of 30000, and a show at 100 s then reports a distance of 60000.
  shows_[format].timeShow = Time::realNow();
}

std::int64_t NetworkAdapter::millisecondsSinceShow(AdFormat format) const {
  // The clock is read once, so that a format without a stamp gives exactly 0.
  const double now = Time::realNow();
  return static_cast<std::int64_t>((now - shows_[format].timeShow.value_or(now)) * 1000);
}

}  // namespace ZepToolKit
