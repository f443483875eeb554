#pragma once

#include "data/Prelude.h"
#include "toolkit/EventParameter.h"
#include "toolkit/FirebaseSettings.h"

#include <string>
#include <string_view>
#include <vector>

namespace ZepToolKit {

/// What one impression earned, and from whom.
struct AdRevenue {
  std::string network;    ///< The advertiser: "Admob" or "AppLovin".
  std::string mediation;  ///< The network behind it that served the ad.
  std::string adType;
  std::string adUnit;
  double value = 0;  ///< Currency units.
  std::string currencyCode;
};

/// Adjust's name for the kit that reported the revenue.
std::string_view adjustSourceOf(const AdRevenue& revenue);
/// These two go straight to the attribution service, and let its failures through.
void trackWithAdjust(const AdRevenue& revenue);
void trackWithAdjust(const std::string& token, const EventParameters& parameters);

/// Forwards ad revenue, and the events that have a token, to Adjust. It never throws.
class ZepAdjust final : public Component {
 public:
  /// Empty until `ZepFirebase::Initialize` has run.
  static Ref<ZepAdjust> Instance();

  /// The token for this device's platform; empty when the event has none.
  std::string GetToken(std::string_view eventName) const;

  void LogEvent(std::string_view eventName, std::string paramName, EventValue paramValue) const;
  /// Absent values are left out.
  void LogEvent(std::string_view eventName, const EventParameters& parameters) const;
  void LogRevenue(const AdRevenue& revenue) const;
  void LogDebug(std::string_view eventName, std::string_view token) const;

  std::vector<CustomAdjustEvent> customAdjustEvents;
  bool EnableAdjust = false;
  bool enableDebug = false;
};

}  // namespace ZepToolKit
