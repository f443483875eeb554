// AppLovin MAX's interstitial, rewarded and app-open ads.

#include "ads/Advertisements.h"
#include "ads/max/CustomAppLovin.h"

namespace ZepToolKit {
namespace {

/// The debug lines of one format. It has none for the events that are left out.
struct LogLines {
  // Used in the retry line of adFailedToLoad, which is written for every format.
  const char* name = nullptr;
  const char* load = nullptr;
  const char* loaded = nullptr;
  const char* loadFailed = nullptr;
  const char* displayed = nullptr;
  const char* displayFailed = nullptr;
  const char* clicked = nullptr;
  const char* hidden = nullptr;
};

// The entries are matched by position, so they must keep the order of the AdFormat values:
// interstitial, rewarded, app open.
constexpr platform::PerAdFormat<LogLines> kLines{{{
    {.name = "Interstitial",
     .load = "Load Interstitial",
     .loaded = "interstitial ad was loaded",
     .loadFailed = "interstitial ad failed to load:",
     .displayed = "interstitial ad was Show",
     .displayFailed = "interstitial ad failed to display:",
     .hidden = "interstitial ad was closed"},
    {.name = "Rewarded Video",
     .load = "Load Rewarded Video",
     .loaded = "rewarded video was successfully loaded",
     .loadFailed = "rewarded video failed to load",
     .displayed = "rewarded video displayed",
     .displayFailed = "rewarded video failed to display",
     .clicked = "rewarded video clicked",
     .hidden = "rewarded video was closed"},
    {.name = "App Open",
     .loaded = "app open was successfully loaded",
     .loadFailed = "App Open failed to load",
     .clicked = "app open clicked"},
}}};

// Interstitial lines carry the code name only; the other formats add the message after a space.
std::string errorText(AdFormat format, const platform::MaxSdk::Error& error) {
  return format == AdFormat::Interstitial ? error.codeName : error.codeName + " " + error.message;
}

}  // namespace

bool CustomAppLovin::isAvailable(AdFormat format) const {
  // The id is checked first, so the SDK is not asked about a format that has no unit.
  return !units_[format].id.empty() && sdk().isReady(format, units_[format].id);
}

// Binds each handler to the format as its first argument, which lets one set of methods serve all
// three formats. The SDK then supplies the remaining arguments, such as the ad or the error.
CustomAppLovin::Sdk::Events CustomAppLovin::eventsOf(AdFormat format) {
  const auto handler = [&](auto method) {
    return boundTo(this, std::bind_front(method, this, format));
  };
  return {.loaded = handler(&CustomAppLovin::adLoaded),
          .loadFailed = handler(&CustomAppLovin::adFailedToLoad),
          .clicked = handler(&CustomAppLovin::adClicked),
          .revenuePaid = handler(&CustomAppLovin::adPaid),
          .displayed = handler(&CustomAppLovin::adDisplayed),
          .displayFailed = handler(&CustomAppLovin::adFailedToDisplay),
          .rewardReceived = handler(&CustomAppLovin::rewardReceived),
          .hidden = handler(&CustomAppLovin::adHidden)};
}

// Loading

void CustomAppLovin::load(AdFormat format) {
  Unit& unit = units_[format];
  if (unit.id.empty()) return;
  // When the check fails nothing is requested, and the retry count starts over, so failures from
  // before the connection was lost do not count against the next attempt.
  if (!passesOnlineCheck(unit)) {
    unit.retries = 0;
    return;
  }
  // This load replaces a scheduled one. Left running, the timer would request the same unit a
  // second time.
  unit.reload.stop();
  report(format, Step::call_load);
  traceEvent(kLines[format].load);
  report(format, Step::request);
  sdk().load(format, unit.id);
}

void CustomAppLovin::adLoaded(AdFormat format, const Sdk::AdInfo& ad) {
  traceEvent(kLines[format].loaded);
  units_[format].retries = 0;
  // Set before the report, so that the report names the network that filled the ad.
  units_[format].source = ad.networkName;
  report(format, Step::loaded);
}

void CustomAppLovin::adFailedToLoad(AdFormat format, const Sdk::Error& error) {
  trace("{} {} {}", description(), kLines[format].loadFailed, errorText(format, error));
  // Written before retryLater runs, so the number is the count left by earlier failures: 0 for the
  // first failure after a successful load.
  trace("MAX {} Load Failed, Retry Number [{}]", kLines[format].name, units_[format].retries);
  reportError(format, Step::load_failed, error.message);
  retryLater(format);
}

// Showing

void CustomAppLovin::present(AdFormat format, const std::string& placement) {
  // Cleared before the ad opens; otherwise the reward of the previous video would still count when
  // this one closes.
  if (format == AdFormat::Rewarded) rewardedVideoCompleted_ = false;
  sdk().show(format, units_[format].id, placement);
}

void CustomAppLovin::adDisplayed(AdFormat format) {
  traceEvent(kLines[format].displayed);
  report(format, Step::open);
}

// Ends the show, reports the failure and loads a replacement, since the ad that failed is not
// kept. The order at the end depends on the format: app open answers its caller before the new
// load begins, the others after it.
void CustomAppLovin::adFailedToDisplay(AdFormat format, const Sdk::Error& error,
                                       const Sdk::AdInfo& ad) {
  // App open has no text for this event, so its failure is reported but not traced.
  if (const char* line = kLines[format].displayFailed) {
    trace("{} {} {}", description(), line, errorText(format, error));
  }
  endShow(format);
  units_[format].source = ad.networkName;
  reportError(format, Step::show_failed, error.message);
  if (format == AdFormat::AppOpen) complete(format);
  load(format);
  if (format != AdFormat::AppOpen) complete(format);
}

void CustomAppLovin::adClicked(AdFormat format) {
  traceEvent(kLines[format].clicked);
  report(format, Step::clicked);
}

void CustomAppLovin::rewardReceived(AdFormat format) {
  traceEvent("rewarded video was completed");
  rewardedVideoCompleted_ = true;
  report(format, Step::receive);
  // It normally pays at the close, but this reward has come after it.
  if (!isShowing(format)) complete(format, true);
}

// Settles a rewarded video according to which event came first. If the reward was received before
// the close, the flag is set and the caller gets true now. If not, completeUnlessRewardFollows
// takes over, and a late reward is paid by rewardReceived. The other formats report the close
// first and then complete.
void CustomAppLovin::adHidden(AdFormat format) {
  traceEvent(kLines[format].hidden);
  // Must come first: rewardReceived asks isShowing to decide whether a reward has arrived after
  // the close.
  endShow(format);
  if (format == AdFormat::Rewarded) {
    rewardedVideoCompleted_ ? complete(format, true) : completeUnlessRewardFollows();
    reportClosed(format);
  } else {
    reportClosed(format);
    complete(format);
  }
  // Requests the next ad straight away, so that one can be ready for the next show.
  load(format);
}

void CustomAppLovin::adPaid(AdFormat format, const Sdk::AdInfo& ad) {
  // Revenue from app open ads is left out of the trace only; the reports below cover all three
  // formats.
  if (format != AdFormat::AppOpen) {
    trace("{} revenue {} countryCode {} networkName {} adUnitIdentifier {} placement {}",
          description(), ad.revenue, sdk().countryCode(), ad.networkName, ad.adUnitIdentifier,
          ad.placement);
  }
  report(format, Step::paid, {.AdPaidValue = ad.revenue});
  facade().HandlePaidEvent(SupportedAdvertisers::AppLovin, units_[format].type, paidDataOf(ad));
}

}  // namespace ZepToolKit
