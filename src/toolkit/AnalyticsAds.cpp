/*
 * Reports what happens with ads. ADSEvent turns one step in an ad's life into an event and passes
 * it to send. LogAdImpression reports revenue to Adjust once, and to Firebase once or twice
 * depending on the network. Both do nothing while EnableAnalytics is off.
 */
#include "toolkit/ZepAnalytics.h"
#include "toolkit/ZepCommon.h"
#include "toolkit/ZepFirebaseData.h"

#include <optional>

namespace ZepToolKit {

namespace {

using Param = ParamEventTracking;

/// A text that a report left unset is absent, which keeps it out of Adjust's parameters.
EventValue ifSet(const std::string& text) { return text.empty() ? EventValue() : EventValue(text); }

struct NetworkNames {
  Param platform;
  Param impressionEvent;
};

// The match is exact, including case: "Admob" is known, "AdMob" is not and counts as unfamiliar.
std::optional<NetworkNames> namesOf(std::string_view network) {
  if (network == "Admob") return {{Param::Admob, Param::ad_impression_admob}};
  if (network == "AppLovin") return {{Param::Applovin, Param::ad_impression_max}};
  if (network == "IronSource") return {{Param::ironSource, Param::ad_impression_iron}};
  return std::nullopt;
}

// Used for the debug log alone. The microvalue is a millionth-based figure, so 0.002 is written as
// 2000; the parameters that are sent carry just the plain value.
std::string impressionText(const std::string& platform, const AdRevenue& revenue) {
  return fmt::format(
      "ad_platform: {}; ad_source: {}; ad_unit_name: {}; ad_format: {}; value: {}; "
      "microvalue: {}; currency: {}",
      platform, revenue.mediation, revenue.adUnit, revenue.adType, revenue.value,
      revenue.value * 1'000'000, revenue.currencyCode);
}

}  // namespace

void ZepAnalytics::ADSEvent(AdsTrackingEvent adEventKey, const AdEventData& adEventData) {
  if (!EnableAnalytics) return;
  using enum AdsTrackingEventEnum::AdsTrackingEvent;
  const std::string eventName = nameOf(adEventKey) + "_" + adEventData.AdAction;
  // Unset texts are left out, but duration and distance go in as they are, zero included.
  // IsAdFirst calls markFirstTime, so evaluate it once per event and only after the check above.
  send(eventName, {{ad_platform, ifSet(adEventData.AdPlatForm)},
                   {ad_placement, ifSet(adEventData.AdPlacement)},
                   {ad_source, ifSet(adEventData.AdSource)},
                   {ad_unit_name, ifSet(adEventData.AdUnitName)},
                   {ad_error_message, ifSet(adEventData.AdErrorMessage)},
                   {ad_duration, adEventData.AdDuration},
                   {ad_first, IsAdFirst(eventName)},
                   {internet_status, IsInternetAvailability()},
                   {ad_distance, adEventData.AdDistance}});
}

/// An unfamiliar network goes under its own name, and has only the general event.
void ZepAnalytics::LogAdImpression(const AdRevenue& revenue) {
  // Adjust waits for Firebase here too: until that is initialised, an impression is reported to
  // neither.
  if (!EnableAnalytics || !IsFirebaseInitialized) return;
  const std::optional<NetworkNames> names = namesOf(revenue.network);
  const std::string platform = names ? nameOf(names->platform) : revenue.network;
  const EventParameters parameters{{Param::ad_platform, platform},
                                   {Param::ad_source, ifSet(revenue.mediation)},
                                   {Param::ad_unit_name, ifSet(revenue.adUnit)},
                                   {Param::ad_format, ifSet(revenue.adType)},
                                   {Param::value, revenue.value},
                                   {Param::currency, ifSet(revenue.currencyCode)}};
  const auto report = [&](Param event) {
    logFirebaseEvent(nameOf(event), parameters);
    LogDebug(enumName(event), impressionText(platform, revenue));
  };

  // For "AppLovin", Adjust gets ad_impression, and Firebase gets ad_impression_max and then
  // ad_impression, all with the same parameters. An unfamiliar network skips the middle one.
  LogAdjustEvent(nameOf(Param::ad_impression), parameters);
  if (names) report(names->impressionEvent);
  report(Param::ad_impression);
}

std::string ZepAnalytics::IsAdFirst(const std::string& eventName) {
  // The suffix follows the name directly, so "x_show" is kept under "x_showis_first_time". Since
  // the name includes the action, each action has a flag of its own.
  return flagText(ZepFirebaseData::markFirstTime(eventName + "is_first_time"));
}

std::string ZepAnalytics::IsInternetAvailability() {
  return flagText(ZepCommon::IsInternetAvailability());
}

}  // namespace ZepToolKit
