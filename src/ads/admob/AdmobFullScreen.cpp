// AdMob's interstitial, rewarded and app-open ads.

#include "ads/Advertisements.h"
#include "ads/admob/CustomAdmob.h"

namespace ZepToolKit {
namespace {

/// Seconds for which a loaded ad is good.
constexpr std::int64_t kAppOpenTimeout = std::int64_t{4} * 60 * 60;
constexpr float kWaitWaterfallLoadAd = 0.1f;  // from a failed show to the next load

struct LogWords {
  const char* name;
  const char* loaded;
  const char* paid;
};

// Looked up by AdFormat, so the rows must stay in that enum's order.
constexpr platform::PerAdFormat<LogWords> kWords{{{
    {"Interstitial", "Admob Interstitial Loaded", "Interstitial"},
    {"Rewarded Video", "Admob Rewarded Video Loaded.", "Rewarded"},
    {"App Open", "App Open ad loaded. Please background the app and return.", "App open ad"},
}}};

}  // namespace

// An app-open ad is judged by age alone, the other formats by the ad's own canShow. Loaded at unix
// time 1000, an app-open ad expires at 1000 + 14400 = 15400: it is available at 15399 and no
// longer at 15400.
bool CustomAdmob::isAvailable(AdFormat format) const {
  const auto& ad = slots_[format].ad;
  if (!ad) return false;
  return format == AdFormat::AppOpen ? Time::unixTime() < appOpenExpireTime_ : ad->canShow();
}

// Adds the canShow test that isAvailable leaves out for app-open ads. isAvailable must come first,
// as it also rules out an empty slot.
bool CustomAdmob::canShowNow(AdFormat format) const {
  return isAvailable(format) && slots_[format].ad->canShow();
}

// Loading

void CustomAdmob::load(AdFormat format) {
  Unit& unit = units_[format];
  FullScreenSlot& slot = slots_[format];
  // A load replaces the held ad, so it must wait for one on screen, whose close loads anyway.
  if (unit.id.empty() || slot.isLoading || isShowing(format) || !passesOnlineCheck(unit)) return;

  // This load takes the place of any reload still waiting on the timer.
  unit.reload.stop();
  report(format, Step::call_load);
  if (format == AdFormat::Interstitial) trace("Admob Start Loading Interstitial ID {}", unit.id);
  if (format == AdFormat::Rewarded) trace("Admob Start Loading Rewarded Video");
  // For an app-open ad this can run inside the old ad's own closed event, by way of OnAdClosed, so
  // the ad must not be destroyed on the spot.
  retire(slot.ad);
  // Set before the request goes out: if the result came back at once, setting it afterwards would
  // leave the slot marked as loading and block every later load.
  slot.isLoading = true;
  report(format, Step::request);

  const auto done = [this, format](std::unique_ptr<admob::FullScreenAd> ad,
                                   const admob::Error& error) {
    // Cleared before either outcome is handled, because a retry that reaches load() while it is
    // set would return without doing anything. A null ad is what marks a failure.
    slots_[format].isLoading = false;
    ad ? adLoaded(format, std::move(ad)) : adFailedToLoad(format, error);
  };
  const admob::Request request =
      format == AdFormat::AppOpen ? admob::Request() : CreateRequest(unit.type);
  sdk().load(format, unit.id, request, boundTo(this, done));
}

void CustomAdmob::adLoaded(AdFormat format, std::unique_ptr<admob::FullScreenAd> ad) {
  trace("{}", kWords[format].loaded);
  // Handlers are attached before the ad moves into its slot, so an ad that can be shown already
  // has its listeners.
  ad->listen(eventsOf(format));
  units_[format].retries = 0;
  units_[format].source = ad->adSource().value_or("");
  slots_[format].ad = std::move(ad);
  if (format == AdFormat::AppOpen) appOpenExpireTime_ = Time::unixTime() + kAppOpenTimeout;
  report(format, Step::loaded);
}

void CustomAdmob::adFailedToLoad(AdFormat format, const admob::Error& error) {
  const char* name = kWords[format].name;
  if (format == AdFormat::Interstitial) Log::info("Load error string: {}", error.text());
  if (format == AdFormat::AppOpen) trace("App open ad failed to load with error: {}", error.text());
  trace("Admob {} Load Failed, Retry Number [{}]", name, units_[format].retries);
  if (format != AdFormat::AppOpen) {
    trace("Admob {} -> Load error string: {}", name, error.text());
    trace("Admob {} -> Response info: {}", name, error.responseInfo);
  }
  // The rewarded video schedules its retry first, as the network's own order has it.
  if (format == AdFormat::Rewarded) retryLater(format);
  // Stored before the report, so whoever handles the report can already read the details in
  // loadErrors_.
  keepLoadError(units_[format], error);
  reportError(format, Step::load_failed, error.message);
  if (format != AdFormat::Rewarded) retryLater(format);
}

// Showing

void CustomAdmob::present(AdFormat format, const std::string& /*placement*/) {
  // Uses the slot's ad without a check, so callers must have made sure that there is one, as
  // canShowNow does. The reward callback goes along for each format and only raises a flag.
  slots_[format].ad->show(boundTo(this, [this] { HandleRewardedVideoWatched(); }));
}

// App-open events run their handlers directly. For the other two formats, opened and closed only
// raise flags in the slot, and handleWaitingFullScreenEvents acts on them during update; paid,
// failed and clicked stay direct.
admob::FullScreenAd::Events CustomAdmob::eventsOf(AdFormat format) {
  // Capturing by reference is enough here, since the lambda is used only within this call;
  // bind_front stores its own copies of this and format.
  const auto handler = [&](auto method) {
    return boundTo(this, std::bind_front(method, this, format));
  };
  admob::FullScreenAd::Events events{.paid = handler(&CustomAdmob::adPaid),
                                     .opened = handler(&CustomAdmob::OnAdOpening),
                                     .closed = handler(&CustomAdmob::OnAdClosed),
                                     .failedToShow = handler(&CustomAdmob::OnAdFailedToShow),
                                     .clicked = handler(&CustomAdmob::OnAdClicked)};
  if (format != AdFormat::AppOpen) {
    events.opened = boundTo(this, [this, format] { slots_[format].hasOpened = true; });
    events.closed = boundTo(this, [this, format] { slots_[format].hasClosed = true; });
  }
  return events;
}

void CustomAdmob::handleWaitingFullScreenEvents() {
  FullScreenSlot& rewarded = slots_[AdFormat::Rewarded];
  FullScreenSlot& interstitial = slots_[AdFormat::Interstitial];
  // When a close and an earned reward wait together, the close is handled while
  // isRewardEarnCallback_ is still set. RewardedVideoWatched then completes the show with true.
  if (std::exchange(rewarded.hasClosed, false)) OnAdClosed(AdFormat::Rewarded);
  if (std::exchange(rewarded.hasOpened, false)) OnAdOpening(AdFormat::Rewarded);
  if (std::exchange(isRewardEarnCallback_, false)) RewardedVideoWatched();
  // Opened before closed, so an interstitial that did both between two updates is reported in its
  // natural order.
  if (std::exchange(interstitial.hasOpened, false)) OnAdOpening(AdFormat::Interstitial);
  if (std::exchange(interstitial.hasClosed, false)) OnAdClosed(AdFormat::Interstitial);
}

void CustomAdmob::OnAdOpening(AdFormat format) {
  if (format == AdFormat::Rewarded) trace("Admob OnAdOpening ");
  report(format, Step::open);
}

void CustomAdmob::OnAdClosed(AdFormat format) {
  // The show has to end before load() below, which returns early for a format that is still
  // showing.
  endShow(format);
  if (format == AdFormat::Interstitial) {
    trace("Admob Reload Interstitial");
    complete(format);
  } else if (format == AdFormat::Rewarded) {
    trace("Admob OnAdClosed");
    completeUnlessRewardFollows();
  }
  reportClosed(format);
  load(format);
  // The app-open ad completes last, after its close is reported and the next load has been tried;
  // the interstitial has completed before both.
  if (format == AdFormat::AppOpen) complete(format);
}

// Ends the show, arranges the next load, completes the request and then reports the error. An
// app-open ad reloads at once, while the other formats wait 0.1 seconds through reloadAfter. The
// completion lacks the true that RewardedVideoWatched passes.
void CustomAdmob::OnAdFailedToShow(AdFormat format, const admob::Error& error) {
  endShow(format);
  if (format == AdFormat::Rewarded) trace("Admob OnAdFailedToShow {}", error.message);
  if (format == AdFormat::AppOpen) {
    load(format);
  } else {
    reloadAfter(units_[format], kWaitWaterfallLoadAd, namedLoad(format));
  }
  complete(format);
  reportError(format, Step::show_failed, error.message);
}

void CustomAdmob::OnAdClicked(AdFormat format) {
  if (format == AdFormat::Interstitial) trace("Admob InterstitialClicked");
  if (format == AdFormat::Rewarded) trace("Admob OnAdClicked");
  report(format, Step::clicked);
}

// Only notes that the reward was earned; the next update hands it out through
// RewardedVideoWatched.
void CustomAdmob::HandleRewardedVideoWatched() {
  trace("{}Admob Handle RewardedVideoWatched", description());
  isRewardEarnCallback_ = true;
}

void CustomAdmob::RewardedVideoWatched() {
  Log::info("==> On Reward Ad Complete => ");
  trace("Admob RewardedVideoWatched");
  complete(AdFormat::Rewarded, true);
  report(AdFormat::Rewarded, Step::receive);
}

void CustomAdmob::adPaid(AdFormat format, const admob::AdValue& value) {
  Log::info("{} received a paid event. (currency: {}, value: {}", kWords[format].paid,
            value.currencyCode, value.micros);
  if (format == AdFormat::AppOpen) {
    // These checks only log. The paid data below is built from the unit, not the ad, so revenue is
    // reported even when the ad or its source is gone.
    const auto& ad = slots_[format].ad;
    if (!ad) Log::error("App Open Ad Is Null");
    if (ad && !ad->adSource()) Log::error("App Open Ad Get Response Info Is Null");
  }
  const AdPaidData paid = paidDataOf(units_[format], value);
  // The app-open ad reports before it hands the revenue on; the other two after.
  if (format == AdFormat::AppOpen) report(format, Step::paid, {.AdPaidValue = paid.Value});
  facade().HandlePaidEvent(SupportedAdvertisers::Admob, units_[format].type, paid);
  if (format != AdFormat::AppOpen) report(format, Step::paid, {.AdPaidValue = paid.Value});
}

}  // namespace ZepToolKit
