#pragma once

#include "data/Prelude.h"
#include "toolkit/ZepAdjust.h"

namespace ZepToolKit {

/// The AppsFlyer counterpart of `ZepAdjust`. The game has no AppsFlyer account, so it sends
/// nothing.
class ZepAppsflyer final : public Component {
 public:
  void LogRevenue(const AdRevenue& /*revenue*/) const {}
  void LogEvent(std::string_view /*eventName*/, std::string_view /*paramName*/,
                const EventValue& /*paramValue*/) const {}
  void LogEvent(std::string_view /*eventName*/, const EventParameters& /*parameters*/) const {}

  bool EnableDebug = false;
  bool EnableAppsFlyer = false;
  bool EnableAppsFlyerPaidEvent = false;
  bool EnableAppsFlyerAllEvent = false;
};

}  // namespace ZepToolKit
