/*
 * Hands events and ad revenue to the attribution service. The free functions build the service's
 * records and send them, while the component's methods first decide whether to send, run the call
 * through ignoringFailure and then write a debug line. An event goes out only if EnableAdjust is
 * on and customAdjustEvents holds a token for it; revenue needs just the switch.
 */
#include "toolkit/ZepAdjust.h"

#include "toolkit/IgnoringFailure.h"
#include "toolkit/ZepDebugLog.h"
#include "toolkit/ZepFirebase.h"
#include "platform/Attribution.h"
#include "platform/Device.h"
#include "engine/core/Services.h"

#include <algorithm>

namespace ZepToolKit {

std::string_view adjustSourceOf(const AdRevenue& revenue) {
  if (revenue.network == "AppLovin") return "applovin_max_sdk";
  if (revenue.network == "IronSource") return "ironsource_sdk";
  // Every other network counts as AdMob. The comparisons above are exact, so "applovin" in small
  // letters would end up here too.
  return "admob_sdk";
}

// The service's network field takes the mediation member, the one that served the ad. The network
// member shows only through the source name.
void trackWithAdjust(const AdRevenue& revenue) {
  service<platform::Attribution>().trackAdRevenue({.source = std::string(adjustSourceOf(revenue)),
                                                   .amount = revenue.value,
                                                   .currency = revenue.currencyCode,
                                                   .network = revenue.mediation,
                                                   .unit = revenue.adUnit,
                                                   .placement = revenue.adType});
}

void trackWithAdjust(const std::string& token, const EventParameters& parameters) {
  platform::Attribution::Event event{.token = token};
  for (const EventParameter& parameter : parameters) {
    if (!parameter.isPresent()) continue;
    event.partnerParameters.emplace_back(parameter.name, toText(parameter.value));
  }
  service<platform::Attribution>().trackEvent(event);
}

Ref<ZepAdjust> ZepAdjust::Instance() { return ZepFirebase::Adjust(); }

std::string ZepAdjust::GetToken(std::string_view eventName) const {
  // The first entry with the name wins, so a later duplicate has no effect.
  const auto event =
      std::ranges::find(customAdjustEvents, eventName, &CustomAdjustEvent::eventName);
  if (event == customAdjustEvents.end()) return {};
  // Every platform other than iOS gets the Android token.
  const bool isIos = service<platform::Device>().kind() == platform::PlatformKind::IOS;
  return isIos ? event->iosToken : event->androidToken;
}

void ZepAdjust::LogEvent(std::string_view eventName, std::string paramName,
                         EventValue paramValue) const {
  LogEvent(eventName, {EventParameter(std::move(paramName), std::move(paramValue))});
}

void ZepAdjust::LogEvent(std::string_view eventName, const EventParameters& parameters) const {
  if (!EnableAdjust) return;
  const std::string token = GetToken(eventName);
  // Events that are not listed, and those with an empty token for this platform, end here without
  // a debug line.
  if (token.empty()) return;
  ignoringFailure([&] { trackWithAdjust(token, parameters); });
  LogDebug(eventName, token);
}

void ZepAdjust::LogRevenue(const AdRevenue& revenue) const {
  if (!EnableAdjust) return;
  ignoringFailure([&] { trackWithAdjust(revenue); });
  LogDebug("LogRevenue", adjustSourceOf(revenue));
}

void ZepAdjust::LogDebug(std::string_view eventName, std::string_view token) const {
  if (enableDebug) ZepDebugLog::LogDebugNamed(eventName, token);
}

}  // namespace ZepToolKit
